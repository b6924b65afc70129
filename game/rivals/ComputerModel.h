// Drives a rival's face and body animation from the rival's behaviour; either controller may be
// missing (a model without a face still plays its body).
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class NPCBassLure;

// The rival's behaviour calls the State methods, and the AnimatorReceive methods take the
// animation's own events.
class ComputerModel : public eng::Behaviour {
  public:
    // The values index mAnimator, so they must stay below AnimatorMax.
    enum class AnimatorType { Face = 0, Body = 1 };
    static constexpr int AnimatorMax = 2;
    // The order is shared with the flag names in the source file; a new direction needs its flag
    // at the same place and a wider range check in RitriaveDirection.
    enum class NPCDirection { Front = 0, Left, Right, FrontUp, LeftUp, RightUp };

    int _RodType = 0;
    // May be unset; the state methods check Lure() before each use.
    eng::Ref<NPCBassLure> _BassLure;
    int RodType() const { return _RodType; }
    NPCBassLure* Lure() const;

    void setAnimator(eng::Animator* face, eng::Animator* body);
    // Null when that part has no animator.
    eng::Animator* GetAnimator(AnimatorType type) const { return mAnimator[size_t(type)].Get(); }
    void startAnimation(const std::string& name);
    void testMotion();
    void StateCastThrow();
    void StateWaitRitriave();
    void StateRitriave();
    void RitriaveDirection(NPCDirection direction);
    void WaitRitriaveDirection(NPCDirection direction) { RitriaveDirection(direction); }
    void SetMotionSpeed(float speed);
    void StateWait(bool force);
    void StateCastLoop();
    void StateCastHold();
    void AnimationCastingChage();
    void AnimatorReceiveCastHoldEnd() { StateCastThrow(); }
    void AnimatorReceiveLureMove() {}
    void AnimatorReceiveCastThrowEnd() {}
    // Swings from front to back since the last StateCastLoop, which sets it to zero.
    int CastLoopCount() const { return mCastLoopCount; }

  private:
    void SetBool(const char* name, bool value);
    eng::Coroutine AnimationChangeWait();
    eng::Coroutine CastingChange();

    std::array<eng::Ref<eng::Animator>, AnimatorMax> mAnimator;
    int mCastLoopCount = 0;
    // The wait started by the latest direction change, stopped before the next one starts; 0 until
    // the first.
    eng::CoroutineId mChangeWait = 0;

    TARN_METHODS(ComputerModel, AnimatorReceiveCastHoldEnd, AnimatorReceiveLureMove,
                 AnimatorReceiveCastThrowEnd);
};

}  // namespace tarn
