// A rotation as a unit quaternion, in the game's left-handed frame (x right, y up, z forward), angles in
// degrees. A positive angle about an axis turns clockwise when seen looking along the axis: yaw about up
// takes forward to right, pitch about right takes forward down, roll about forward takes right up.
// Euler angles apply z first, then x, then y (yaw outermost) and read back each in [0, 360).
#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace eng {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The default is the identity rotation, so an unset rotation never collapses vectors to zero.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Composition: (a * b) * v == a * (b * v), so b is applied first.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    // Rotates v (q is taken as unit).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u(q.x, q.y, q.z);
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // The same rotation within float noise. q and -q are the same rotation but do not compare equal here,
    // as the game's comparisons were written against that rule; Angle treats them as equal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Rotation by z degrees about forward, then x about right, then y about up.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Degrees, each in [0, 360). Pitch comes back in [0, 90] or [270, 360); at straight up or down (where
    // yaw and roll turn about the same axis) roll reads 0 and yaw carries the whole turn.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // angle degrees about axis (which need not be unit); a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in degrees, 0..360; the axis is unit, right for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // The rotation whose forward is forward and whose up lies as near to up as it can. A zero forward
    // gives the identity; a forward along up keeps the turn that takes forward there most directly.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // The shortest rotation taking direction from to direction to; opposite directions turn 180 degrees
    // about up (or right when they lie along up).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation with the given axes as its right, up and forward (taken as orthonormal).
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    static constexpr Quaternion Inverse(Quaternion q) {
        const float sqr = Dot(q, q);
        return sqr > 0.0f ? Quaternion(-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr) : identity();
    }
    // The angle in degrees (0..180) of the turn between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Interpolations go the short way round; t is clamped to 0..1 except in SlerpUnclamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Unit length; a quaternion too short to normalise becomes the identity.
    static Quaternion Normalize(Quaternion q) {
        const float m = std::sqrt(Dot(q, q));
        return m > 1e-5f ? Quaternion(q.x / m, q.y / m, q.z / m, q.w / m) : identity();
    }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
};

}  // namespace eng
