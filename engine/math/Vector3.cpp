#include "engine/math/Vector3.h"

namespace eng {

namespace {

constexpr float kMinLength = 1e-5f;

// A unit vector at right angles to unit dir, used as the turning direction when the two ends of a turn are
// opposite: towards right for forward, so the turn goes about up like a yaw.
Vector3 AnyPerpendicular(Vector3 dir) {
    Vector3 p = Vector3::Cross(Vector3::up(), dir);
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(Vector3::right(), dir);
    return p.normalized();
}

// Unit from turned by angle radians in the plane it shares with unit to, towards to.
Vector3 TurnTowards(Vector3 from, Vector3 to, float angle) {
    Vector3 side = to - from * Vector3::Dot(from, to);
    side = side.sqrMagnitude() > 1e-12f ? side.normalized() : AnyPerpendicular(from);
    return from * std::cos(angle) + side * std::sin(angle);
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float ma = a.magnitude();
    const float mb = b.magnitude();
    if (ma <= kMinLength || mb <= kMinLength) return LerpUnclamped(a, b, t);
    const Vector3 da = a / ma;
    const Vector3 db = b / mb;
    const float angle = std::atan2(Cross(da, db).magnitude(), Dot(da, db));
    return TurnTowards(da, db, angle * t) * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float mc = current.magnitude();
    const float mt = target.magnitude();
    if (mc <= kMinLength || mt <= kMinLength) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dc = current / mc;
    const Vector3 dt = target / mt;
    const float angle = std::atan2(Cross(dc, dt).magnitude(), Dot(dc, dt));
    // A negative step turns away, but never past the opposite direction.
    const float remaining = Mathf::Clamp(angle - maxRadiansDelta, 0.0f, Mathf::PI);
    const float length = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
    return TurnTowards(dc, dt, angle - remaining) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A stopped clock would divide by zero in the overshoot guard of the scalar form; here it moves nothing.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // Never pass the real target.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero();
    }
    return output;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    Vector3 v(velocity);
    Vector3 out = Vector3::SmoothDamp(Vector3(current), Vector3(target), v, smoothTime, maxSpeed, deltaTime);
    velocity = Vector2(v);
    return Vector2(out);
}

}  // namespace eng
