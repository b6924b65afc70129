// Fits a 2D sprite to the screen once at creation: its position per axis by the app scale, its
// sprite (and the sprites of the subtree members that carry the component) uniformly by the smaller
// ratio, so the art keeps its shape. A member under a scaled ancestor is left to that ancestor.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/BaseSprite.h"

namespace tarn {

class AutoScaleSprite : public eng::Behaviour {
  public:
    void Awake() override { Scaling(false); }

    virtual void Scaling(bool isReset);
    virtual void SetChildScale(eng::Transform* child, const eng::Vector2& scale, float min_scale);

    const eng::Vector2& Scale() const { return mScale; }
    bool IsScaling() const { return mIsScaling; }

  protected:
    // The steps both variants share, given how the own sprite is found and stretched.
    void ScaleSelf(bool isReset, bool clippedToo, bool ancestorScales, bool stretchOwnSprite);
    // The uniform subtree step; the child's sprite may be clipped when clippedToo.
    void ScaleChild(eng::Transform* child, const eng::Vector2& scale, float min_scale, bool clippedToo);

    eng::Ref<eng::BaseSprite> mSprite;
    bool mIsScaling = false;
    eng::Vector2 mScale = eng::Vector2(1, 1);
};

}  // namespace tarn
