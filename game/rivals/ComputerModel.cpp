/*
 * Turns the rival's state calls into flags on both animators and, for the casting and waiting
 * states, tells the lure as well. A cast moves from hold to throw when the animation reports its
 * end, which calls StateCastThrow. During the cast loop, each CastingChange swaps the front and
 * back flags after a second and counts the swings. Missing animators and a missing lure are
 * skipped.
 */
#include "game/rivals/ComputerModel.h"

#include "game/rivals/NPCBassLure.h"

namespace tarn {

namespace {
// In the order of NPCDirection, whose value is the index here.
const char* const kDirectionFlags[] = {"FlgRitriaveF",  "FlgRitriaveL",  "FlgRitriaveR",
                                       "FlgRitriaveFU", "FlgRitriaveLU", "FlgRitriaveRU"};
}

NPCBassLure* ComputerModel::Lure() const {
    return _BassLure.Get();
}

void ComputerModel::setAnimator(eng::Animator* face, eng::Animator* body) {
    mAnimator[size_t(AnimatorType::Face)] = face;
    mAnimator[size_t(AnimatorType::Body)] = body;
}

void ComputerModel::SetBool(const char* name, bool value) {
    for (auto& ref : mAnimator)
        if (eng::Animator* a = ref.Get()) a->SetBool(name, value);
}

void ComputerModel::startAnimation(const std::string& name) {
    for (auto& ref : mAnimator)
        if (eng::Animator* a = ref.Get()) a->Play(name, -1, 0.0f);
}

void ComputerModel::testMotion() {
    for (const char* p : {"IsCast", "IsCastThrow", "IsStandRitriave", "FlgRitriaveF"}) SetBool(p, false);
}

void ComputerModel::StateCastThrow() {
    SetBool("IsCastThrow", true);
    if (NPCBassLure* lure = Lure()) lure->StartCastThrow();
}

void ComputerModel::StateWaitRitriave() {
    SetBool("IsStandRitriave", true);
}

void ComputerModel::StateRitriave() {
    SetBool("IsRitriave", true);
}

// Clearing all six flags first leaves at most one set. LeftUp is 4 and sets FlgRitriaveLU; a value
// outside 0 to 5 leaves them all clear.
void ComputerModel::RitriaveDirection(NPCDirection direction) {
    for (const char* flag : kDirectionFlags) SetBool(flag, false);
    SetMotionSpeed(1.0f);
    if (mChangeWait) StopCoroutine(mChangeWait);
    mChangeWait = StartCoroutine(AnimationChangeWait());
    const int d = int(direction);
    if (d >= 0 && d < 6) SetBool(kDirectionFlags[d], true);
}

eng::Coroutine ComputerModel::AnimationChangeWait() {
    co_await eng::WaitForSeconds{0.8f};
}

void ComputerModel::SetMotionSpeed(float speed) {
    for (auto& ref : mAnimator)
        if (eng::Animator* a = ref.Get()) a->set_speed(speed);
}

void ComputerModel::StateWait(bool force) {
    for (const char* p : {"IsCast", "IsCastLoop", "IsCastFront", "IsCastBack", "IsCastThrow", "IsRitriave"})
        SetBool(p, false);
    // Plays the sitting state directly instead of leaving the change to the flags cleared above.
    if (force) startAnimation("boat_sitting");
    if (NPCBassLure* lure = Lure()) lure->Reset();
}

// With both swing flags down, the first CastingChange goes to the front.
void ComputerModel::StateCastLoop() {
    SetBool("IsCastLoop", true);
    SetBool("IsCastFront", false);
    SetBool("IsCastBack", false);
    mCastLoopCount = 0;
    if (NPCBassLure* lure = Lure()) lure->StartCastLoop();
}

void ComputerModel::StateCastHold() {
    SetBool("IsCast", true);
    if (NPCBassLure* lure = Lure()) lure->StartCastHold();
}

void ComputerModel::AnimationCastingChage() {
    StartCoroutine(CastingChange());
}

// The flag is read before the wait, so the swap is relative to the moment of the call. From a
// fresh loop the first call sets front, the second sets back and raises the count to 1: one count
// takes two calls. Only the body is asked, and without one the result is front each time and
// nothing is counted.
eng::Coroutine ComputerModel::CastingChange() {
    eng::Animator* body = GetAnimator(AnimatorType::Body);
    const bool front = body ? body->GetBool("IsCastFront") : false;
    co_await eng::WaitForSeconds{1.0f};
    SetBool("IsCastFront", !front);
    SetBool("IsCastBack", front);
    if (front) ++mCastLoopCount;
}

}  // namespace tarn
