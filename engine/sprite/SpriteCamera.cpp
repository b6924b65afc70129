/*
 * Converts points between screen pixels, viewport units and world units for an unrotated view
 * centred on the camera. Both directions use viewSize, so they stay inverses as long as the view
 * has no zero axis.
 */
#include "engine/sprite/SpriteCamera.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {
Vector2 ScreenSize() {
    // At least one pixel per axis, so the viewport division never divides by zero.
    return Vector2(float(Mathf::Max(1, Screen::width())), float(Mathf::Max(1, Screen::height())));
}
float SafeDivide(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}
}  // namespace

Vector2 SpriteCamera::resolutionScale() const {
    const Vector2 t = targetResolution();
    return Vector2(SafeDivide(t.x, m_Native.x), SafeDivide(t.y, m_Native.y));
}

Vector2 SpriteCamera::viewSize() const {
    return m_Mode == ScalingMode::StretchToNative ? m_Native : targetResolution();
}

Vector3 SpriteCamera::ScreenToViewportPoint(const Vector3& screen) const {
    const Vector2 s = ScreenSize();
    return Vector3(screen.x / s.x, screen.y / s.y, screen.z);
}

Vector3 SpriteCamera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 v = ScreenToViewportPoint(screen);
    const Vector2 view = viewSize();
    const Vector3 c = transform()->position();
    // With the camera at the origin, a 960x540 view and a 1920x1080 screen, pixel (1440, 540) is
    // viewport (0.75, 0.5) and lands on world (240, 0).
    return Vector3(c.x + (v.x - 0.5f) * view.x, c.y + (v.y - 0.5f) * view.y, c.z + screen.z);
}

Vector3 SpriteCamera::WorldToScreenPoint(const Vector3& world) const {
    const Vector2 view = viewSize();
    const Vector2 s = ScreenSize();
    const Vector3 c = transform()->position();
    // A zero view axis gives 0.5, the middle of the screen.
    const float vx = SafeDivide(world.x - c.x, view.x) + 0.5f;
    const float vy = SafeDivide(world.y - c.y, view.y) + 0.5f;
    return Vector3(vx * s.x, vy * s.y, world.z - c.z);
}

SpriteCamera* SpriteCamera::Main() {
    return FindObjectOfType<SpriteCamera>();
}

}  // namespace eng
