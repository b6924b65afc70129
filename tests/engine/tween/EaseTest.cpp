/*
 * Checks the easing curves as plain functions, with no engine: their values at the start, middle
 * and end, and the lookup of curves and loop types by name or number. Evaluate is used in two
 * forms, one giving the bare curve for a time from 0 to 1 and one scaling it between two values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;
using eng::EaseType;

// Values at t = 0.5 worked from each curve's formula.
TEST(Ease, CurvesAtTheirMiddle) {
    struct Case {
        EaseType type;
        float mid;
    };
    // Not every curve stays between 0 and 1: easeInBack dips below the start and easeOutElastic
    // overshoots the end, so callers can't rely on that range.
    const Case cases[] = {
        {EaseType::linear, 0.5f},
        {EaseType::easeInQuad, 0.25f},
        {EaseType::easeOutQuad, 0.75f},
        {EaseType::easeInOutQuad, 0.5f},
        {EaseType::easeInCubic, 0.125f},
        {EaseType::easeOutCubic, 0.875f},
        {EaseType::easeInQuart, 0.0625f},
        {EaseType::easeOutQuart, 0.9375f},
        {EaseType::easeInQuint, 0.03125f},
        {EaseType::easeOutQuint, 0.96875f},
        {EaseType::easeInOutQuint, 0.5f},
        {EaseType::easeInSine, 1 - std::sqrt(0.5f)},   // 1 - cos(π/4)
        {EaseType::easeOutSine, std::sqrt(0.5f)},      // sin(π/4)
        {EaseType::easeInExpo, 0.03125f},              // 2^(10 (0.5 - 1))
        {EaseType::easeOutExpo, 0.96875f},             // 1 - 2^-5
        {EaseType::easeInCirc, 1 - std::sqrt(0.75f)},  // 1 - √(1 - 0.25)
        {EaseType::easeOutCirc, std::sqrt(0.75f)},
        {EaseType::easeOutBounce, 0.765625f},   // 7.5625 (0.5 - 1.5/2.75)² + 0.75
        {EaseType::easeInBack, -0.0876975f},    // 0.25 (2.70158 · 0.5 - 1.70158)
        {EaseType::easeOutElastic, 1.015625f},  // 2^-5 sin((0.5 - 0.075) 2π / 0.3) + 1, the sine being 0.5
    };
    for (const Case& c : cases) EXPECT_NEAR(Ease::Evaluate(c.type, 0.5f), c.mid, 1e-5f) << Ease::Name(c.type);
}

TEST(Ease, EveryCurveStartsAtZeroAndAllButEaseOutExpoEndAtOne) {
    // The cast needs the enum to run from 0 to punch without gaps; a curve added after punch would
    // not be reached here.
    for (int i = 0; i <= int(EaseType::punch); ++i) {
        const EaseType type = EaseType(i);
        // The bare formula 2^(10 (t - 1)) gives about 0.00098 at t = 0, far outside this
        // tolerance, so easeInExpo has to start at a true zero.
        EXPECT_NEAR(Ease::Evaluate(type, 0.0f), 0.0f, 1e-6f) << Ease::Name(type);
        // easeOutExpo stops 2^-10 short; the tween lands on the end value itself.
        const float end = type == EaseType::easeOutExpo ? 1 - std::pow(2.0f, -10.0f) : 1.0f;
        EXPECT_NEAR(Ease::Evaluate(type, 1.0f), end, 1e-6f) << Ease::Name(type);
    }
    // The form with two values scales the curve: 2 + (6 - 2) x 0.96875 = 5.875.
    EXPECT_NEAR(Ease::Evaluate(EaseType::easeOutExpo, 2.0f, 6.0f, 0.5f), 2 + 4 * 0.96875f, 1e-5f);
}

TEST(Ease, DesignerNamesAndTheClassicNumbers) {
    EXPECT_EQ(Ease::FromName("easeOutExpo"), EaseType::easeOutExpo);
    EXPECT_EQ(Ease::FromName("easeInOutQuint"), EaseType::easeInOutQuint);
    // Names are matched with their case, and an unknown name or number gives nullopt, not a
    // default curve.
    EXPECT_EQ(Ease::FromName("EaseOutExpo"), std::nullopt);
    EXPECT_EQ(Ease::FromInt(16), EaseType::easeOutExpo);
    EXPECT_EQ(Ease::FromInt(21), EaseType::linear);
    EXPECT_EQ(Ease::FromInt(33), std::nullopt);
    EXPECT_EQ(Ease::LoopFromInt(2), eng::LoopType::pingPong);
    EXPECT_EQ(Ease::LoopFromName("loop"), eng::LoopType::loop);
    EXPECT_EQ(Ease::LoopFromInt(3), std::nullopt);
    // Name and FromName must stay inverse to each other, so a curve that lacks a name, or shares
    // one, fails here.
    for (int i = 0; i <= int(EaseType::punch); ++i)
        EXPECT_EQ(Ease::FromName(Ease::Name(EaseType(i))), EaseType(i));
}

}  // namespace
