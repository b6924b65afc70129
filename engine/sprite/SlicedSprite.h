// A nine-sliced sprite: drawn at its own dimensions in pixels, its borders (from the collection)
// kept while the middle stretches. It does not pass through the plain sprite's creation hook.
#pragma once

#include "engine/sprite/BaseSprite.h"

namespace eng {

class SlicedSprite : public BaseSprite {
  public:
    SlicedSprite() = default;
    SlicedSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name)
        : BaseSprite(std::move(collection), name) {}
    SlicedSprite(const std::string& collectionName, const std::string& name)
        : BaseSprite(collectionName, name) {}

    // The image's size until set.
    Vector2 dimensions() const { return m_HasDimensions ? m_Dimensions : BaseSprite::DrawnSize(); }
    void set_dimensions(const Vector2& d) {
        m_Dimensions = Vector2(Mathf::Max(0.0f, d.x), Mathf::Max(0.0f, d.y));
        m_HasDimensions = true;
    }
    bool borderOnly() const { return m_BorderOnly; }
    void set_borderOnly(bool on) { m_BorderOnly = on; }

  protected:
    Vector2 DrawnSize() const override { return dimensions(); }

  private:
    Vector2 m_Dimensions;
    bool m_HasDimensions = false;
    bool m_BorderOnly = false;
};

}  // namespace eng
