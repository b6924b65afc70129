// Comparisons for the maths tests: vectors within a tolerance, rotations by where they carry the axes,
// Euler angles modulo 360.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/math/Math.h"

namespace eng {
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
}  // namespace eng

namespace mathtest {

inline std::string Text(eng::Vector3 v) {
    return ::testing::PrintToString(v);
}

inline ::testing::AssertionResult Near(eng::Vector3 a, eng::Vector3 b, float tol = 1e-5f) {
    const float d = std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
    if (d <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(a) << " vs " << Text(b) << " differ by " << d;
}

inline ::testing::AssertionResult Near(eng::Vector2 a, eng::Vector2 b, float tol = 1e-5f) {
    return Near(eng::Vector3(a), eng::Vector3(b), tol);
}

// Two quaternions are the same rotation when they carry right, up and forward to the same places
// (so q and -q agree), without trusting any of the library's own angle functions.
inline ::testing::AssertionResult SameRotation(eng::Quaternion a, eng::Quaternion b, float tol = 1e-5f) {
    using eng::Vector3;
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        auto r = Near(a * axis, b * axis, tol);
        if (!r) return r << " for axis " << Text(axis);
    }
    return ::testing::AssertionSuccess();
}

// Each of three angles equal to the other modulo 360, within tol degrees.
inline ::testing::AssertionResult SameAngles(eng::Vector3 a, eng::Vector3 b, float tol = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(std::fabs(a[i] - b[i]), 360.0f);
        d = std::min(d, 360.0f - d);
        if (d > tol) return ::testing::AssertionFailure() << Text(a) << " vs " << Text(b) << " at " << i;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace mathtest
