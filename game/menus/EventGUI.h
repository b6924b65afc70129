// The current event screen of the main menu: the event's picture and description, the player's score
// with its unit, the next personal goal and what is missing, the own rank, the time left in the
// event week, and the ways to the board, the reward list, the bingo card and last week's event,
// whose button wears a coin badge while a reward waits there.
#pragma once

#include <array>

#include "engine/core/MethodTable.h"
#include "game/menus/EventScreenBase.h"

namespace tarn {

class OldEventGUI;

class EventGUI : public EventScreenBase {
  public:
    eng::Ref<eng::GameObject> m_EventGUI;  // the content, shown once the requests have answered
    eng::Ref<eng::GameObject> m_MainMenuGUI;
    eng::Ref<OldEventGUI> m_OldEventGUI;
    eng::Ref<eng::GameObject> mEventRankingGUI;  // the event board
    eng::Ref<eng::SpriteText> mRemaining, mRemainingTime;
    eng::Ref<eng::GameObject> mCoinIcon, mOldEventButton;
    // Places of the time-left caption and value on the design grid: Japanese, English.
    std::array<float, 2> mRemainingPos{200.0f, 200.0f}, mRemainingPosTime{330.0f, 330.0f};

    void openEventGUI();
    void OnEnable() override { OnEnableGUI(); }
    void OnEnableGUI();
    void Update() override;

    // --- buttons ---
    void closeEventGUI();
    void openRanking();
    void openOldEventGUI();
    void OpenEventRewardConfirmation();
    void OpenBingoGUI();

    TARN_METHODS(EventGUI, closeEventGUI, openRanking, openOldEventGUI, OpenEventRewardConfirmation,
                 OpenBingoGUI);

  private:
    void ShowBadge(bool shown);
};

}  // namespace tarn
