// Keeps a 2D sprite flush against one edge of the screen, every frame after the others have moved
// it, unless it already reaches beyond that edge. The interface camera maps one unit to one pixel
// with the origin in the middle of the screen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class FitWallUI : public eng::Behaviour {
  public:
    enum class Direction { Right = 0, Down = 1, Left = 2, Up = 3 };

    // Editor value.
    Direction fitDirect = Direction::Left;

    void Start() override;
    void LateUpdate() override;

  private:
    eng::Ref<eng::Sprite> mySprite;
};

}  // namespace tarn
