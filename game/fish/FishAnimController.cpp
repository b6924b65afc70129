/*
 * Switches the fish's animator between motions, either by raising one bool parameter or by
 * starting a state directly. Both routes check the index first, so a bad one changes neither the
 * animator nor the remembered names. The getters ask the animator, while NowMotion and OldMotion
 * answer from the stored names, so the two can differ.
 */
#include "game/fish/FishAnimController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tarn {

void FishAnimController::Awake() {
    m_Animator = GetComponent<eng::Animator>();
}

bool FishAnimController::ValidIndex(int motionIndex) {
    if (motionIndex >= 0 && motionIndex < MotionNum) return true;
    eng::Log::Error(eng::Format("FishAnimController: no motion {0}", motionIndex));
    return false;
}

void FishAnimController::ClearBools() {
    if (eng::Animator* a = m_Animator.Get())
        for (const std::string& name : MotionName) a->SetBool(name, false);
}

void FishAnimController::changeMotion(int motionIndex) {
    if (!ValidIndex(motionIndex)) return;
    mOldMotion = mNowMotion;
    ClearBools();
    if (eng::Animator* a = m_Animator.Get()) a->SetBool(MotionName[motionIndex], true);
    mNowMotion = MotionName[motionIndex];
}

void FishAnimController::Play(int motionIndex) {
    if (!ValidIndex(motionIndex)) return;
    // Saved before mNowMotion is overwritten below; playing the same motion twice makes both names
    // equal.
    mOldMotion = mNowMotion;
    ClearBools();
    if (eng::Animator* a = m_Animator.Get()) a->Play(MotionName[motionIndex]);
    mNowMotion = MotionName[motionIndex];
}

bool FishAnimController::GetBool(const std::string& motionName) const {
    const eng::Animator* a = m_Animator.Get();
    return a && a->GetBool(motionName);
}

// The last set bool in table order wins, and no set bool gives an empty string. Play leaves the
// bools cleared, so a motion started that way shows in NowMotion but not here.
std::string FishAnimController::GetNowMotion() const {
    std::string now;
    for (const std::string& name : MotionName)
        if (GetBool(name)) now = name;
    return now;
}

bool FishAnimController::GetIsRampageMotion() const {
    return GetBool(MotionName[3]) || GetBool(MotionName[4]) || GetBool(MotionName[5]);
}

bool FishAnimController::isEndJumpAnimation() {
    // Time adds up only while this is called, so it is meant to be polled once per frame. With
    // frames of 0.2 s the third call, at 0.6, is the first to look at the animator.
    mDelayTime += eng::Time::deltaTime();
    if (mDelayTime <= JumpEndDelay) return false;
    const eng::Animator* a = m_Animator.Get();
    if (a && a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
        mDelayTime = 0.0f;
        return true;
    }
    return false;
}

float FishAnimController::GetSpeed() const {
    const eng::Animator* a = m_Animator.Get();
    return a ? a->speed() : -1.0f;
}

void FishAnimController::setAnimSpeed(float speed) {
    if (eng::Animator* a = m_Animator.Get()) a->set_speed(speed);
}

}  // namespace tarn
