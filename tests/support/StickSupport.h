// The on-screen stick as the Game scene builds it (the HUD's pad with its knob), for tests that drive
// through it. The real stick reads its knob every frame, so a test holds it as a desktop player does:
// with the arrow keys, which push the knob to the rim.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "game/hud/VirtualPad.h"

namespace tarn::test {

inline VirtualPad* MakeStick() {
    eng::GameObject* padGo = eng::GameObject::Create("VirtualPad");
    padGo->AddComponent<eng::Sprite>("Hud", "g_analog_pad");
    auto* pad = padGo->AddComponent<VirtualPad>();
    pad->AnalogPad = padGo->AddComponent<eng::SpriteButton>();
    eng::GameObject* knob = eng::GameObject::Create("AnalogKey", padGo->transform());
    knob->transform()->set_localPosition({0, 0, VirtualPad::RestDepth});
    pad->AnalogKey = knob->AddComponent<eng::Sprite>("Hud", "g_analog_key");
    return pad;
}

// Keys held down for as long as it lives.
class HeldKeys {
  public:
    HeldKeys(std::initializer_list<eng::KeyCode> keys) : mKeys(keys) {
        for (eng::KeyCode key : mKeys) eng::Input::KeyDown(key);
    }
    ~HeldKeys() { Release(); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    void Release() {
        for (eng::KeyCode key : mKeys) eng::Input::KeyUp(key);
        mKeys.clear();
    }

  private:
    std::vector<eng::KeyCode> mKeys;
};

}  // namespace tarn::test
