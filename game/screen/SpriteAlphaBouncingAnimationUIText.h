// Fades a canvas text's alpha to a value over a time (the retry prompt), optionally in a loop,
// telling its target at the end of every cycle.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace tarn {

class SpriteAlphaBouncingAnimationUIText : public eng::Behaviour {
  public:
    // Editor values.
    eng::Ref<eng::ui::Text> text;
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
    // The text colour's alpha.
    void OnAnimationUpdate(float value);
    void SetlastAlpha(float value) { lastAlpha = value; }

    TARN_METHODS(SpriteAlphaBouncingAnimationUIText, StartAnimation, OnAnimationUpdate);
};

}  // namespace tarn
