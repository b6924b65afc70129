// The view that follows the lure through the cast: from the casting view it glides to the lure's
// top, waits there until the lure is 3 m away and then chases it, without turning.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class CastingMoveCamera : public CameraBase {
  public:
    enum class Phase { Wait = 0, Init, Alignment, Move };
    static constexpr float AlignmentSpeed = 2.0f, MoveSpeed = 10.0f, MoveDist = 3.0f;
    static constexpr float AlignedDistance = 0.1f;

    eng::Ref<eng::Transform> m_LureTop, m_CastingCamera, m_LureTranslate;

    void PhaseInit() override {
        isPursuit = false;
        mPhase = Phase::Init;
    }
    void Start() override;
    void LateUpdate() override;
    Phase GetPhase() const { return mPhase; }
    bool IsPursuit() const { return isPursuit; }

  private:
    bool isPursuit = false;
    Phase mPhase = Phase::Init;
};

}  // namespace tarn
