// A 4D vector: homogeneous points, matrix columns and shader parameters.
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// Does the same value arithmetic as the smaller vectors over four components, with w treated as an
// ordinary number. Lengths, dot products, interpolation and comparison all include w, and no
// function here gives it a homogeneous meaning. Code that uses the type for points must therefore
// set w and divide by it itself. The implicit conversions let smaller vectors be passed where a
// Vector4 is expected, and the other way round.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // With w = 0 a matrix's translation column adds nothing, as suits a direction; a point that
    // should be translated needs the four-argument form with w = 1.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // Implicit, w = 0 (and z = 0 from a Vector2); back to the smaller vectors drops the extra components.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // No perspective divide takes place: (2, 4, 6, 2) becomes (2, 4, 6), so divide by w first
    // where (1, 2, 3) is wanted.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 0 is x, 1 y, 2 z, 3 w.
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        // Each branch is a float member, so the whole expression is a reference and v[3] = 1
        // writes w.
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    // w counts towards the length: (3, 4, 0, 1) gives 26, not 25, and normalising scales w along
    // with the rest.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector too short to have a direction (magnitude <= 1e-5) normalises to zero, never to NaN.
    Vector4 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : zero();
    }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    // The 1e-5 tolerance covers w as well, so a point and a direction with the same x, y and z are
    // unequal.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 d = target - current;
        float sqr = d.sqrMagnitude();
        // Arrival returns target itself, so repeated steps end exactly on it without rounding
        // drift or overshoot.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    static constexpr Vector4 Project(Vector4 a, Vector4 b) {
        float sqr = Dot(b, b);
        // Dividing by b's squared length means b need not be unit: a = (3, 4, 0, 0) on b = (2, 0,
        // 0, 0) gives 6 / 4 = 1.5 times b, which is (3, 0, 0, 0). The cutoff avoids dividing by
        // zero.
        return sqr < 1e-15f ? zero() : b * (Dot(a, b) / sqr);
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        // Unlike Vector2, this type has no * between two vectors, so component-wise products go
        // through here.
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        // Chosen per component, so the result may equal neither input; Min and Max together give
        // the corners of a bounding box.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

}  // namespace eng
