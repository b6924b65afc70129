#include "engine/math/Quaternion.h"

namespace eng {

namespace {

// Degrees wrapped into [0, 360); a value a hair below 0 must not round up to 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The product qy * qx * qz written out with half angles.
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // With half angles p, h, r of pitch, yaw and roll (pitch in [-90, 90]), the product qy * qx * qz gives
    //   w + x = A cos(h - r),  y - z = A sin(h - r),  A = cos p + sin p
    //   w - x = B cos(h + r),  y + z = B sin(h + r),  B = cos p - sin p
    // so every angle comes from an atan2 and none from an asin, which loses precision near the poles.
    const float m = std::sqrt(Dot(*this, *this));
    if (!(m > 1e-5f)) return Vector3::zero();
    const float qx = x / m, qy = y / m, qz = z / m, qw = w / m;
    const float a1 = qw + qx, b1 = qy - qz;
    const float a2 = qw - qx, b2 = qy + qz;
    const float A = std::hypot(a1, b1);
    const float B = std::hypot(a2, b2);
    const float pitch = 2.0f * std::atan2(A, B) - Mathf::PI * 0.5f;
    // At straight down (B = 0) only h - r is defined, at straight up (A = 0) only h + r; roll is then 0.
    // Below this size the other combination changes the rotation by less than 0.003 degrees.
    constexpr float kPole = 1e-5f;
    float yaw, roll;
    if (B < kPole) {
        yaw = 2.0f * std::atan2(b1, a1);
        roll = 0.0f;
    } else if (A < kPole) {
        yaw = 2.0f * std::atan2(b2, a2);
        roll = 0.0f;
    } else {
        const float sum = std::atan2(b2, a2);
        const float diff = std::atan2(b1, a1);
        yaw = sum + diff;
        roll = sum - diff;
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    const float h = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Vector3 v(x, y, z);
    const float len = v.magnitude();
    angle = 2.0f * std::atan2(len, w) * Mathf::Rad2Deg;
    axis = len > 1e-7f ? v / len : Vector3::right();
}

Quaternion Quaternion::FromAxes(Vector3 r, Vector3 u, Vector3 f) {
    // Rotation matrix with columns right, up, forward: m[row][col].
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards.normalized(), f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::up(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::right(), a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: the cross product as axis times sin, 1 + cos as twice cos of the half angle.
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The turn from a to b, measured by atan2 so small angles keep their precision.
    const Quaternion r = Quaternion(-a.x, -a.y, -a.z, a.w) * b;
    return 2.0f * std::atan2(Vector3(r.x, r.y, r.z).magnitude(), std::fabs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = Negated(b);
        d = -d;
    }
    // Nearly the same rotation: the arc is straight enough for a normalised lerp.
    if (d > 0.9995f) return Normalize(Sum(a, Scaled(Sum(b, Negated(a)), t)));
    const float theta = std::acos(Mathf::Min(d, 1.0f));
    const float s = std::sin(theta);
    return Normalize(Sum(Scaled(a, std::sin((1.0f - t) * theta) / s), Scaled(b, std::sin(t * theta) / s)));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = Negated(b);
    return Normalize(Sum(a, Scaled(Sum(b, Negated(a)), t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace eng
