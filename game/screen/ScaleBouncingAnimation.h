// Grows or shrinks an element to a scale over a time (banners, the fish-on message), optionally in a
// loop, telling its target at the end of every cycle.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace tarn {

class ScaleBouncingAnimation : public eng::Behaviour {
  public:
    // Editor values.
    eng::Vector2 lastScale = eng::Vector2(1, 1);  // x and y scale to reach; z is kept
    float scalingTime = 0;
    eng::LoopType loopType = eng::LoopType::none;
    eng::EaseType easeType = eng::EaseType::linear;
    bool beginningStart = false;
    eng::Ref<eng::GameObject> targetObject;
    std::string methodName;

    void Start() override {
        if (beginningStart) StartAnimation();
    }

    void StartAnimation() { Launch(0); }
    // The same a hundredth of a second later, after the element's own set-up in this frame.
    void StartAnimationDeray() { Launch(0.01f); }

    TARN_METHODS(ScaleBouncingAnimation, StartAnimation, StartAnimationDeray);

  private:
    void Launch(float delay);
};

}  // namespace tarn
