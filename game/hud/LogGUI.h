// The quit confirmation behind the catch list's quit button; in a tournament it is the weigh-in:
// the entry is sent before the standings are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace tarn {

class TournamentEndNowRankGUI;

class LogGUI : public eng::Behaviour {
  public:
    static constexpr float NiftyTimeWaitSeconds = 5.0f;

    eng::Ref<eng::GameObject> m_ConfirmationDialog;
    std::vector<eng::Ref<eng::Collider>> m_QuitBoxCollider;
    std::string m_ConfirmationDialogText;  // the localised text file and page shown
    eng::Ref<TournamentEndNowRankGUI> m_TournamentEndNowRankGUI;
    bool mIsGetTime = false;
    bool mCheckTournamentProfileId = false;
    bool mIsSendTournamentData = false;

    void OpenConfirmationDialog();
    void CloseConfirmationDialog();
    void MainMenuReturn();
    void DelayMainMenuReturn();

    void Start() override;
    void Update() override;

  private:
    float mClockWait = 0.0f;
    bool mPressed = false;

    TARN_METHODS(LogGUI, OpenConfirmationDialog, CloseConfirmationDialog, MainMenuReturn,
                 DelayMainMenuReturn);
};

}  // namespace tarn
