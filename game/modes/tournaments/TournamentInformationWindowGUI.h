// The notice, at the first main-menu visit of a server day, that a finished tournament's reward
// waits: Yes opens the most recent such tournament, which pays it; No closes the notice and lets
// last week's event notice come up when that one is due.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class TournamentPastIndexGUI;

class TournamentInformationWindowGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mFilter, mParent;
    eng::Ref<TournamentPastIndexGUI> mTournamentPastIndexGUI;
    // Opens last week's event notice; the scene's builder installs it.
    std::function<void()> openEventNotice;

    void OpenWindow();
    void TouchYesButton();
    void TouchNoButton();
    void OpenFilter();
    void UpdateFade(float alpha);
    bool IsOpen() const { return gameObject()->activeSelf() && mParent && mParent->activeSelf(); }

    TARN_METHODS(TournamentInformationWindowGUI, TouchYesButton, TouchNoButton, UpdateFade);

  private:
    void Close();
};

}  // namespace tarn
