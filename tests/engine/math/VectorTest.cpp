/*
 * Covers the 2D, 3D and 4D vectors: length and angle measures, tolerant equality, arithmetic and
 * conversions, and the functions that move or turn a vector towards another. Most results go
 * through Near, which compares components within a tolerance, because the vectors' own equality is
 * itself under test. Zero vectors recur throughout, since they have no direction and each function
 * needs an answer for them. Angles are measured in degrees, while the turning step of
 * RotateTowards is in radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathExpect.h"

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;
using eng::Vector4;
using mathtest::Near;

namespace {

// The sine and cosine of 45 degrees, about 0.7071: both components of a unit vector halfway
// between two axes.
const float kHalfRoot2 = std::sqrt(0.5f);

TEST(Vector, NormaliseGuardsAgainstZero) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case kCases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{1e-6f, 0, 0}, {0, 0, 0}},
        {{0, 1e-5f, 0}, {0, 0, 0}},  // at the threshold: still too short
        {{0, 2e-5f, 0}, {0, 1, 0}}, {{3, 4, 0}, {0.6f, 0.8f, 0}},
        {{0, 0, -2}, {0, 0, -1}},
    };
    for (const auto& c : kCases) {
        EXPECT_TRUE(Near(c.in.normalized(), c.out)) << mathtest::Text(c.in);
        // The in-place form has to follow the same threshold as the one that returns a copy.
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_TRUE(Near(v, c.out));
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    }
    EXPECT_TRUE(Near(Vector2(0, 0).normalized(), {0, 0}));
    EXPECT_TRUE(Near(Vector2(0, -5).normalized(), {0, -1}));
    EXPECT_EQ(Vector4(0, 0, 0, 0).normalized().w, 0.0f);
    EXPECT_FLOAT_EQ(Vector4(0, 0, 0, 2).normalized().w, 1.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);
}

TEST(Vector, AnglesAreUnsignedOrSignedByTheAxis) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    // Swapping the axis for its opposite flips the sign only, and an exact half turn counts as
    // positive. The last row guards small angles: the cosine of 0.001 is about 1 - 5e-7, only some
    // eight float steps below 1, so an arccosine of it would be off by about 0.001 degrees, more
    // than the tolerance.
    const Case kCases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90, 90},  // turning right is positive about up
        {Vector3::forward(), Vector3::left(), Vector3::up(), 90, -90},
        {Vector3::forward(), Vector3::right(), Vector3::down(), 90, -90},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180, 180},
        {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45, 45},
        {Vector3::forward(), Vector3::forward(), Vector3::up(), 0, 0},
        {{2, 0, 0}, {0, 3, 0}, Vector3::forward(), 90, 90},
        {Vector3::zero(), Vector3::right(), Vector3::up(), 0, 0},
        {{1, 0, 0}, {1, 0.001f, 0}, Vector3::forward(), 0.0572958f, 0.0572958f},  // atan(0.001)
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << mathtest::Text(c.to);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f) << mathtest::Text(c.to);
    }
    // In 2D, counter-clockwise is positive.
    EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({0, 1}, {1, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, -1}), 135.0f, 1e-4f);

    // The frame is left-handed: up x forward is right, forward x right is up.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
}

TEST(Vector, EqualityIsWithinOneHundredThousandth) {
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1.000001f, 0, 0));
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));  // 2.5e-11 apart squared
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.00002f));   // 4e-10 apart squared
    // 1e-4 apart is 1e-8 squared, well above the limit of 1e-10 squared.
    EXPECT_TRUE(Vector3(1, 0, 0) != Vector3(1.0001f, 0, 0));
    EXPECT_TRUE(Vector2(5, 5) == Vector2(5, 5.000001f));
    EXPECT_TRUE(Vector2(5, 5) != Vector2(5, 5.001f));
}

TEST(Vector, ArithmeticConversionsAndIndexing) {
    // Step by step: (2,3,4), doubled (4,6,8), less 8 in z (4,6,0), halved (2,3,0).
    Vector3 v(1, 2, 3);
    v += Vector3(1, 1, 1);
    v *= 2;
    v -= Vector3(0, 0, 8);
    v /= 2;
    EXPECT_TRUE(Near(v, {2, 3, 0}));
    // The two halves of one() cancel, leaving -v; this covers the scalar on the left, on the right
    // and as a divisor.
    EXPECT_TRUE(Near(-v + 0.5f * Vector3::one() - Vector3::one() / 2, {-2, -3, 0}));
    v[2] = 7;
    EXPECT_EQ(v[0], 2.0f);
    EXPECT_EQ(v.z, 7.0f);

    const Vector3 fromV2 = Vector2(1, 2);
    EXPECT_TRUE(Near(fromV2, {1, 2, 0}));
    const Vector2 fromV3 = Vector3(1, 2, 3);
    EXPECT_TRUE(Near(fromV3, {1, 2}));
    // Widening fills w with 0, not 1, so a matrix product with the converted vector would ignore
    // the translation. Points need w set to 1 explicitly.
    const Vector4 fromV3w = Vector3(1, 2, 3);
    EXPECT_EQ(fromV3w.w, 0.0f);
    EXPECT_EQ(fromV3w.z, 3.0f);
    // Narrowing drops w without dividing by it.
    const Vector3 fromV4 = Vector4(1, 2, 3, 4);
    EXPECT_TRUE(Near(fromV4, {1, 2, 3}));
    EXPECT_TRUE(Near(Vector2(2, 3) * Vector2(4, 5), {8, 15}));
}

TEST(Vector, ProjectReflectClampAndMove) {
    // The target's length does not matter: the dot product 8 over the squared length 4 is 2, times
    // (0,2,0) gives (0,4,0). Projecting on the plane leaves the rest, (3,0,5).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, {0, 1}), {1, 1}));
    // The length 5 is cut to 2, a factor of 0.4; a vector already short enough is returned
    // unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2), {1.2f, 1.6f, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.3f, 0.4f, 0}, 2), {0.3f, 0.4f, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), {3, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), {10, 0, 0}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, -4}, 1), {0, -1}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 4, 3}), {1, 4, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 4, 3}), {2, 5, 3}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.1f), {1, 2, 3}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 3), {10, 20, 30}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, -1), {-10, -20, -30}));
}

TEST(Vector, SlerpAndRotateTowardsTurnTheDirection) {
    EXPECT_TRUE(
        Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 0.5f), {kHalfRoot2, 0, kHalfRoot2}));
    // Direction turns, length lerps: 2 to 4 by half is 3.
    EXPECT_TRUE(Near(Vector3::Slerp({0, 0, 2}, {4, 0, 0}, 0.5f), {3 * kHalfRoot2, 0, 3 * kHalfRoot2}));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 1.5f), Vector3::right()));
    // Zero has no direction to turn from, so this falls back to a straight blend: a quarter of 2
    // is 0.5.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero(), {2, 0, 0}, 0.25f), {0.5f, 0, 0}));
    // Opposite ends: the turn goes about up, so forward passes through right.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f), Vector3::right()));
    // Up to down can't turn about up itself, so another axis is needed; only the end point is
    // checked.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::up(), Vector3::down(), 1.0f), Vector3::down()));

    // The step is in radians.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), Mathf::PI / 4, 0),
                     {kHalfRoot2, 0, kHalfRoot2}));
    // The last two arguments limit angle and length separately. PI is more than the 90 degrees
    // needed, so the direction arrives, while the length may go only from 2 to 1.5 on its way to
    // 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards({0, 0, 2}, Vector3::right(), Mathf::PI, 0.5f), {1.5f, 0, 0}));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 0, 0), Vector3::forward()));
    // From zero there is only length to gain, so the result points at the target with length 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero(), {3, 0, 0}, 1, 1), {1, 0, 0}));
}

// See MathfSmoothDamp: remaining distance D (1 + omega t) e^(-omega t) with omega = 2 / smoothTime.
TEST(Vector, SmoothDampReachesTheTargetAlongAStraightLine) {
    // Both start at zero: from rest at the origin, as the curve assumes.
    Vector3 x, v;
    const Vector3 target(6, 0, 8);  // 10 away
    for (int i = 1; i <= 90; ++i) {
        x = Vector3::SmoothDamp(x, target, v, 0.5f, Mathf::Infinity, 1.0f / 30.0f);
        ASSERT_LE(x.magnitude(), 10.0f + 1e-4f);
        if (i == 15) {
            // Every component has covered the same share, 1 - 3 e^-2 = 0.594, which keeps the path
            // straight.
            EXPECT_TRUE(Near(x, target * (1.0f - 3.0f * std::exp(-2.0f)), 0.03f));
        }
    }
    EXPECT_TRUE(Near(x, target, 0.01f));

    // The speed limit is on the length of the velocity.
    Vector3 far, fv;
    // The target is 100 away and the run lasts 5 s. Limiting each component to 2 would instead
    // allow a speed of up to about 2.83 along the diagonal.
    for (int i = 0; i < 250; ++i) far = Vector3::SmoothDamp(far, {60, 0, 80}, fv, 0.5f, 2.0f, 0.02f);
    EXPECT_NEAR(fv.magnitude(), 2.0f, 0.04f);
    EXPECT_LE(far.magnitude(), 10.0f);

    Vector3 paused(1, 2, 3), pv(1, 0, 0);
    // A zero time step leaves both position and velocity as they were.
    EXPECT_TRUE(Near(Vector3::SmoothDamp(paused, target, pv, 0.5f, Mathf::Infinity, 0), paused));
    EXPECT_TRUE(Near(pv, {1, 0, 0}));

    Vector2 p2, v2;
    for (int i = 0; i < 90; ++i)
        p2 = Vector2::SmoothDamp(p2, {3, 4}, v2, 0.5f, Mathf::Infinity, 1.0f / 30.0f);
    EXPECT_TRUE(Near(p2, {3, 4}, 0.01f));
}

}  // namespace
