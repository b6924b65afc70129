// The view behind the standing angler while aiming: placed in the angler's yaw frame every late step.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class CastingCamera : public CameraBase {
  public:
    enum class Phase { Init = 0, Move };
    static constexpr eng::Vector3 CastingCameraPosition{0.4f, 1.76f, -1.75f};

    eng::Ref<eng::GameObject> m_Player;  // the angler; the registered one when unset
    float m_LookAtOffset = 0.0f;         // degrees added to the angler's yaw

    eng::Camera* getCamera() const { return GetComponent<eng::Camera>(); }
    void PhaseInit() override;
    void Start() override;
    void LateUpdate() override;
    Phase GetPhase() const { return mPhase; }

  private:
    Phase mPhase = Phase::Init;
};

}  // namespace tarn
