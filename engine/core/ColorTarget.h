// Something with a colour that tweens and fades can change: a renderer's material, a sprite, a
// canvas image or text. Colour tweens find it among the components of their object.
#pragma once

#include "engine/math/Color.h"

namespace eng {

class IColorTarget {
  public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace eng
