// An endless blink: the sprite's alpha follows a triangle wave of the game time, 0 to 1 in
// 1/AlphaRate seconds and back, stopping with the time scale.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/BaseSprite.h"

namespace tarn {

class SpriteAlphaSet : public eng::Behaviour {
  public:
    // Editor values.
    eng::Ref<eng::BaseSprite> sprite;  // the object's own plain sprite replaces it when first enabled
    float AlphaRate = 1;

    void Start() override;
    void Update() override;
};

}  // namespace tarn
