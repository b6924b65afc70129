/*
 * Turns the movement that animation clips give the lure's root bone into movement of the lure
 * itself, by adding it to the cast position and placing the summary lure there. Ordinary lures
 * take the bone's offset once, when a motion ends; fall lures take it frame by frame and also test
 * for the ground below. The spinner bait additionally tips over while it rests on the ground and
 * straightens when it moves again. These two phases share mAddRotationZ and mSpinnerBaitDamping,
 * which carry the tilt from one to the other.
 */
#include "game/angler/LureMovement.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/angler/BassLure.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/PlayerManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"

namespace tarn {

namespace {
constexpr const char* kWait = "wait";

PlayerManager* Anglers() {
    return PlayerManager::Find();
}
bool Fighting() {
    // IsCreateAlive is asked first, so Instance is not called when there is no fish manager.
    return FishManager::IsCreateAlive() && FishManager::Instance()->IsFighting();
}
}  // namespace

void LureMovement::Awake() {
    eng::Transform* t = transform();
    if (eng::Transform* spinner = t->Find("null")) {
        mSpinnerBaitNull = spinner->gameObject();
        // A Root under the "null" child is preferred; a Root directly below the model is used only
        // when that one is not found.
        if (eng::Transform* root = spinner->Find("Root")) mRootObject = root->gameObject();
    }
    if (!mRootObject)
        if (eng::Transform* root = t->Find("Root")) mRootObject = root->gameObject();
    mAnimator = GetComponent<eng::Animator>();
}

int LureMovement::EquippedLure() const {
    PlayerManager* pm = Anglers();
    const Player* player = pm ? pm->Player() : nullptr;
    return player ? player->CurrentEquipBassLure : mLureType;
}

void LureMovement::LineDistDrawDelayOff() {
    PlayerManager* pm = Anglers();
    if (Player* player = pm ? pm->Player() : nullptr) player->IsLineDistDrawDelay = false;
}

void LureMovement::LateUpdate() {
    eng::GameObject* root = mRootObject.Get();
    // RootMotion and FallLureFollow use mRootObject without a test of their own and rely on this
    // return.
    if (!root) return;
    PlayerManager* pm = Anglers();
    const Player* player = pm ? pm->Player() : nullptr;
    const bool moving = pm && (pm->getLureStateInfo().IsAction || (player && player->ReelIn));
    const float dt = eng::Time::deltaTime();
    const int lure = EquippedLure();
    const bool fall = lure >= 0 && lure < BassLure::LureTypeNum && Tarn3Define::IsFallLure[lure];

    // Must run before FallLureFollow, which sets the bone's local position to zero; RootMotion
    // would then record a z of 0.
    RootMotion();
    if (lure == SpinnerBait) SpinnerStraighten(moving, dt);
    if (fall) FallLureFollow(moving, dt);
    // Comes last so that, at the cast point, the upright pose wins over any tilt written earlier
    // in this frame.
    if (lure == SpinnerBait && player && player->CurrentPhase == Player::Phase::CastPoint)
        if (eng::GameObject* spinner = mSpinnerBaitNull.Get()) {
            spinner->transform()->set_localEulerAngles({});
            damping = 0.0f;
            mAddRotationZ = 0.0f;
        }
}

// Works across frames: while the named motion plays, the bone's latest z is remembered and
// isMovementAdd is set; the first frame in which it no longer plays applies that z and clears the
// flag, so the offset is added once only.
void LureMovement::RootMotion() {
    if (mMotionName == kWait) return;
    eng::Animator* animator = mAnimator.Get();
    const bool playing = animator && animator->GetCurrentAnimatorStateInfo(0).IsName(mMotionName);
    eng::Transform* root = mRootObject->transform();
    if (playing) {
        isMovementAdd = true;
        preLocalPositionZ = root->localPosition().z;
        return;
    }
    if (!isMovementAdd) return;
    // The motion has just ended: the lure stays where its bone took it, once.
    PlayerManager* pm = Anglers();
    Player* player = pm ? pm->Player() : nullptr;
    if (player) player->IsLineDistDrawDelay = true;
    const int lure = EquippedLure();
    const bool fall = lure >= 0 && lure < BassLure::LureTypeNum && Tarn3Define::IsFallLure[lure];
    // Fall lures are left out because FallLureFollow has already carried them during the motion;
    // adding the z here would count it twice.
    if (pm && !fall) {
        CastingInfo& cast = pm->CastingInfo();
        cast.lurePos += transform()->forward() * preLocalPositionZ;
        if (eng::GameObject* holder = pm->SummaryLure()) holder->transform()->set_position(cast.lurePos);
        pm->LureMoveAfterPosCalcFlag = true;
    }
    isMovementAdd = false;
    // The callback is named by a string, so it must be renamed together with the method. It clears
    // the IsLineDistDrawDelay flag set above.
    Invoke("LineDistDrawDelayOff", 0.05f);
}

void LureMovement::SpinnerStraighten(bool moving, float dt) {
    eng::GameObject* spinner = mSpinnerBaitNull.Get();
    if (!moving || !spinner) return;
    // The blend factor starts at 0 after SpinnerSettle and grows by 0.8 per second, reaching 1
    // after 1.25 seconds, so the bait rights itself gently at first.
    mAddRotationZ = eng::Mathf::Lerp(mAddRotationZ, 0.0f, mSpinnerBaitDamping);
    eng::Vector3 target;
    if (mAddRotationZ != 0.0f) {
        // Angles are blended as plain numbers. A negative tilt reads as, say, 300 degrees, so it
        // aims at 359.99 and turns the short 60 degrees up; aiming at 0 would swing it 300 degrees
        // the other way.
        target.z = mAddRotationZ > 0.0f ? 0.0f : 359.99f;
        mSpinnerBaitDamping = std::min(mSpinnerBaitDamping + 0.8f * dt, 1.0f);
    }
    eng::Transform* t = spinner->transform();
    t->set_localEulerAngles(eng::Vector3::Lerp(t->localEulerAngles(), target, mSpinnerBaitDamping));
}

void LureMovement::FallLureFollow(bool moving, float dt) {
    eng::Transform* root = mRootObject->transform();
    const eng::Vector3 delta = root->localPosition() - mPreRubberJigPos;
    mPreRubberJigPos = root->localPosition();
    mLayerMask = GroundMask;

    PlayerManager* pm = Anglers();
    eng::GameObject* holder = pm ? pm->SummaryLure() : nullptr;
    mIsUnderGround = false;
    if (holder) {
        const float length = moving ? Tarn3Define::ActionRayHitDirection : Tarn3Define::RayHitDirection;
        // The cast begins RaiseBeforeTest above the holder and looks down, further or less far
        // depending on whether the lure is moving. SpinnerSettle later reads the ground normal
        // from sphereHit.
        const eng::Vector3 from = holder->transform()->position() + eng::Vector3(0.0f, RaiseBeforeTest, 0.0f);
        mIsUnderGround =
            eng::Physics::SphereCast(from, radius, eng::Vector3::down(), sphereHit, length, mLayerMask);
    }
    // Only a bone that moves back along its z carries the lure: the fall lures' clips pull them home.
    if (delta.z < 0.0f && !Fighting() && pm && holder) {
        eng::Transform* h = holder->transform();
        CastingInfo& cast = pm->CastingInfo();
        // The bone's delta is in local axes, so each component is applied along the holder's
        // matching axis. lurePos is changed first and then copied to the holder, which keeps the
        // two equal.
        cast.lurePos += h->right() * delta.x;
        cast.lurePos += h->up() * delta.y;
        cast.lurePos += h->forward() * delta.z;
        h->set_position(cast.lurePos);
    }
    // The animator writes the bone anew each frame, so the delta stays measured from its last pose.
    root->set_localPosition({});
    if (!mIsUnderGround) return;
    LureAnimController* anim = GetComponent<LureAnimController>();
    const int motion = anim ? anim->CurrnetMotionIndex() : LureAnimController::MotionWait;
    eng::GameObject* spinner = mSpinnerBaitNull.Get();
    // The frame that finds the posing lure on the ground switches it to waiting and records the
    // bait's pose. Later waiting frames blend from that record, so it must be taken before
    // SpinnerSettle runs.
    if (motion == LureAnimController::MotionPosing) {
        if (anim) anim->Play(LureAnimController::MotionWait);
        if (EquippedLure() == SpinnerBait && spinner) {
            eng::Transform* s = spinner->transform();
            mLureRotation = s->rotation();
            baitForward = s->forward();
            baitRight = s->right();
            baitUp = s->up();
            damping = 0.0f;
            targetRotation = eng::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        }
    } else if (motion == LureAnimController::MotionWait && !(pm && pm->getLureStateInfo().IsAction) &&
               EquippedLure() == SpinnerBait && spinner) {
        SpinnerSettle(dt);
    }
}

void LureMovement::SpinnerSettle(float dt) {
    PlayerManager* pm = Anglers();
    eng::GameObject* holder = pm ? pm->SummaryLure() : nullptr;
    const Player* player = pm ? pm->Player() : nullptr;
    if (!holder || !player) return;
    eng::Transform* s = mSpinnerBaitNull->transform();
    const eng::Vector3 n = sphereHit.normal;
    const eng::Vector3 d = holder->transform()->position() - player->transform()->position();
    // Gives a horizontal direction across the line from angler to lure. On flat ground with the
    // lure 5 ahead along z, the normal (0, 1, 0) crossed with (0, 1, 5) is (5, 0, 0).
    eng::Vector3 side = eng::Vector3::Cross(n, {d.x, n.y, d.z});
    side.y = 0.0f;
    targetRotation = eng::Quaternion::FromToRotation(eng::Vector3::up(), n) *
                     eng::Quaternion::FromToRotation(eng::Vector3::right(), side);
    // The blend runs from the recorded mLureRotation, not from last frame's result, so it advances
    // evenly and reaches the target after 2 seconds.
    damping += 0.5f * dt;
    s->set_rotation(eng::Quaternion::Lerp(mLureRotation, targetRotation, damping));
    eng::Vector3 local = s->localEulerAngles();
    local.y = 0.0f;
    s->set_localEulerAngles(local);
    const eng::Vector3 back = -side;
    const float a = eng::Vector3::Angle(baitUp, side);
    const float b = eng::Vector3::Angle(baitUp, back);
    // The two angles add up to 180, so they tell which side the bait's recorded up axis leans to.
    // At 120 against 60 the tilt grows by 90 degrees per second up to 90; otherwise it falls
    // towards -90.
    mAddRotationZ =
        a > b ? std::min(mAddRotationZ + 90.0f * dt, 90.0f) : std::max(mAddRotationZ - 90.0f * dt, -90.0f);
    local = s->localEulerAngles();
    // The whole tilt can be added each frame without piling up, because set_rotation above has
    // just rewritten the pose.
    local.z += mAddRotationZ;
    s->set_localEulerAngles(local);
    mAddRotationX = s->localRotation().x;
    // Makes SpinnerStraighten start its blend from 0 when the lure next moves.
    mSpinnerBaitDamping = 0.0f;
}

}  // namespace tarn
