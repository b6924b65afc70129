// Calls a method by name on a target, without argument, when a touch presses this object's
// collider and again every frame while that touch is held (wherever the finger moves), up to the
// frame it lifts. An interface object (one with a sprite) is hit-tested through the 2D cameras as
// the sprite buttons are; a world object must be the nearest collider along a camera's ray.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tarn {

class ButtonDown : public eng::Behaviour {
  public:
    // --- set by the screen ---
    eng::Ref<eng::GameObject> targetObj;
    std::string sendMessage;

    bool isPressed() const { return mFinger >= 0; }

    void Update() override;
    void OnDisable() override { mFinger = -1; }

  private:
    bool PressesCollider(const eng::Vector2& screen) const;
    void Call();

    int mFinger = -1;  // the touch holding the press, -1 when none
};

}  // namespace tarn
