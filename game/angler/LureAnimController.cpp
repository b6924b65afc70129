/*
 * Switches the lure's motions in two stages: the animator's flags change at once, while the button
 * unlock and the switch to rest follow through delayed calls. Those calls read the motion that is
 * current when they run, so a later change wins over an earlier one. The rest motion also gates
 * the periodic appeal, which is timed here and passed to the fish manager. The LureAction that is
 * unlocked and queried sits on the player manager's lure holder and is looked up on each use.
 */
#include "game/angler/LureAnimController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/angler/LureMovement.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

namespace {
LureAction* MachineOf(PlayerManager* pm) {
    eng::GameObject* holder = pm ? pm->SummaryLure() : nullptr;
    return holder ? holder->GetComponent<LureAction>() : nullptr;
}
}  // namespace

// For example, lure type 2 with motion 1, twitch, gives 5.
float LureAnimController::MotionAppeal(int lureType, int motion) {
    if (lureType < 0 || lureType >= LureNum || motion < 0 || motion >= MotionNum) return 0.0f;
    return LureActionAddAppealPoint[lureType][motion];
}

void LureAnimController::Awake() {
    m_Animator = GetComponent<eng::Animator>();
}

bool LureAnimController::IsAnimatorEnabled() const {
    if (eng::Animator* animator = m_Animator.Get()) return animator->enabled();
    return mAnimatorEnabled;
}

// The switch is remembered even without an animator, so IsAnimatorEnabled still answers with the
// last request.
void LureAnimController::AnimatorEnabled(bool isEnabled) {
    mAnimatorEnabled = isEnabled;
    if (eng::Animator* animator = m_Animator.Get()) animator->set_enabled(isEnabled);
}

void LureAnimController::setMotionSpeed(float speed) {
    mSpeed = speed;
    if (eng::Animator* animator = m_Animator.Get()) animator->set_speed(speed);
}

float LureAnimController::MotionSpeed() const {
    if (eng::Animator* animator = m_Animator.Get()) return animator->speed();
    return mSpeed;
}

// Clears every motion flag before setting one, so two motions are never requested together. The
// index must already be in range.
void LureAnimController::SetOnlyBool(int motion) {
    eng::Animator* animator = m_Animator.Get();
    if (!animator || !animator->runtimeAnimatorController()) return;
    for (const char* name : MotionName) animator->SetBool(name, false);
    animator->SetBool(MotionName[size_t(motion)], true);
}

void LureAnimController::changeMotion(MotionFlag motionIndex, eng::Transform* lureTrans) {
    // An index outside the table falls back to the wait motion, which keeps the name lookups in
    // bounds.
    const int m = int(motionIndex) >= 0 && int(motionIndex) < MotionNum ? int(motionIndex) : MotionWait;
    AnimatorEnabled(true);
    mDelayTime = 0.0f;
    currentMotionIndex = MotionFlag(m);
    mPauseAndRitriaveTimeCounter = 0.0f;
    if (lureTrans) lureTrans->set_localRotation(eng::Quaternion::identity());
    SetOnlyBool(m);
    // Invoke finds its target by name, so both methods must stay listed in TARN_METHODS under
    // these names.
    Invoke("SetMovementMotionName", 0.5f);
    Invoke("RestStep", 0.25f);
}

// Unlike changeMotion, this leaves mDelayTime and the model's rotation alone and hands the motion
// name to LureMovement at once.
void LureAnimController::Play(int motionIndex) {
    const int m = motionIndex >= 0 && motionIndex < MotionNum ? motionIndex : MotionWait;
    mPauseAndRitriaveTimeCounter = 0.0f;
    currentMotionIndex = MotionFlag(m);
    eng::Animator* animator = m_Animator.Get();
    if (animator && animator->runtimeAnimatorController()) {
        for (const char* name : MotionName) animator->SetBool(name, false);
        animator->Play(MotionName[size_t(m)], 0, 0.0f);
        animator->SetBool(MotionName[size_t(m)], true);
    }
    SetMovementMotionName();
    Invoke("RestStep", 0.25f);
}

void LureAnimController::SetMovementMotionName() {
    if (LureMovement* movement = GetComponent<LureMovement>())
        movement->mMotionName = MotionName[size_t(currentMotionIndex)];
}

void LureAnimController::RestStep() {
    FishManager* fm = FishManager::Find();
    // During a fight the buttons stay locked and the animator stays on.
    if (fm && fm->IsFighting()) return;
    PlayerManager* pm = PlayerManager::Find();
    if (LureAction* machine = MachineOf(pm)) machine->setIsActionButtonLock(false);
    // Any motion releases the buttons, but only wait ends the action state and stops the animator.
    if (currentMotionIndex != MotionFlag::wait) return;
    if (pm && pm->CurrentEquipLure()) pm->getLureStateInfo().IsAction = false;
    AnimatorEnabled(false);
}

// Adds the frame time itself, so it must be polled once per frame while an action plays.
bool LureAnimController::isEndAnimation() {
    mDelayTime += eng::Time::deltaTime();
    if (mDelayTime < 0.15f) return false;
    eng::Animator* animator = m_Animator.Get();
    if (!animator) return false;
    const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (!info.valid || info.IsName("reeling_start") || info.IsName("reeling")) return false;
    // A normalized time of 1 is one full play of the clip. Past 1.5 the end no longer counts, so a
    // poll that comes too late gets false.
    if (info.normalizedTime < 1.0f || info.normalizedTime > 1.5f) return false;
    mDelayTime = 0.0f;
    return true;
}

void LureAnimController::Update() {
    if (currentMotionIndex != MotionFlag::wait) return;
    PlayerManager* pm = PlayerManager::Find();
    LureAction* machine = MachineOf(pm);
    if (!machine) return;
    const LureAction::BassLureState s = machine->getBassLureState();
    if (s != LureAction::BassLureState::InputButtonWait && s != LureAction::BassLureState::InputButtonMove &&
        s != LureAction::BassLureState::DepthDivingWait)
        return;
    Player* player = pm->Player();
    const int lure = player ? player->CurrentEquipBassLure : -1;
    if (lure < 0 || lure >= LureNum) return;
    // The toggle sets the pace and ReelIn the amount: lure type 0 with both on adds 3 points about
    // once a second.
    const bool toggle = machine->getIsReelInButton();
    const float interval = toggle ? RitriaveAppealEffectTimerOccurring : PauseAppealEffectTimeOccurring;
    if (mPauseAndRitriaveTimeCounter >= interval) {
        FishManager* fm = FishManager::Find();
        // A resting fall lure uses its own table, and only until it has hit the ground.
        if (Tarn3Define::IsFallLure[lure] && !toggle && !pm->getLureStateInfo().IsAction) {
            if (!machine->getIsUnderGroundHit() && fm) fm->addAppealPoint(FallAddAppealPoint[lure]);
        } else if (fm) {
            fm->addAppealPoint(player->ReelIn ? RitriaveAddAppealPoint[lure]
                                              : MotionAppeal(lure, int(currentMotionIndex)));
        }
        mPauseAndRitriaveTimeCounter = 0.0f;
    }
    // Reached only in the accepted states, so the timer pauses in the others and resumes where it
    // stopped.
    mPauseAndRitriaveTimeCounter += eng::Time::deltaTime();
}

}  // namespace tarn
