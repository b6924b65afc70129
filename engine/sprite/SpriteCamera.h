// The 2D kit's camera: screens are laid out at its native (design) resolution and drawn at its
// target (render) resolution, which follows the screen unless set. Its view is orthographic and
// centred on the camera's position. By default one world unit is one pixel of the target
// resolution, so layouts grow to larger screens through the game's own scaling components (they
// multiply design positions by target ÷ native); the stretch mode shows the native resolution
// across the whole screen instead.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class SpriteCamera : public Behaviour {
  public:
    enum class ScalingMode { PixelPerfect, StretchToNative };

    Vector2 nativeResolution() const { return m_Native; }
    void set_nativeResolution(const Vector2& r) { m_Native = r; }
    Vector2 targetResolution() const {
        return m_HasTarget ? m_Target : Vector2(float(Screen::width()), float(Screen::height()));
    }
    void set_targetResolution(const Vector2& r) {
        m_Target = r;
        m_HasTarget = true;
    }
    // Back to following the screen.
    void ClearTargetResolution() { m_HasTarget = false; }
    // target ÷ native, per axis.
    Vector2 resolutionScale() const;

    ScalingMode scalingMode() const { return m_Mode; }
    void set_scalingMode(ScalingMode m) { m_Mode = m; }

    // The world size the view shows.
    Vector2 viewSize() const;
    // Screen pixels (from the lower-left corner) to the camera's world plane; z is the camera's z
    // plus the point's z.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The same in viewport units (0..1 across the screen).
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;

    // The first camera of the loaded scenes, for sprite buttons without a view camera.
    static SpriteCamera* Main();

  private:
    Vector2 m_Native = Vector2(960, 540);
    Vector2 m_Target;
    bool m_HasTarget = false;
    ScalingMode m_Mode = ScalingMode::PixelPerfect;
};

}  // namespace eng
