// The stretching variant of AutoScaleSprite: its own sprite grows per axis with the app scale (a
// backdrop that must fill the screen), while its subtree is still scaled uniformly. Only plain
// sprites take part.
#pragma once

#include "game/screen/AutoScaleSprite.h"

namespace tarn {

class AutoScaleSpriteEnlarge : public AutoScaleSprite {
  public:
    void Scaling(bool isReset) override;
    void SetChildScale(eng::Transform* child, const eng::Vector2& scale, float min_scale) override;
};

}  // namespace tarn
