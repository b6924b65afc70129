// Multiplies an element's local position by the interface camera's scale, once at creation; the
// direction marker of the HUD rescales it every frame, and move animations take Scale for their
// target points.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace tarn {

class AutoScalePosition : public eng::Behaviour {
  public:
    void Awake() override { Scaling(false); }

    // Once only, unless isReset: then the current local position is multiplied again.
    void Scaling(bool isReset);
    void ReScaling() { Scaling(true); }
    void IsScaling(bool value) { mIsScaling = value; }
    const eng::Vector2& Scale() const { return mScale; }

  private:
    bool mIsScaling = false;
    eng::Vector2 mScale = eng::Vector2(1, 1);
};

}  // namespace tarn
