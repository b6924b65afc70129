// The demo's button layer: the skip button, or in the course preview the button back to the menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class DemoMenu : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> m_SkipText, m_EndButton;

    void Awake() override;
    // Outside the preview: ends the demo (the fishing scene loads), hides the menu and silences the
    // boat; in the preview it does nothing.
    void TouchSkipDemo();

    TARN_METHODS(DemoMenu, TouchSkipDemo);
};

}  // namespace tarn
