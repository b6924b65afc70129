/*
 * Drives the angler's animators through the cast and the retrieve: the state methods set or clear
 * the same flags on the face and the body, and an empty slot is skipped. Start fills both slots
 * and has to run before the state methods have any effect. The clip event at the end of the hold
 * comes back in here and moves the animation and the player's phase on to the throw. IKCtrl works
 * on its own and holds the right hand to an object while it is active.
 */
#include "game/angler/PlayerModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/debug/DebugManager.h"

namespace tarn {

void PlayerModel::Start() {
    // A player set beforehand is kept; otherwise the search begins at the parent and goes upwards.
    if (!mPlayer) {
        eng::Transform* parent = transform()->parent();
        mPlayer = parent ? parent->gameObject()->GetComponentInParent<Player>() : nullptr;
        if (!mPlayer) eng::Log::Error(gameObject()->name() + ": Parent is not found");
    }
    // The face animator is read once, here, so the face must already be on the angler for slot 0
    // to be filled.
    if (PlayerManager::IsCreateAlive()) m_Animator[0] = PlayerManager::Instance()->FaceAnimator();
    m_Animator[1] = GetComponent<eng::Animator>();
    if (!_BassLure) eng::Log::Error(gameObject()->name() + ": BassLure is not found");
}

void PlayerModel::SetBoth(const char* flag, bool value) {
    for (const auto& animator : m_Animator)
        if (eng::Animator* a = animator.Get()) a->SetBool(flag, value);
}

// Leaves IsStandRitriave and the direction flags as they are. With isForcePlay the sitting motion
// is played directly instead of waiting for a flag to lead there.
void PlayerModel::StateWait(bool isForcePlay) {
    for (const char* flag :
         {"IsCast", "IsCastLoop", "IsCastFront", "IsCastBack", "IsCastThrow", "IsRitriave"})
        SetBoth(flag, false);
    if (isForcePlay)
        for (const auto& animator : m_Animator)
            if (eng::Animator* a = animator.Get()) a->Play("boat_sitting");
}

void PlayerModel::StateCastThrow() {
    SetBoth("IsCastThrow", true);
}

void PlayerModel::StateWaitRitriave() {
    SetBoth("IsStandRitriave", true);
}

void PlayerModel::StateRitriave() {
    SetBoth("IsRitriave", true);
}

// Clears the six flags before setting one, so two directions are not on together. A number outside
// 0 to 5 leaves them all off.
void PlayerModel::RitriaveDirection(int direction) {
    for (const char* flag : DirectionFlags) SetBoth(flag, false);
    SetMotionSpeed(1.0f);
    // The running wait is stopped first, so a quick change of direction does not leave two waits
    // side by side.
    if (mChangeWait) StopCoroutine(mChangeWait);
    mChangeWait = StartCoroutine(AnimationChangeWait());
    if (direction >= 0 && direction < int(DirectionFlags.size()))
        SetBoth(DirectionFlags[size_t(direction)], true);
}

eng::Coroutine PlayerModel::AnimationChangeWait() {
    co_await eng::WaitForSeconds{0.8f};
}

void PlayerModel::testMotion() {
    for (const char* flag : {"IsCast", "IsCastThrow", "IsStandRitriave", "FlgRitriaveF"})
        SetBoth(flag, false);
}

void PlayerModel::SetMotionSpeed(float speed) {
    for (const auto& animator : m_Animator)
        if (eng::Animator* a = animator.Get()) a->set_speed(speed);
}

void PlayerModel::startAnimation(const std::string& animation) {
    for (const auto& animator : m_Animator)
        if (eng::Animator* a = animator.Get()) a->Play(animation);
}

void PlayerModel::StateCastHold() {
    SetBoth("IsCast", true);
}

void PlayerModel::StateCastLoop() {
    SetBoth("IsCastLoop", true);
    SetBoth("IsCastFront", false);
    SetBoth("IsCastBack", false);
    mCastLoopCount = 0;
}

// The hold can end by two routes, this clip event or the timer in Player::CastHoldStep; both set
// the CastThrow phase.
void PlayerModel::AnimatorReceiveCastHoldEnd() {
    StateCastThrow();
    if (Player* player = mPlayer.Get()) player->CurrentPhase = Player::Phase::CastThrow;
}

void IKCtrl::OnAnimatorIK(int) {
    eng::Animator* a = animator.Get();
    if (!a) return;
    // The weights are written before the inactive return, so switching ikActive off brings them to
    // 0 and lets go of the hand.
    const float weight = ikActive ? 1.0f : 0.0f;
    a->SetIKPositionWeight(eng::AvatarIKGoal::RightHand, weight);
    a->SetIKRotationWeight(eng::AvatarIKGoal::RightHand, weight);
    if (!ikActive) return;
    if (eng::GameObject* hand = rightHandObj.Get()) {
        a->SetIKPosition(eng::AvatarIKGoal::RightHand, hand->transform()->position());
        a->SetIKRotation(eng::AvatarIKGoal::RightHand, hand->transform()->rotation());
        DebugManager::DebugLog("IK");
    }
}

}  // namespace tarn
