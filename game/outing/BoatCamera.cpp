/*
 * Holds a smoothed rig pose apart from the camera's own transform and derives the view from it.
 * Start and SetRig place the rig at once, while FollowTarget eases it toward the target in the
 * late step. Each of these paths ends in PlaceView, the one place that writes the transform, so a
 * change to the rig shows only after that call.
 */
#include "game/outing/BoatCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/GameManager.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

// Returns false and leaves yaw untouched when the mode has no start heading or the tutorial table
// is absent; the rig then keeps the rotation it has.
bool BoatCamera::StartYaw(float& yaw) {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case GameManager::GameStatusNum::FreeFishing:
            yaw = gm->GetFreeFishingInfo().initRotation.y;
            return true;
        case GameManager::GameStatusNum::Tournament:
            yaw = gm->TournamentInitRotation.y;
            return true;
        case GameManager::GameStatusNum::Tutorial:
            if (const TutorialInitTbl* tbl = gm->TutorialInit()) {
                yaw = tbl->getTutorialInit().InitPlayerAnzleY;
                return true;
            }
            return false;
        default:
            return false;
    }
}

void BoatCamera::Start() {
    if (StageCameraManager* cameras = StageCameraManager::Find()) cameras->RegisterBoatCamera(this);
    float yaw = 0.0f;
    eng::Transform* target = m_Target.Get();
    if (target) mRigPosition = target->position();
    if (StartYaw(yaw)) mRigRotation = eng::Quaternion::Euler(0.0f, yaw, 0.0f);
    // Seeds the spin measurement. If it held 0 while the target faced 180, a first step of 1/60 s
    // would read 10800 degrees a second and choke the turning.
    if (target) m_LastFlatAngle = target->eulerAngles().y;
    PlaceView();
}

void BoatCamera::SetRig(eng::Vector3 position, eng::Quaternion rotation) {
    mRigPosition = position;
    mRigRotation = rotation;
    PlaceView();
}

void BoatCamera::UpdateImmediately() {
    if (eng::Transform* target = m_Target.Get()) {
        const eng::Vector3 f = target->forward();
        // Height is dropped from the heading so the rig lands level, even if the target is pitched
        // at that moment.
        SetRig(target->position(), eng::Quaternion::LookRotation({f.x, 0.0f, f.z}));
    }
}

void BoatCamera::LateUpdate() {
    FollowTarget(eng::Time::deltaTime());
}

void BoatCamera::FollowTarget(float deltaTime) {
    eng::Transform* target = m_Target.Get();
    // The step length divides the spin below, so a zero step must not get that far.
    if (deltaTime <= 0.0f || !target) return;
    eng::Vector3 forward = target->forward();
    eng::Vector3 up = target->up();
    if (!m_FollowVelocity) {
        const float heading = std::atan2(forward.x, forward.z) * eng::Mathf::Rad2Deg;
        if (m_SpinTurnLimit > 0.0f) {
            const float spin = std::fabs(eng::Mathf::DeltaAngle(m_LastFlatAngle, heading)) / deltaTime;
            // With a limit of 90, a spin of 78.75 degrees a second halves the turning and 90 stops
            // it. The shorter time below makes the loss quick and the recovery slow.
            const float desired = eng::Mathf::InverseLerp(m_SpinTurnLimit, m_SpinTurnLimit * 0.75f, spin);
            const float time = desired < m_CurrentTurnAmount ? 0.1f : 1.0f;
            m_CurrentTurnAmount =
                eng::Mathf::SmoothDamp(m_CurrentTurnAmount, desired, m_TurnSpeedVelocityChange, time,
                                       eng::Mathf::Infinity, deltaTime);
        } else {
            m_CurrentTurnAmount = 1.0f;
        }
        m_LastFlatAngle = heading;
    } else {
        // Without a body of the boat's there is no velocity to follow: the heading is the bow's.
        up = eng::Vector3::up();
        m_CurrentTurnAmount = eng::Mathf::SmoothDamp(m_CurrentTurnAmount, 1.0f, m_TurnSpeedVelocityChange,
                                                     m_SmoothTurnTime, eng::Mathf::Infinity, deltaTime);
    }
    // Closes a share of the gap each step, so the rig trails a moving target and settles when it
    // stops.
    mRigPosition = eng::Vector3::Lerp(mRigPosition, target->position(), m_MoveSpeed * deltaTime);
    if (!m_FollowTilt) {
        forward.y = 0.0f;
        // A vertical target has no level heading, so the rig's present one is used.
        if (forward.sqrMagnitude() < 1e-8f) forward = mRigRotation * eng::Vector3::forward();
    }
    // Built before m_RollUp is updated, so the roll seen here is the one from the previous step.
    const eng::Quaternion look = eng::Quaternion::LookRotation(forward, m_RollUp);
    m_RollUp =
        m_RollSpeed > 0.0f ? eng::Vector3::Slerp(m_RollUp, up, m_RollSpeed * deltaTime) : eng::Vector3::up();
    if (m_IgnoredRotationXZ) {
        m_RollUp.x = 0.0f;
        m_RollUp.z = 0.0f;
    }
    mRigRotation = eng::Quaternion::Slerp(mRigRotation, look, m_TurnSpeed * m_CurrentTurnAmount * deltaTime);
    PlaceView();
}

void BoatCamera::PlaceView() {
    // The offset is turned with the rig, so the camera keeps its place relative to the rig's
    // heading.
    transform()->set_position(mRigPosition + mRigRotation * m_ViewOffset);
    // The half turn makes the camera look along the rig's -z, the side on which Boat has its bow.
    transform()->set_rotation(mRigRotation * eng::Quaternion::Euler(m_ViewPitch, 180.0f, 0.0f));
}

}  // namespace tarn
