// A drawn canvas element (text, image, raw image): a colour with alpha and whether it catches
// touches. A graphic that catches touches claims them from the sprite buttons and the 3D world.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ColorTarget.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

class Graphic : public Behaviour, public IColorTarget {
  public:
    Color color() const { return m_Color; }
    void set_color(const Color& c) { m_Color = c; }
    Color GetColor() const override { return m_Color; }
    void SetColor(const Color& c) override { m_Color = c; }

    bool raycastTarget() const { return m_RaycastTarget; }
    void set_raycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }

    void Awake() override { RectTransform::Of(gameObject()); }

  protected:
    explicit Graphic(bool raycastTarget) : m_RaycastTarget(raycastTarget) {}

  private:
    Color m_Color = Color::white();
    bool m_RaycastTarget;
};

}  // namespace eng::ui
