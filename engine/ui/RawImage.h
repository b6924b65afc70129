// A canvas image showing a whole texture (by name) or the part of it given by a uv rectangle.
#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

class RawImage : public Graphic {
  public:
    RawImage() : Graphic(true) {}

    const std::string& texture() const { return m_Texture; }
    void set_texture(const std::string& name) { m_Texture = name; }
    Rect uvRect() const { return m_UV; }
    void set_uvRect(const Rect& r) { m_UV = r; }

  private:
    std::string m_Texture;
    Rect m_UV = Rect(0, 0, 1, 1);
};

}  // namespace eng::ui
