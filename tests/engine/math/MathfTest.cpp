/*
 * Pins down the scalar helpers: rounding, angle wrapping, interpolation and the spring damper. The
 * plain functions are checked one call at a time against hand-worked values. The damper keeps its
 * speed in a variable that the caller owns and passes back in, so those tests run it over many
 * frames and compare position and speed with the known curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

using eng::Mathf;

namespace {

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 where std::round would give 3. 0.49999997 is
    // the largest float below a half: adding 0.5 in float gives 1, so a floor(x + 0.5) would
    // wrongly answer 1. For -0.5 a result of -0 also passes, since -0 equals 0.
    const Case kCases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0},      {-1.5f, -2},
                           {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0.49999997f, 0}};
    for (const auto& c : kCases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // The difference lies above -180 and up to 180, so an exact half turn reads +180 from either
    // side: 0 to -180 gives 180. Whole turns drop out: 30 - 720 = -690, plus two turns is 30.
    const Case kDelta[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 190, -170},
                           {0, -180, 180}, {720, 30, 30}, {0, 540, 180}, {-90, 90, 180}};
    for (const auto& c : kDelta)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;

    // Lerped angles are not wrapped: 350 halfway to 10 is 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
    // 270 is reached by going back 90, and half of that is -45.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 270, 0.5f), -45.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f);
    // The step of 30 covers the 20 degrees left, so the target comes back as it was passed, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);

    // Unlike fmod, which would give -1, a negative input wraps up into 0..3.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3, 3), 0.0f);
    // The wave has a period of 4: 3.5 is on the way down, 4 - 3.5 = 0.5, and -1 wraps to 3, which
    // folds to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1.0f);
}

TEST(Mathf, InterpolationAndClamping) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 5), 1.0f);
    // A reversed range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);  // no range: 0, not NaN
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);  // 3/16 - 2/64 of the way
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, -1), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);

    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0005f));  // relative, not absolute
    EXPECT_NEAR(Mathf::Atan2(1, -1) * Mathf::Rad2Deg, 135.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Sin(30 * Mathf::Deg2Rad), 0.5f, 1e-6f);
}

// The damper is a critically damped spring with omega = 2 / smoothTime. From rest at a distance D its
// remaining distance after t seconds is D (1 + omega t) e^(-omega t).
TEST(MathfSmoothDamp, FollowsTheCriticallyDampedCurveAndNeverOvershoots) {
    float x = 0, v = 0, previous = 0;
    for (int i = 1; i <= 90; ++i) {
        // v is both read and written, so it has to be carried from one frame to the next together
        // with x.
        x = Mathf::SmoothDamp(x, 10, v, 0.5f, Mathf::Infinity, 1.0f / 30.0f);
        ASSERT_GE(x, previous);
        ASSERT_LE(x, 10.0f);
        previous = x;
        if (i == 15) {
            EXPECT_NEAR(x, 10.0f - 10.0f * 3.0f * std::exp(-2.0f), 0.03f);  // t = 0.5 s: 5.940
        }
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);  // t = 3 s: 13 e^-12 of the way left

    // Moving fast at the target: it stops there instead of passing it.
    float fast = 100;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(9.99f, 10, fast, 0.3f, Mathf::Infinity, 1.0f / 30.0f), 10.0f);
    EXPECT_EQ(fast, 0.0f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheSteadySpeed) {
    // Chasing a far target, the spring settles at exactly maxSpeed and never goes faster.
    float x = 0, v = 0;
    // 250 steps of 0.02 s are 5 s, so at a speed of 2 the distance covered can't exceed 10.
    for (int i = 0; i < 250; ++i) x = Mathf::SmoothDamp(x, 100, v, 0.5f, 2.0f, 0.02f);
    EXPECT_NEAR(v, 2.0f, 0.04f);
    EXPECT_LE(x, 2.0f * 5.0f);
}

TEST(MathfSmoothDamp, APausedClockMovesNothing) {
    float v = 3;
    // With a time step of 0 the velocity must survive as well, so that the motion resumes after
    // the pause. Working it out as distance over time would divide by zero, and at the target that
    // is 0 / 0, hence the NaN check below.
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, v, 0.5f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(v, 3.0f);
    float still = 0;
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, still, 0.5f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_FALSE(std::isnan(still));
}

}  // namespace
