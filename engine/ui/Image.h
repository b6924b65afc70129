// A canvas image: a sprite of the 2D kit's collections, drawn by name, tinted, and for filled
// images shown up to a fraction (a gauge).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace eng::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Image() : Graphic(true) {}

    const std::string& sprite() const { return m_Sprite; }
    void set_sprite(const std::string& name) { m_Sprite = name; }
    Type type() const { return m_Type; }
    void set_type(Type t) { m_Type = t; }
    bool preserveAspect() const { return m_PreserveAspect; }
    void set_preserveAspect(bool on) { m_PreserveAspect = on; }
    // Held within 0..1.
    float fillAmount() const { return m_Fill; }
    void set_fillAmount(float f) { m_Fill = Mathf::Clamp01(f); }

  private:
    std::string m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    float m_Fill = 1;
};

}  // namespace eng::ui
