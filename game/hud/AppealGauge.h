// The appeal the lure has gathered, as a row of segments from yellow to red. While shown it is also
// what makes the appeal fade: it lowers the angler's appeal every frame.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class AppealGauge : public eng::Behaviour {
  public:
    static constexpr float MaxAppealPoint = 20.0f, MinAppealPoint = 0.0f, SubAppealPoint = 4.0f;
    static const std::array<eng::Color, 5> mColorType;
    static const eng::Color mDefaultColor;

    std::vector<eng::Ref<eng::Sprite>> m_ColorBarSprite;

    // The colour of segment i of n for appeal a.
    static eng::Color SegmentColor(int i, int n, float a);
    // The appeal after one frame's fade.
    static float Decay(float a, float dt);

    void Update() override;
};

}  // namespace tarn
