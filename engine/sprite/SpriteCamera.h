// The 2D kit's camera: screens are laid out at its native (design) resolution and drawn at its
// target (render) resolution, which follows the screen unless set.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"

namespace eng {

class SpriteCamera : public Behaviour {
  public:
    Vector2 nativeResolution() const { return m_Native; }
    void set_nativeResolution(const Vector2& r) { m_Native = r; }
    Vector2 targetResolution() const {
        return m_HasTarget ? m_Target : Vector2(float(Screen::width()), float(Screen::height()));
    }
    void set_targetResolution(const Vector2& r) {
        m_Target = r;
        m_HasTarget = true;
    }

  private:
    Vector2 m_Native = Vector2(960, 540);
    Vector2 m_Target;
    bool m_HasTarget = false;
};

}  // namespace eng
