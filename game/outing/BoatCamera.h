// The stage camera that follows the boat while the player drives: a rig that moves toward the boat
// with a lag, turns to its heading at a rate that falls away while the boat spins fast, and rolls
// its up vector toward the boat's. The view sits in the rig astern of the boat, looking over the bow.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class BoatCamera : public CameraBase {
  public:
    float m_MoveSpeed = 3.0f;
    float m_TurnSpeed = 1.0f;
    float m_RollSpeed = 0.2f;
    bool m_FollowVelocity = false;  // needs a body of the boat's, which the boat does not have
    bool m_FollowTilt = true;
    float m_SpinTurnLimit = 90.0f;
    float m_TargetVelocityLowerLimit = 4.0f;
    float m_SmoothTurnTime = 0.2f;
    bool m_IgnoredRotationXZ = false;

    // The boat, and where the view sits in the rig: astern (the boat's +z) and above, looking down
    // toward the bow.
    eng::Ref<eng::Transform> m_Target;
    eng::Vector3 m_ViewOffset{0.0f, 3.2f, 8.0f};
    float m_ViewPitch = 8.0f;

    // The rig's pose, which the view follows.
    eng::Vector3 RigPosition() const { return mRigPosition; }
    eng::Quaternion RigRotation() const { return mRigRotation; }
    void SetRig(eng::Vector3 position, eng::Quaternion rotation);
    float CurrentTurnAmount() const { return m_CurrentTurnAmount; }
    eng::Vector3 RollUp() const { return m_RollUp; }

    void FollowTarget(float deltaTime);
    // The rig's yaw as the boat's at the start of the mode.
    static bool StartYaw(float& yaw);

    void Start() override;
    void LateUpdate() override;
    void UpdateImmediately() override;

  private:
    void PlaceView();

    eng::Vector3 mRigPosition;
    eng::Quaternion mRigRotation = eng::Quaternion::identity();
    float m_LastFlatAngle = 0.0f;
    float m_CurrentTurnAmount = 1.0f;
    float m_TurnSpeedVelocityChange = 0.0f;
    eng::Vector3 m_RollUp = eng::Vector3::up();
};

}  // namespace tarn
