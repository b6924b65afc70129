// Ease curves of the tweens. The order of EaseType and LoopType is the classic library's, so that
// designer data may give them as numbers as well as names.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

enum class LoopType { none = 0, loop = 1, pingPong = 2 };

class Ease {
  public:
    // The share of the way from start to end at t in 0..1: 0 at t = 0, 1 at t = 1 (back, elastic,
    // spring and punch overshoot in between). easeOutExpo is 1 - 2^(-10 t).
    static float Evaluate(EaseType type, float t);
    static float Evaluate(EaseType type, float start, float end, float t) {
        return start + (end - start) * Evaluate(type, t);
    }

    // Designer data: the names above ("easeOutExpo", "linear") or their numbers.
    static std::optional<EaseType> FromName(std::string_view name);
    static std::optional<EaseType> FromInt(int value);
    static std::optional<LoopType> LoopFromName(std::string_view name);  // "none", "loop", "pingPong"
    static std::optional<LoopType> LoopFromInt(int value);
    static const char* Name(EaseType type);
};

}  // namespace eng
