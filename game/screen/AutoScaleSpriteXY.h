// Fits a 2D sprite to the screen once at creation, stretched per axis by the interface camera's
// scale (the sprite and its qualifying subtree), or, when m_ChangeFlagXY is off, by the app scale
// with a choice of the smaller, the larger or the per-axis ratio for its position.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class AutoScaleSpriteXY : public eng::Behaviour {
  public:
    enum class ScalingMode { UseMin = 0, UseMax = 1, Default = 2 };

    // Editor values.
    bool m_ChangeFlagXY = true;
    ScalingMode scalingMode = ScalingMode::Default;

    void Awake() override;

    void Scaling(bool isReset);
    void ScalingXY();
    const eng::Vector2& Scale() const { return mScale; }
    bool IsScaling() const { return mIsScaling; }
    void IsScaling(bool value) { mIsScaling = value; }

  private:
    // Visits the subtree below `parent` for ScalingXY.
    static void ScaleChildrenXY(eng::Transform* parent, const eng::Vector2& u);
    static void ScaleChildUniform(eng::Transform* child, float m);

    eng::Ref<eng::Sprite> mSprite;
    bool mIsScaling = false;
    eng::Vector2 mScale = eng::Vector2(1, 1);
};

}  // namespace tarn
