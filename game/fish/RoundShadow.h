// The lure's shadow on the lake bottom: laid on the ground straight under the lure, turned to the
// ground's slope and the line of the cast, hidden over deep water and during a fight.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class MeshRenderer;
}

namespace tarn {

class RoundShadow : public eng::Behaviour {
  public:
    static constexpr float MaxGroundDistance = 2.0f;  // metres below the ray's start
    static constexpr float GroundLift = 0.02f;        // kept this far off the ground

    float raycastOffsetHeight = 0.0f;  // the ray starts this far above the lure
    eng::Ref<eng::MeshRenderer> mMeshRenderer;
    int mLayerMask = 0;

    void Start() override;
    void LateUpdate() override;

  private:
    void Show(bool on);
};

}  // namespace tarn
