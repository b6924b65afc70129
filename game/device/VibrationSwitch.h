// The on/off switch of the vibration option, on a sprite of the options screen. Where the device
// cannot vibrate (a desktop), or the debug flag turns vibration off, the switch hides itself.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/BaseSprite.h"

namespace eng {
class BaseSprite;
}

namespace tarn {

class VibrationSwitch : public eng::Behaviour {
  public:
    static constexpr int SwitchVibrationMs = 500;

    // [0] while the option is on, [1] while it is off; the language swap picks the English image.
    std::array<std::string, 2> ButtonName = {"button_vibration_on_jp", "button_vibration_off_jp"};

    void OnEnable() override;

    // Called by the button by name. Flips the option; the option is saved with the other files.
    void SwitchVibration();

    eng::BaseSprite* button() const { return mButton.Get(); }

  private:
    void ShowOption();

    eng::Ref<eng::BaseSprite> mButton;

    TARN_METHODS(VibrationSwitch, SwitchVibration);
};

}  // namespace tarn
