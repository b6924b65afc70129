/*
 * Turns a share of time into a share of the way, with one formula per curve, and reads curves and
 * loop modes from the names or numbers of designer data. The bounce and elastic families each rest
 * on one "out" helper, which the in and in-out forms mirror and halve. The curve names live in a
 * single table that is scanned in both directions. Nothing here keeps state, so calls may come in
 * any order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the back curves overshoot: with this value easeOutBack peaks at about 1.1, near t =
// 0.58, before it settles at 1.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The ends are set by hand because the formula misses the upper one: at t = 1 it gives about
    // 1.0005.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = 0.3f;
    // The shift by p / 4 starts the sine at -1, so the curve leaves from -1 + 1 = 0. The power
    // halves the swing with every 0.1 of t.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1.0f;
}

struct Named {
    const char* name;
    EaseType type;
};
// Read by both FromName and Name, so a new curve needs a row here; without one it can't be given
// by name and prints as "?".
constexpr Named kNames[] = {
    {"easeInQuad", EaseType::easeInQuad},
    {"easeOutQuad", EaseType::easeOutQuad},
    {"easeInOutQuad", EaseType::easeInOutQuad},
    {"easeInCubic", EaseType::easeInCubic},
    {"easeOutCubic", EaseType::easeOutCubic},
    {"easeInOutCubic", EaseType::easeInOutCubic},
    {"easeInQuart", EaseType::easeInQuart},
    {"easeOutQuart", EaseType::easeOutQuart},
    {"easeInOutQuart", EaseType::easeInOutQuart},
    {"easeInQuint", EaseType::easeInQuint},
    {"easeOutQuint", EaseType::easeOutQuint},
    {"easeInOutQuint", EaseType::easeInOutQuint},
    {"easeInSine", EaseType::easeInSine},
    {"easeOutSine", EaseType::easeOutSine},
    {"easeInOutSine", EaseType::easeInOutSine},
    {"easeInExpo", EaseType::easeInExpo},
    {"easeOutExpo", EaseType::easeOutExpo},
    {"easeInOutExpo", EaseType::easeInOutExpo},
    {"easeInCirc", EaseType::easeInCirc},
    {"easeOutCirc", EaseType::easeOutCirc},
    {"easeInOutCirc", EaseType::easeInOutCirc},
    {"linear", EaseType::linear},
    {"spring", EaseType::spring},
    {"easeInBounce", EaseType::easeInBounce},
    {"easeOutBounce", EaseType::easeOutBounce},
    {"easeInOutBounce", EaseType::easeInOutBounce},
    {"easeInBack", EaseType::easeInBack},
    {"easeOutBack", EaseType::easeOutBack},
    {"easeInOutBack", EaseType::easeInOutBack},
    {"easeInElastic", EaseType::easeInElastic},
    {"easeOutElastic", EaseType::easeOutElastic},
    {"easeInOutElastic", EaseType::easeInOutElastic},
    {"punch", EaseType::punch},
};

}  // namespace

float Ease::Evaluate(EaseType type, float t) {
    switch (type) {
        case EaseType::linear:
            return t;
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            // Equals 1 - (1 - t)^2, so t = 0.5 is already at 0.75.
            return -t * (t - 2);
        case EaseType::easeInOutQuad:
            return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case EaseType::easeInOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // Over the second half u runs from -1 to 0, which gives the out curve at half height:
            // t = 0.75 makes u = -0.5 and the result 1 - 0.0625 = 0.9375.
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case EaseType::easeInQuart:
            return t * t * t * t;
        case EaseType::easeOutQuart: {
            const float u = t - 1;
            // An even power drops the sign of u, so it is subtracted here where the cubic and
            // quintic curves add it.
            return 1 - u * u * u * u;
        }
        case EaseType::easeInOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = 2 * t - 2;
            return 1 - 0.5f * u * u * u * u;
        }
        case EaseType::easeInQuint:
            return t * t * t * t * t;
        case EaseType::easeOutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case EaseType::easeInOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case EaseType::easeInSine:
            return 1 - std::cos(t * kPi / 2);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2);
        case EaseType::easeInOutSine:
            return 0.5f * (1 - std::cos(kPi * t));
        case EaseType::easeInExpo:
            // The power is 2^-10 at t = 0, not 0, so the start is set by hand.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
        case EaseType::easeOutExpo:
            // Has no guard at t = 1, where it gives 1 - 2^-10, about 0.99902. Value tweens report
            // that figure at their end.
            return 1 - std::pow(2.0f, -10 * t);
        case EaseType::easeInOutExpo: {
            if (t <= 0) return 0.0f;
            if (t >= 1) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        }
        case EaseType::easeInCirc:
            // The max keeps the root's argument from going below 0, through rounding or a t beyond
            // 1, which would give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case EaseType::easeOutCirc: {
            const float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case EaseType::easeInOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        case EaseType::spring: {
            // Clamped because a negative 1 - c raised to 2.2 would be NaN.
            const float c = Mathf::Clamp01(t);
            return (std::sin(c * kPi * (0.2f + 2.5f * c * c * c)) * std::pow(1 - c, 2.2f) + c) *
                   (1 + 1.2f * (1 - c));
        }
        case EaseType::easeInBounce:
            // The out curve turned about the middle: time and result are both mirrored.
            return 1 - OutBounce(1 - t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case EaseType::easeInBack:
            return t * t * ((kBack + 1) * t - kBack);
        case EaseType::easeOutBack: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case EaseType::easeInOutBack: {
            // The larger constant makes up for the halving below: the full curve overshoots by
            // about 0.2, so half of it still overshoots by 0.1.
            const float s = kBack * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case EaseType::easeInElastic:
            return 1 - OutElastic(1 - t);
        case EaseType::easeOutElastic:
            return OutElastic(t);
        case EaseType::easeInOutElastic:
            return t < 0.5f ? 0.5f * (1 - OutElastic(1 - 2 * t)) : 0.5f * OutElastic(2 * t - 1) + 0.5f;
        case EaseType::punch: {
            // A sharp hit that overshoots and wobbles into place.
            if (t <= 0) return 0.0f;
            if (t >= 1) return 1.0f;
            // At t = 0.15 the cosine is -1 and the power about 0.354, so the curve overshoots to
            // 1.354.
            return 1 - std::pow(2.0f, -10 * t) * std::cos(2 * kPi * t / 0.3f);
        }
    }
    // Reached only by a value that is no enumerator, which then runs as linear.
    return t;
}

std::optional<EaseType> Ease::FromName(std::string_view name) {
    for (const Named& n : kNames) {
        // The match is exact, including case.
        if (name == n.name) return n.type;
    }
    return std::nullopt;
}

std::optional<EaseType> Ease::FromInt(int value) {
    // Relies on the enumerators counting up from 0 with punch last: 16 is easeOutExpo, 32 is punch
    // and 33 is refused.
    if (value < 0 || value > int(EaseType::punch)) return std::nullopt;
    return EaseType(value);
}

std::optional<LoopType> Ease::LoopFromName(std::string_view name) {
    if (name == "none") return LoopType::none;
    if (name == "loop") return LoopType::loop;
    if (name == "pingPong") return LoopType::pingPong;
    return std::nullopt;
}

std::optional<LoopType> Ease::LoopFromInt(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return LoopType(value);
}

const char* Ease::Name(EaseType type) {
    for (const Named& n : kNames) {
        if (n.type == type) return n.name;
    }
    return "?";
}

}  // namespace eng
