// Stands in for the tournament lobby until its own screen is built: opening it takes the lobby's
// tournament (today's or tomorrow's), the mode and, when asked, the mode title; its back button
// returns to the main menu.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class TournamentGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mLobby;     // the lobby panel (shown by the mode title's end)
    eng::Ref<eng::GameObject> mMainMenu;  // hidden while the lobby is open
    eng::Ref<eng::SpriteText> mTitleText;
    eng::Ref<eng::GameObject> m_RewardConfirmationGUI;  // the reward list panel
    // The mode title of the menu scene; the scene's builder installs it.
    std::function<void()> startDirection;
    // Opens the leaderboard of a tournament condition on a tournament day, to come back to the
    // lobby; the scene's builder installs it.
    std::function<void(int condition, int day)> openRankingBoard;

    void openTournamentGUI(bool DirectionDisp) { Open(0, DirectionDisp); }
    void openTournamentUnderGUI(bool DirectionDisp) { Open(1, DirectionDisp); }
    // The back button.
    void closeTournamentGUI();
    // The reward-list button.
    void openRewardConfirmationGUI();
    // The leaderboard button: the board of the shown tournament's condition, on its day.
    void openRanking();
    bool IsOpen() const { return mLobby && mLobby->activeSelf(); }

    TARN_METHODS(TournamentGUI, closeTournamentGUI, openRewardConfirmationGUI, openRanking);

  private:
    void Open(int index, bool direction);
};

}  // namespace tarn
