// The fight camera's sibling at lure height: the same orbit with its height taken from the lure.
// No step of the outing selects it; it runs only while shown.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class FightPlayerCamera : public CameraBase {
  public:
    enum class Phase { Init = 0, Move };

    float m_CameraHeight = 2.0f;  // above the lure
    float m_Rotation = 0.0f;
    eng::Vector3 m_Offset;
    float m_Range = 2.0f;
    eng::Ref<eng::GameObject> m_Lure;
    float mDamping = 2.5f;

    void PhaseInit() override { mPhase = Phase::Init; }
    void Start() override;
    void LateUpdate() override;

  private:
    Phase mPhase = Phase::Init;
};

}  // namespace tarn
