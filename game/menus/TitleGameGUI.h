// The title panel: a touch anywhere on the title starts the game. A returning player goes to the main
// menu; a first launch goes on to the first-launch setup.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class TitleTutorialGUI;

class TitleGameGUI : public eng::Behaviour {
  public:
    // The tutorial prompt the first launch ends at.
    eng::Ref<TitleTutorialGUI> mTitleTutorialGUI;

    void Awake() override;
    // The menu music at the saved volumes.
    void Start() override;

    // Bound to the full-screen touch button.
    void TouchDisplay();
    // The first-launch branch of the touch.
    void TouchDisplayClose();

    TARN_METHODS(TitleGameGUI, TouchDisplay, TouchDisplayClose);
};

}  // namespace tarn
