/*
 * Checks 4x4 transforms by what they do to points, directions and clip coordinates, with single
 * entries read only to fix the storage layout. Vectors are columns, so the right-hand factor of a
 * product acts first. Inverses are judged by multiplying back and comparing with the identity, and
 * projections by mapping corners of the view volume to -1..1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathExpect.h"

using eng::Matrix4x4;
using eng::Quaternion;
using eng::Vector3;
using eng::Vector4;
using mathtest::Near;

namespace {

::testing::AssertionResult NearIdentity(const Matrix4x4& m, float tol = 1e-5f) {
    // Reports the first entry, row by row, that is further than tol from 1 on the diagonal or 0
    // elsewhere.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m(r, c) - (r == c ? 1.0f : 0.0f)) > tol)
                return ::testing::AssertionFailure() << "entry " << r << "," << c << " is " << m(r, c);
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // (0,0,1) scaled to (0,0,2), turned right to (2,0,0), moved by (1,2,3).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3}));
    // The bottom row is (0, 0, 0, 1), so w stays 1 and the full point transform, with its divide
    // by w, agrees with the 3x4 one.
    EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 1}), {3, 2, 3}));
    // A direction is scaled and turned but not moved.
    EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 1}), {2, 0, 0}));
    // The rotation contributes 1 and the scale 2 * 2 * 2 = 8.
    EXPECT_FLOAT_EQ(m.determinant(), 8.0f);
    // Column-major: the translation is the last column, m[12..14].
    EXPECT_EQ(m[12], 1.0f);
    // The two-index form is (row, column), so the y of the translation is row 1 of column 3.
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_TRUE(Near(m.GetPosition(), {1, 2, 3}));
    EXPECT_EQ(m.transpose()(3, 2), 3.0f);
    EXPECT_TRUE(Near(Vector3(m.GetRow(3)), {0, 0, 0}));
    EXPECT_EQ(m.GetRow(3).w, 1.0f);

    // Non-uniform scale happens before the turn: right scaled to (2,0,0), then yaw 90 takes it to back.
    const Matrix4x4 wide = Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 90, 0), {2, 1, 1});
    EXPECT_TRUE(Near(wide.MultiplyVector(Vector3::right()), {0, 0, -2}));
    EXPECT_TRUE(Near(wide.MultiplyVector(Vector3::forward()), {1, 0, 0}));
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 0, 0});
    const Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near((t * r).MultiplyPoint(Vector3::forward()), {2, 0, 0}));   // turn, then move
    EXPECT_TRUE(Near((r * t).MultiplyPoint(Vector3::forward()), {1, 0, -1}));  // move to (1,0,1), then turn
    EXPECT_TRUE(NearIdentity(Matrix4x4::identity() * Matrix4x4::identity()));
    const Vector4 p = Matrix4x4::Scale({2, 3, 4}) * Vector4(1, 1, 1, 1);
    EXPECT_EQ(p.z, 4.0f);
    EXPECT_EQ(p.w, 1.0f);
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 inv = m.inverse();
    // Backwards by hand: (3,2,3) minus the position is (2,0,0), turned back (0,0,2), halved
    // (0,0,1).
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4({3, 2, 3}), {0, 0, 1}));
    EXPECT_TRUE(NearIdentity(m * inv));
    EXPECT_TRUE(NearIdentity(inv * m));

    // Uneven scale under a rotation makes the columns differ in length, so transposing the 3x3
    // part would not pass for an inverse here.
    const Matrix4x4 skew = Matrix4x4::TRS({-4, 0.5f, 9}, Quaternion::Euler(20, 130, -35), {0.5f, 3, 1.5f});
    EXPECT_TRUE(NearIdentity(skew * skew.inverse()));
    const Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    EXPECT_TRUE(NearIdentity(proj.inverse() * proj, 1e-4f));

    // Powers of two have exact reciprocals in float, so these entries can be compared exactly.
    const Matrix4x4 half = Matrix4x4::Scale({2, 4, 8}).inverse();
    EXPECT_EQ(half(0, 0), 0.5f);
    EXPECT_EQ(half(1, 1), 0.25f);
    EXPECT_EQ(half(2, 2), 0.125f);
    EXPECT_EQ(half(3, 3), 1.0f);

    // A flattened transform has no inverse: zero matrix, never infinities.
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero());
}

TEST(Matrix4x4, PerspectiveMapsNearToMinusOneAndFarToOne) {
    // fov 90 (tan 45 = 1), aspect 2, near 1, far 11: z_ndc = 1.2 - 2.2 / z.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
    struct Case {
        Vector3 view, ndc;
    };
    const Case kCases[] = {
        {{0, 0, 1}, {0, 0, -1}},
        {{0, 0, 11}, {0, 0, 1}},
        {{0, 0, 2}, {0, 0, 0.1f}},
        {{2, 0, 1}, {1, 0, -1}},
        {{0, 1, 1}, {0, 1, -1}},
        {{-22, 0, 11}, {-1, 0, 1}},
        {{11, -5.5f, 11}, {0.5f, -0.5f, 1}},
    };
    for (const auto& c : kCases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc)) << mathtest::Text(c.view);
    EXPECT_FLOAT_EQ((p * Vector4(0, 0, 5, 1)).w, 5.0f);  // clip w is the depth in front of the camera
    // At depth 0 the clip w is 0, and the divide must still not produce infinities or NaN.
    const Vector3 onCameraPlane = p.MultiplyPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(onCameraPlane.x) && std::isfinite(onCameraPlane.z));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, 10}), {1, 1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, 0}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 5}), {0, 0, 0}));
    // A pixel-sized box: 2 * 320 / 1280 - 1 = -0.5 and 2 * 540 / 720 - 1 = 0.5, with y growing
    // upwards.
    EXPECT_TRUE(
        Near(Matrix4x4::Ortho(0, 1280, 0, 720, -1, 1).MultiplyPoint({320, 540, 0}), {-0.5f, 0.5f, 0}));
}

}  // namespace
