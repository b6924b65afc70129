// The cast-point marker the player aims with. Every frame it looks a short way ahead for land, the
// farther the cast the farther it looks, so that the cast's scatter never pushes a lure onto a shore.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"

namespace tarn {

class CastPoint : public eng::Behaviour {
  public:
    static constexpr std::array<float, 5> CastingRange{0, 10, 20, 30, 1000};
    static constexpr std::array<float, 4> RayDist{2, 2.25f, 2.5f, 3};
    // The marker's ray starts this far behind it and below it.
    static constexpr float RayBack = 0.25f, RayDown = 0.15f;

    // "Ground" and "AquaticGround" unless the scene sets others.
    int mLayerMask = 0;

    // The latest frame's ray hit land.
    bool IsHitRay() const { return mIsHitRay; }
    // The ray's length for a cast distance: 0 outside 0 to 1000.
    static float RayLength(float castPointDist);

    void Awake() override;
    void Update() override;

  private:
    bool mIsHitRay = false;
};

}  // namespace tarn
