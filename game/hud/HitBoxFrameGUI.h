// Places the four corner marks of the reeling area of the underwater fight view, wider with the
// professional rod.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class HitBoxFrameGUI : public eng::Behaviour {
  public:
    static constexpr int ProfessionalRodItem = 6;
    std::array<eng::Ref<eng::Sprite>, 4> mFightFrame;

    // Corner i's local x and y for a native resolution and rod.
    static eng::Vector2 Corner(int i, float nativeWidth, float nativeHeight, bool professionalRod);

    void OnEnable() override { Place(); }
    void Update() override { Place(); }

  private:
    void Place();
};

}  // namespace tarn
