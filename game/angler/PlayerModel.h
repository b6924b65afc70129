// One of the angler's two models (fly rod, lure rod): it sets the animators' flags for each phase of
// the cast and the retrieve and takes the cast clips' animation events.
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class Player;

class PlayerModel : public eng::Behaviour {
  public:
    static constexpr int PlayerAnimator = 2;
    // The retrieve direction flags, by Player::Direction.
    static constexpr std::array<const char*, 6> DirectionFlags{
        "FlgRitriaveF", "FlgRitriaveL", "FlgRitriaveR", "FlgRitriaveFU", "FlgRitriaveLU", "FlgRitriaveRU"};

    int _RodType = 0;  // LureInfo::RodType: Fly 0, Lure 1
    eng::Ref<eng::GameObject> _BassLure;
    int _CastLoop = 3;
    // [0] the face animator, [1] the body's own.
    std::array<eng::Ref<eng::Animator>, PlayerAnimator> m_Animator;
    eng::Ref<Player> mPlayer;
    bool mAnimationReel = false;
    int mCastLoopCount = 0;

    int RodType() const { return _RodType; }
    eng::GameObject* Lure() const { return _BassLure.Get(); }

    void StateWait(bool isForcePlay);
    void StateCastThrow();
    void StateWaitRitriave();
    void StateRitriave();
    void WaitRitriaveDirection(int direction) { RitriaveDirection(direction); }
    void RitriaveDirection(int direction);
    void testMotion();
    void SetMotionSpeed(float speed);
    void startAnimation(const std::string& animation);
    void StateCastHold();
    void StateCastLoop();

    // The cast clips' events.
    void AnimatorReceiveLureMove() {}
    void AnimatorReceiveCastHoldEnd();
    void AnimatorReceiveCastThrowEnd() {}

    void Start() override;

  private:
    void SetBoth(const char* flag, bool value);
    eng::Coroutine AnimationChangeWait();
    // The 0.8 s wait the direction change restarts.
    eng::CoroutineId mChangeWait = 0;

    TARN_METHODS(PlayerModel, AnimatorReceiveLureMove, AnimatorReceiveCastHoldEnd,
                 AnimatorReceiveCastThrowEnd, StateCastHold, StateCastLoop, AnimationChangeWait);
};

// Pins the right hand to the rod.
class IKCtrl : public eng::Behaviour, public eng::IAnimatorIK {
  public:
    eng::Ref<eng::Animator> animator;
    bool ikActive = false;
    eng::Ref<eng::GameObject> rightHandObj;

    void Start() override { animator = GetComponent<eng::Animator>(); }
    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace tarn
