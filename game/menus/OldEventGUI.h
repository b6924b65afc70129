// The previous event screen: last week's event with its score, goal and final rank. When it opens
// and a reward is due, the reward is paid (once per event cycle) as soon as the rank it is paid by
// has answered, and the reward window shows what was paid.
#pragma once

#include "engine/core/MethodTable.h"
#include "game/menus/EventScreenBase.h"

namespace eng {
class SpriteButton;
}

namespace tarn {

class EventRewardWindowGUI;

class OldEventGUI : public EventScreenBase {
  public:
    eng::Ref<eng::GameObject> m_OldGUI;       // the content
    eng::Ref<eng::GameObject> m_NowEventGUI;  // the current event screen's content
    eng::Ref<eng::GameObject> m_MainMenuGUI;
    eng::Ref<EventRewardWindowGUI> mEventRewardWindowGUI;
    eng::Ref<eng::GameObject> mEventRankingGUI;
    eng::Ref<eng::SpriteButton> mBackButton;

    // From the current event screen (back returns there) and from the notice's Yes (back returns
    // to the main menu).
    void openEventGUI();
    void openEventRewardWindow();
    void OnEnable() override { OnEnableGUI(); }
    void OnEnableGUI();
    void Update() override;

    // --- buttons ---
    void closeOldEventGUI();
    void returnMainMenu();
    void openRanking();
    void OpenEventRewardConfirmation();
    void OpenBingoGUI();

    TARN_METHODS(OldEventGUI, closeOldEventGUI, returnMainMenu, openRanking, OpenEventRewardConfirmation,
                 OpenBingoGUI);

  private:
    void Open(const char* backMethod);
};

}  // namespace tarn
