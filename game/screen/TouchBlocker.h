// A shown filter that keeps the presses of the buttons behind it from reaching their targets: a
// window over a screen takes the taps meant for it, and the screen under it takes none.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class SpriteButton;
}

namespace tarn {

class TouchBlocker : public eng::Behaviour {
  public:
    // False when a shown blocker lies in front of the button (nearer the camera), or one that was
    // hidden during this frame: the tap that closed a window is not passed on to the screen under it.
    static bool AllowsPress(const eng::SpriteButton* button);
    // Makes every completed press of the run ask AllowsPress first.
    static void Install();

    void OnDisable() override;
};

}  // namespace tarn
