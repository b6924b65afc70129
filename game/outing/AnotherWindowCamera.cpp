/*
 * Eases the rig toward its target and separately slides the camera's local offset in and out.
 * FollowTarget moves and turns the rig itself, while Update casts a ray behind the target and
 * writes the offset and view angle to m_CameraPos. The two share only the target, so the offset
 * can jump without disturbing the rig's smoothing.
 */
#include "game/outing/AnotherWindowCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/angler/Player.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

// Replaces the base start step: the rig snaps onto a target it already has, and an empty one is
// left for Tick to find.
void AnotherWindowCamera::StartStep() {
    StageCameraManager::Instance()->RegisterAnotherWindowCamera(this);
    if (eng::Transform* target = m_Target.Get()) {
        transform()->set_position(target->position());
        transform()->set_localEulerAngles(target->localEulerAngles());
    }
    // Out to its distance fast on the first show, then easing.
    OffsetSubValue = OffsetSubValueStart;
    // Called by name, so the string must match the entry in TARN_METHODS. At 100 m/s the 24.5 m
    // from -3.5 to -28 take about a quarter second, well inside the half second allowed.
    Invoke("InvokeOffsetSubValueSetting", OffsetSubValueStartTime);
}

void AnotherWindowCamera::FollowTarget(float deltaTime) {
    eng::Transform* target = m_Target.Get();
    // A zero step would divide by zero in the spin measurement of TurnTracking.
    if (deltaTime <= 0.0f || !target) return;
    transform()->set_position(
        eng::Vector3::Lerp(transform()->position(), target->position(), m_MoveSpeed * deltaTime));
    TurnTracking(deltaTime);
}

void AnotherWindowCamera::TurnTracking(float deltaTime) {
    eng::Transform* target = m_Target.Get();
    eng::Transform* t = transform();
    eng::Vector3 forward = target->forward();
    const eng::Vector3 up = target->up();
    const eng::Rigidbody* body = targetRigidbody.Get();
    if (m_FollowVelocity && body && body->velocity().magnitude() > m_TargetVelocityLowerLimit) {
        forward = body->velocity().normalized();
        m_CurrentTurnAmount = eng::Mathf::SmoothDamp(m_CurrentTurnAmount, 1.0f, m_TurnSpeedVelocityChange,
                                                     m_SmoothTurnTime, eng::Mathf::Infinity, deltaTime);
    } else {
        const float angle = std::atan2(forward.x, forward.z) * eng::Mathf::Rad2Deg;
        if (m_SpinTurnLimit > 0.0f) {
            const float spin = std::fabs(eng::Mathf::DeltaAngle(m_LastFlatAngle, angle)) / deltaTime;
            // With the limit at 90, a spin of 67.5 degrees a second or less gives full turning,
            // 78.75 gives half and 90 gives none.
            const float desired = eng::Mathf::InverseLerp(m_SpinTurnLimit, m_SpinTurnLimit * 0.75f, spin);
            // Turning is given up quickly and regained slowly, so the view does not whip round
            // with a spinning target.
            const float smooth = m_CurrentTurnAmount > desired ? 0.1f : 1.0f;
            m_CurrentTurnAmount =
                eng::Mathf::SmoothDamp(m_CurrentTurnAmount, desired, m_TurnSpeedVelocityChange, smooth,
                                       eng::Mathf::Infinity, deltaTime);
        } else {
            m_CurrentTurnAmount = 1.0f;
        }
        m_LastFlatAngle = angle;
    }
    if (!m_FollowTilt) {
        forward.y = 0.0f;
        // A target looking straight up or down has no level heading left, so the rig keeps its
        // own.
        if (forward.sqrMagnitude() < 1e-10f) forward = t->forward();
    }
    m_RollUp =
        m_RollSpeed > 0.0f ? eng::Vector3::Slerp(m_RollUp, up, m_RollSpeed * deltaTime) : eng::Vector3::up();
    if (m_IgnoredRotationXZ) m_RollUp = {0.0f, m_RollUp.y, 0.0f};
    if (forward.sqrMagnitude() < 1e-10f) return;
    t->set_rotation(eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(forward, m_RollUp),
                                           m_TurnSpeed * m_CurrentTurnAmount * deltaTime));
}

void AnotherWindowCamera::Update() {
    eng::Transform* target = m_Target.Get();
    if (!target) return;
    const float dt = eng::Time::deltaTime();
    eng::Vector3 back = -target->forward();
    // Flattened so that the ray runs level whatever the target's pitch.
    back.y = 0.0f;
    eng::RaycastHit hit;
    if (back.sqrMagnitude() > 1e-10f &&
        eng::Physics::Raycast(target->position(), back.normalized(), hit, RayDistance, mask)) {
        // An obstacle behind the target: the view jumps in front of it.
        m_UnderwaterViewPos.z = ObstacleOffset - hit.distance;
    } else if (m_UnderwaterViewPos.z > DefaultOffsetAxisZ) {
        m_UnderwaterViewPos.z =
            eng::Mathf::Max(m_UnderwaterViewPos.z - OffsetSubValue * dt, DefaultOffsetAxisZ);
    }
    eng::Transform* pos = m_CameraPos.Get();
    if (!pos) return;
    pos->set_localPosition(m_UnderwaterViewPos);
    Player* player = CameraRig::Angler();
    if (!player) return;
    const int lure = player->CurrentEquipBassLure;
    // Lures 0 to 5 get the shallower view; every other number, negatives included, gets the
    // steeper one.
    pos->set_localEulerAngles(lure >= 0 && lure <= 5 ? TopViewRotation : BottomViewRotation);
}

}  // namespace tarn
