// The main menu's once-a-day notice that last week's event has a reward: Yes goes to the previous
// event screen, which pays; No closes the notice.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class OldEventGUI;

class EventInformationGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mFilter, mParent;
    eng::Ref<OldEventGUI> mOldEventGUI;
    eng::Ref<eng::GameObject> m_MainMenuGUI;

    void OpenWindow();
    void TouchYesButton();
    void TouchNoButton();
    void UpdateFade(float alpha);
    void OpenFilter();
    bool IsOpen() const { return mParent && mParent->activeSelf(); }

    TARN_METHODS(EventInformationGUI, TouchYesButton, TouchNoButton, UpdateFade);
};

}  // namespace tarn
