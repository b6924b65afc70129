/*
 * Fixes the rotation conventions and checks the operations built on them. The first tests settle
 * which way positive angles turn and in which order the axes and products apply; the later ones
 * use Euler rotations as the expected values, so a failure in the convention tests should be
 * looked at first. Rotations are compared by where they carry the axes, since q and -q turn
 * everything alike and one rotation has several sets of Euler angles. Degenerate input, such as
 * zero vectors or opposite directions, has defined results that callers can rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathExpect.h"

using eng::Quaternion;
using eng::Vector3;
using mathtest::Near;
using mathtest::SameAngles;
using mathtest::SameRotation;

namespace {

TEST(QuaternionConvention, EulerTurnsAxesTheWayTheGameExpects) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
        const char* why;
    };
    // Single-axis rows fix the sign of each angle and the two-axis rows fix the order. In the
    // first of those, pitch 90 takes up to forward and yaw 90 takes forward to right; with yaw
    // first, up would stay put and then end at forward.
    const Case kCases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right(), "yaw goes from +z towards +x"},
        {{0, -90, 0}, Vector3::forward(), Vector3::left(), "negative yaw turns left"},
        {{0, 180, 0}, Vector3::forward(), Vector3::back(), "half a turn"},
        {{0, 30, 0}, Vector3::forward(), {0.5f, 0, 0.8660254f}, "(sin a, 0, cos a) as the camera formulas"},
        {{90, 0, 0}, Vector3::forward(), Vector3::down(), "positive pitch looks down"},
        {{0, 0, 90}, Vector3::right(), Vector3::up(), "positive roll lifts the right side"},
        // Orders: z, then x, then y. Each case gives a different answer under any other order.
        {{90, 90, 0}, Vector3::up(), Vector3::right(), "x before y: up -> forward -> right"},
        {{0, 90, 90}, Vector3::right(), Vector3::up(), "z before y: right -> up, which yaw keeps"},
        {{90, 0, 90}, Vector3::right(), Vector3::forward(), "z before x: right -> up -> forward"},
    };
    for (const auto& c : kCases) EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.why;

    // Positive angles about right, up and forward turn the same way as Euler pitch, yaw and roll.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::right()) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::forward()) * Vector3::right(), Vector3::up()));
}

TEST(QuaternionConvention, ProductAppliesTheRightHandSideFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch first: forward -> down, which yaw leaves alone. Yaw first: forward -> right, which pitch keeps.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
    // Euler(x, y, z) is exactly the product yaw * pitch * roll.
    EXPECT_TRUE(SameRotation(
        Quaternion::Euler(30, 45, 60),
        Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60)));
}

TEST(QuaternionEuler, ReadsBackInZeroTo360) {
    struct Case {
        Vector3 authored;
        Vector3 readBack;
    };
    // Straight down, yaw 30 and roll 40 merge into 30 - 40 = -10, read as 350; straight up they
    // merge into 30 + 40 = 70.
    const Case kCases[] = {
        {{0, 270, 270}, {0, 270, 270}},
        {{300, 0, 0}, {300, 0, 0}},
        {{11.5f, 180, 0}, {11.5f, 180, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -90, 0}, {330, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        // Pitch past 90 reads as the same rotation with pitch 180 - x and yaw and roll turned round:
        // Ry(180) Rx(80) Rz(180) = Rx(100).
        {{100, 0, 0}, {80, 180, 180}},
        // Straight down only yaw - roll matters, straight up only yaw + roll; roll then reads 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 40}, {90, 350, 0}},
        {{270, 30, 40}, {270, 70, 0}},
    };
    for (const auto& c : kCases) {
        const Vector3 e = Quaternion::Euler(c.authored).eulerAngles();
        EXPECT_TRUE(SameAngles(e, c.readBack)) << mathtest::Text(c.authored);
        // The comparison above works modulo 360 and would accept -30 for 330 or 360 for 0, so the
        // range needs its own check.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
    EXPECT_TRUE(SameAngles(Quaternion().eulerAngles(), Vector3::zero()));
}

TEST(QuaternionEuler, RoundTripKeepsTheRotationEvenNearTheGimbalPoles) {
    // The pitches sit on both poles and just beside them, where yaw and roll become hard to tell
    // apart, and also go past them, as 135 and 180 do.
    const float kPitches[] = {-90,   -89.999f, -89.9f, -60,     -1,  0,   0.5f, 45,
                              89.9f, 89.999f,  90,     90.001f, 135, 180, 300};
    const float kYaws[] = {0, 45, 137, 180, 270, 359.5f};
    const float kRolls[] = {0, 10, 90, 200, 270};
    for (float p : kPitches)
        for (float y : kYaws)
            for (float r : kRolls) {
                const Quaternion q = Quaternion::Euler(p, y, r);
                const Vector3 e = q.eulerAngles();
                // The angles themselves may differ from the authored ones: pitch 135 with no yaw
                // or roll reads back as pitch 45 with yaw and roll 180. What has to match is the
                // rotation rebuilt from them.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-4f)) << p << " " << y << " " << r;
                // Pitch reads as -90..90 moved into 0..360, which leaves the gap between 90 and
                // 270 unused.
                ASSERT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
                for (int i = 0; i < 3; ++i) ASSERT_TRUE(e[i] >= 0.0f && e[i] < 360.0f) << e[i];
            }
}

TEST(QuaternionLook, LookRotationFacesForwardAndKeepsUpUp) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameAngles(Quaternion::LookRotation(Vector3::right()).eulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(SameAngles(Quaternion::LookRotation({1, 0, 1}).eulerAngles(), {0, 45, 0}));
    // Looking down gives a positive pitch: one unit down for one forward is 45.
    EXPECT_TRUE(SameAngles(Quaternion::LookRotation({0, -1, 1}).eulerAngles(), {45, 0, 0}));
    // A camera at lure + (sin 30, 0, cos 30) * r looking back at the lure faces yaw 210.
    EXPECT_TRUE(SameAngles(Quaternion::LookRotation({-0.5f, 0, -0.8660254f}).eulerAngles(), {0, 210, 0}));
    // Length does not matter, and an up that leans forward still means up.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, 0, 5}, {0, 1, 1}), Quaternion::identity()));

    // Up now points right, which is a roll of 270, as a roll of 90 would take it to the left.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(SameAngles(rolled.eulerAngles(), {0, 0, 270}));

    const Quaternion q = Quaternion::LookRotation({0, 0.6f, 0.8f});
    EXPECT_TRUE(Near(q * Vector3::forward(), {0, 0.6f, 0.8f}));
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-6f);  // no roll
}

TEST(QuaternionLook, DegenerateInputGivesASoundRotation) {
    // A zero direction has nothing to face, so the result is no turn at all.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Looking along up: the up hint says nothing, so the most direct turn from forward is used.
    const Quaternion up = Quaternion::LookRotation(Vector3::up());
    EXPECT_TRUE(Near(up * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(SameAngles(up.eulerAngles(), {270, 0, 0}));
    // Here the direction is opposite to the up hint, which is just as useless as parallel, and its
    // length of 3 must not leak into the result.
    const Quaternion down = Quaternion::LookRotation({0, -3, 0}, Vector3::up());
    EXPECT_TRUE(Near(down * Vector3::forward(), Vector3::down()));
    // A zero up hint still gives an upright result for a level direction.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right(), Vector3::zero()),
                             Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionLook, FromToRotationIsTheShortestTurn) {
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()),
                             Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation({0, 0, 5}, {3, 0, 0}), Quaternion::Euler(0, 90, 0)));
    const Quaternion upToForward = Quaternion::FromToRotation(Vector3::up(), Vector3::forward());
    EXPECT_TRUE(Near(upToForward * Vector3::up(), Vector3::forward()));
    EXPECT_TRUE(Near(upToForward * Vector3::right(), Vector3::right()));  // the axis itself stays
    // Parallel vectors need no turn, whatever their lengths.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation({1, 2, 3}, {2, 4, 6}), Quaternion::identity()));
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));

    // Opposite directions: any half turn that does it, never NaN.
    const Vector3 kOpposite[][2] = {{Vector3::forward(), Vector3::back()}, {Vector3::up(), Vector3::down()}};
    // The cross product of opposite vectors is zero and names no axis. The checks accept whichever
    // axis is picked, asking only that the vector lands on its opposite after a turn of 180.
    for (const auto& pair : kOpposite) {
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(Near(q * pair[0], pair[1])) << mathtest::Text(pair[0]);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 180.0f, 1e-3f);
    }
}

TEST(QuaternionInterpolation, SlerpLerpAndRotateTowardsTakeTheShortWay) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::identity(), yaw90, 0.5f), Quaternion::Euler(0, 45, 0)));
    // A quarter of the way is a quarter of the angle, 22.5. Lerp is checked only halfway, where by
    // symmetry blending the components and normalising gives the same rotation as Slerp; at a
    // quarter the two differ slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), yaw90, 0.25f),
                             Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::identity(), yaw90, 0.5f), Quaternion::Euler(0, 45, 0)));
    // 10 and 350 are 20 degrees apart through 0, not 340 through 180.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                     Quaternion::identity()));
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                     Quaternion::identity()));
    // Slerp clamps the factor to the end rotation, while the unclamped form carries on to 2 * 90 =
    // 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), yaw90, 2.0f), yaw90));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), yaw90, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    // With equal ends the angle between them is 0, and the usual slerp weights would divide by its
    // sine.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(yaw90, yaw90, 0.3f), yaw90));

    // The step is in degrees, and one larger than the remaining angle stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), yaw90, 30),
                             Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), yaw90, 200), yaw90));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(yaw90, yaw90, 5), yaw90));
}

TEST(QuaternionMeasure, AngleAndAngleAxis) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 0, 0)), 0.0f, 1e-4f);
    // The cosine of half this angle is about 1 - 4e-9, which rounds to 1 in float, so an arccosine
    // of a float dot product would read 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f, 1e-4f);

    float angle = 0;
    Vector3 axis;
    Quaternion::Euler(0, 90, 0).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3::up()));
    // A negative angle comes back as a positive one about the opposite axis.
    Quaternion::AngleAxis(-90, Vector3::up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3::down()));
    // No turn has no axis of its own, but callers still get a unit vector; which one is left open.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);

    // The axis is normalised first, and a zero axis gives the identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
}

TEST(QuaternionMeasure, InverseNormaliseAndEquality) {
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 2), {2, 0, 0}));  // length kept

    const Quaternion unit = Quaternion(0, 0, 0, 2).normalized();
    EXPECT_EQ(unit.w, 1.0f);
    // A quaternion of zero length can't be scaled to 1, so it becomes the identity.
    EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity()));
    // The length is 5, from 3 and 4, giving 0.6 and 0.8.
    Quaternion n(0, 3, 0, 4);
    n.Normalize();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);

    // Equal when the dot product is above 1 - 1e-6: cos(0.05 deg) is, cos(0.5 deg) is not.
    EXPECT_TRUE(Quaternion::identity() == Quaternion::Euler(0, 0.1f, 0));
    EXPECT_TRUE(Quaternion::identity() != Quaternion::Euler(0, 1, 0));
    // The sign-flipped quaternion is the same rotation but compares unequal, as the game's code expects.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
}

}  // namespace
