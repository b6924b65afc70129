// Fades a 2D sprite's alpha to a value over a time (the fish-on and time-up banners), optionally in
// a loop, telling its target at the end of every cycle. isAnimation is set while the fade runs and
// cleared only when a target is told.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/tween/Ease.h"

namespace tarn {

class SpriteAlphaBouncingAnimation : public eng::Behaviour {
  public:
    // Editor values.
    eng::Ref<eng::BaseSprite> sprite;
    float lastAlpha = 0;  // 0..1
    eng::LoopType loopType = eng::LoopType::none;
    eng::EaseType easeType = eng::EaseType::linear;
    float scalingTime = 0;  // the fade's duration, seconds
    bool beginningStart = false;
    eng::Ref<eng::GameObject> targetObject;
    std::string methodName;

    void Start() override {
        if (beginningStart) StartAnimation();
    }

    void StartAnimation();
    // The sprite's alpha, its colour kept; owners also call it to set an alpha at once.
    void OnAnimationUpdate(float value);
    void SetlastAlpha(float value) { lastAlpha = value; }
    void SetTime(float time) { scalingTime = time; }
    bool GetisAnimation() const { return isAnimation; }

    TARN_METHODS(SpriteAlphaBouncingAnimation, StartAnimation, OnAnimationUpdate);

  private:
    bool isAnimation = false;
};

}  // namespace tarn
