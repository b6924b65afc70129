// The companion window beside the boat camera: a rig that trails its target and looks at it from
// behind, underwater; an obstacle behind the target pulls the view in front of it, and with nothing
// behind it slides back out to 28 m.
#pragma once

#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/outing/PivotBasedCamera.h"

namespace tarn {

class AnotherWindowCamera : public PivotBasedCamera {
  public:
    static constexpr eng::Vector3 TopViewRotation{11.5f, 180.0f, 0.0f};
    static constexpr eng::Vector3 BottomViewRotation{25.0f, 180.0f, 0.0f};
    static constexpr float DefaultOffsetAxisZ = -28.0f;
    static constexpr float RayDistance = 33.0f;
    static constexpr float ObstacleOffset = 5.0f;
    static constexpr float OffsetSubValueDefault = 5.0f, OffsetSubValueStart = 100.0f;
    static constexpr float OffsetSubValueStartTime = 0.5f;

    float m_MoveSpeed = 3.0f;
    float m_TurnSpeed = 1.0f, m_RollSpeed = 0.2f;
    bool m_FollowVelocity = false, m_FollowTilt = true;
    float m_SpinTurnLimit = 90.0f, m_TargetVelocityLowerLimit = 4.0f, m_SmoothTurnTime = 0.2f;
    bool m_IgnoredRotationXZ = false;
    eng::Ref<eng::Transform> m_CameraPos;
    eng::Vector3 m_UnderwaterViewPos{0.0f, -1.1f, -3.5f};
    int mask = -1;
    float OffsetSubValue = OffsetSubValueDefault;  // metres per second

    float DepthOffset() const { return m_UnderwaterViewPos.z; }

    void FollowTarget(float deltaTime) override;
    void Update() override;

  protected:
    void StartStep() override;

  private:
    void InvokeOffsetSubValueSetting() { OffsetSubValue = OffsetSubValueDefault; }
    void TurnTracking(float deltaTime);

    float m_LastFlatAngle = 0.0f;
    float m_CurrentTurnAmount = 1.0f;
    float m_TurnSpeedVelocityChange = 0.0f;
    eng::Vector3 m_RollUp = eng::Vector3::up();

    TARN_METHODS(AnotherWindowCamera, InvokeOffsetSubValueSetting);
};

}  // namespace tarn
