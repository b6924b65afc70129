// The vibration switch of the options screen: shows on or off in the game's language and turns
// the setting over when pressed, buzzing once for the set time when it comes on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

namespace tarn {

class VibrationGUI : public eng::Behaviour {
  public:
    static constexpr const char* buttonNameOn = "op_button00_vibration";
    static constexpr const char* buttonNameSwitch[2] = {"_on_jp", "_off_jp"};

    eng::Ref<eng::Sprite> m_OnButton;
    int64_t m_VibrationTime = 200;

    void OnEnable() override;
    // The switch's sprite for on or off, in the game's language.
    void ChangeSwitch(bool isActive);
    static std::string SwitchSprite(bool isActive, bool english);
    void PushButton();

    TARN_METHODS(VibrationGUI, PushButton);
};

}  // namespace tarn
