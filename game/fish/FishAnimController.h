// The fish model's motions: the fish asks for motions by index, and this turns the index into the
// animator's bool parameters or states and remembers the current and previous motion.
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class FishAnimController : public eng::Behaviour {
  public:
    static constexpr int MotionNum = 12;
    // Indexed as Fish.MotionFlag; also the animator's bool parameters and states.
    static inline const std::array<std::string, MotionNum> MotionName = {
        "Swim00", "Swim02", "Swim03", "Abare00",  "Abare01",   "Abare02",
        "Jump00", "Jump01", "Jump02", "TurnLeft", "TurnRight", "Landing00"};
    // The jump-end test waits this long before it looks at the animator.
    static constexpr float JumpEndDelay = 0.5f;

    eng::Ref<eng::Animator> m_Animator;
    float mDelayTime = 0.0f;
    std::string mOldMotion;
    std::string mNowMotion;

    void Awake() override;

    void changeMotion(int motionIndex);
    void Play(int motionIndex);
    bool GetBool(const std::string& motionName) const;
    std::string GetNowMotion() const;
    bool GetIsRampageMotion() const;
    // True once the jump's state has played through: after the delay, a normalised time of at
    // least 1. There is no upper bound: a long frame that steps past 1.5 must still end the jump.
    bool isEndJumpAnimation();
    float GetSpeed() const;
    void setAnimSpeed(float speed);
    const std::string& NowMotion() const { return mNowMotion; }
    const std::string& OldMotion() const { return mOldMotion; }

    TARN_METHODS(FishAnimController, changeMotion, Play);

  private:
    void ClearBools();
    static bool ValidIndex(int motionIndex);
};

}  // namespace tarn
