// A 2D vector: screen and canvas positions, stick axes, texture offsets. y is up.
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

// Holds two floats by value and does its arithmetic in inline functions, nearly all of which
// return a new vector. Normalize, Set, the compound operators and the writable index change the
// vector in place. Equality, stepping and length clamping compare squared lengths and take a
// square root only when a direction is needed. SmoothDamp is defined with the Vector3 functions:
// it lifts its arguments to z = 0, runs the 3D form and drops z again.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Index 0 is x, 1 is y.
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    // Stays constexpr because it needs no square root, which lets operator== be constexpr too.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector too short to have a direction (magnitude <= 1e-5) normalises to zero, never to NaN.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // Component-wise, as the 2D kit scales sizes.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Neither component of b may be zero if the result is to be finite, for instance when dividing
    // by a size.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // Equal when closer than 1e-5: positions that went through a little arithmetic still compare equal.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    // Equality with a tolerance is not transitive: x values 0, 0.8e-5 and 1.6e-5 are equal
    // pairwise as neighbours, but the two ends differ. A vector holding NaN is unequal even to
    // itself.
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0..1 extrapolates: from (2, 0) to (6, 0), t = 1.5 gives (8, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sqr = d.sqrMagnitude();
        // The zero test keeps the division below away from a zero length. The sign test is needed
        // because squaring would make a step of -2 look like one of 2.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From (0, 0) to (3, 4) with a step of 2, 25 > 4, so the result is (1.2, 1.6). A negative
        // step moves away from the target.
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) {
        // Both atan2 arguments grow with the product of the lengths, so neither vector needs
        // normalising: (1, 0) and (0, 2) give atan2(2, 0), 90 degrees.
        return std::atan2(std::fabs(from.x * to.y - from.y * to.x), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Positive when to lies counter-clockwise of from.
    static float SignedAngle(Vector2 from, Vector2 to) {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // normal must be unit length. (1, -1) against (0, 1) has dot -1 and becomes (1, 1); a
        // normal of (0, 2) would give (1, 7).
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sqr = v.sqrMagnitude();
        // (6, 8) with maxLength 5 has 100 > 25 and becomes (3, 4). A zero vector never passes the
        // test, so it is never divided by its length.
        return sqr > maxLength * maxLength ? v / std::sqrt(sqr) * maxLength : v;
    }
    // Vector form of Mathf::SmoothDamp.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

}  // namespace eng
