// A sprite that shows only a rectangle of its image, given as fractions from the lower-left corner.
// It does not pass through the plain sprite's creation hook.
#pragma once

#include "engine/sprite/BaseSprite.h"

namespace eng {

class ClippedSprite : public BaseSprite {
  public:
    ClippedSprite() = default;
    ClippedSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name)
        : BaseSprite(std::move(collection), name) {}
    ClippedSprite(const std::string& collectionName, const std::string& name)
        : BaseSprite(collectionName, name) {}

    Rect clipRect() const { return m_Clip; }
    // Held within the image (0..1 on each axis).
    void set_clipRect(const Rect& r) {
        const float x0 = Mathf::Clamp01(r.xMin()), y0 = Mathf::Clamp01(r.yMin());
        const float x1 = Mathf::Clamp(r.xMax(), x0, 1.0f), y1 = Mathf::Clamp(r.yMax(), y0, 1.0f);
        m_Clip = Rect::MinMaxRect(x0, y0, x1, y1);
    }

  protected:
    Rect VisibleFraction() const override { return m_Clip; }

  private:
    Rect m_Clip = Rect(0, 0, 1, 1);
};

}  // namespace eng
