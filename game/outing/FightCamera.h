// The above-water fight camera: it orbits the lure at a fixed height during the retrieve, turned
// by the camera pad, and keeps the underwater camera's orbit angle during a fight.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class FightCamera : public CameraBase {
  public:
    enum class Phase { Init = 0, Move };
    static constexpr float MoveDamping = 1.5f, TurnDamping = 3.0f;

    float m_CameraHeight = 2.0f;
    float m_Rotation = 0.0f;
    eng::Vector3 m_Offset;
    float m_Range = 2.0f;
    eng::Ref<eng::GameObject> m_Lure;

    // A rate in degrees per second.
    void AddRotation(float addRotation);
    void SetRotation(float rotation) { m_Rotation = rotation; }
    float GetRotation() const { return m_Rotation; }
    void ResetRotation(float rotation) override { m_Rotation = rotation; }
    void PhaseInit() override;
    void UpdateImmediately() override {}
    Phase GetPhase() const { return mPhase; }

    void LateUpdate() override;

  private:
    Phase mPhase = Phase::Init;
};

}  // namespace tarn
