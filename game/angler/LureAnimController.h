// The equipped lure model's animation driver: plays the lure's named motions through the animator's
// bool parameters, reports when an action motion has ended, switches the animator off while the lure
// rests, and gives off the lure's periodic appeal while it rests or is reeled.
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/angler/LureAction.h"

namespace tarn {

class LureAnimController : public eng::Behaviour {
  public:
    using MotionFlag = LureAction::MotionFlag;
    static constexpr int MotionWait = int(MotionFlag::wait);
    static constexpr int MotionPosing = int(MotionFlag::posing);
    static constexpr int MotionNum = LureAction::MotionNum;
    static constexpr int LureNum = BassLure::LureTypeNum;

    // The animator's parameter and state name of each motion, in enum order.
    static constexpr std::array<const char*, MotionNum> MotionName = {
        "wait",    "twitch",    "jerking", "dancing", "dogwalk",     "hopping", "posing",
        "reeling", "lift_fall", "search",  "wave",    "bottom_bump", "step",    "snake",
        "slalom",  "flash",     "jigging", "dive",    "tornado"};
    // Seconds between two periodic appeals while the reel-in toggle is on, and otherwise.
    static constexpr float RitriaveAppealEffectTimerOccurring = 1.0f;
    static constexpr float PauseAppealEffectTimeOccurring = 2.0f;
    // The appeal of each motion by lure type; the clips' events add it at their marked moments.
    // Columns: wait twitch jerking dancing dogwalk hopping posing reeling lift_fall search wave
    // bottom_bump step snake slalom flash jigging dive tornado.
    static constexpr float LureActionAddAppealPoint[LureNum][MotionNum] = {
        {0, 0, 7.5f, 0, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.7f, 0},
        {0, 0, 7.5f, 0, 4, 6.1f, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0},
        {0, 5, 10, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.15f, 0, 0},
        {0, 5, 10, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.15f, 0, 0},
        {0, 5, 10, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.15f, 0, 0},
        {0, 0, 0, 0, 0, 0, 2.5f, 2.5f, 3.5f, 6, 8, 0, 0, 0, 0, 0, 6.15f, 0, 8.05f},
        {0, 3, 10, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.15f, 0, 0},
        {0, 0, 0, 0, 0, 0, 2.5f, 2.5f, 3.5f, 0, 7.5f, 0, 0, 0, 0, 10, 0, 0, 8.05f},
        {0, 0, 0, 0, 0, 0, 1.5f, 1.5f, 3.5f, 0, 0, 4.5f, 8, 0, 0, 0, 0, 0, 8.05f},
        {0, 0, 0, 0, 0, 0, 2.5f, 2.5f, 3.5f, 0, 0, 4.5f, 0, 6, 0, 0, 0, 0, 8.05f}};
    static constexpr float RitriaveAddAppealPoint[LureNum] = {3, 3, 3, 3, 3, 0, 3, 0, 0, 0};
    static constexpr float FallAddAppealPoint[LureNum] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The motion appeal of a lure type and motion; 0 outside the table.
    static float MotionAppeal(int lureType, int motion);

    void Awake() override;
    // The periodic appeal.
    void Update() override;

    // Switches to a motion; with a lure object, its local rotation is reset.
    virtual void changeMotion(MotionFlag motionIndex, eng::Transform* lureTrans);
    // Plays a motion at once (the animator jumps to its state); does not switch the animator on.
    virtual void Play(int motionIndex);
    void Play(MotionFlag motionIndex) { Play(int(motionIndex)); }
    // True once, when an action motion has played to its end; never in the first 0.15 s.
    bool isEndAnimation();
    virtual void TimerReset() { mPauseAndRitriaveTimeCounter = 0.0f; }
    virtual void AnimatorEnabled(bool isEnabled);
    // Back at rest: the animator on, the wait motion at once and the appeal timers from zero (a
    // cancelled cast, a landing, a bite, a retried fight).
    void RestartWait() {
        AnimatorEnabled(true);
        Play(MotionWait);
        TimerReset();
    }
    void setMotionSpeed(float speed);
    int CurrnetMotionIndex() const { return int(currentMotionIndex); }
    bool IsAnimatorEnabled() const;
    float MotionSpeed() const;

    // The delayed halves of a motion change.
    void RestStep();
    void SetMovementMotionName();

    TARN_METHODS(LureAnimController, RestStep, SetMovementMotionName);

  private:
    void SetOnlyBool(int motion);

    eng::Ref<eng::Animator> m_Animator;
    MotionFlag currentMotionIndex = MotionFlag::wait;
    float mDelayTime = 0.0f;
    float mPauseAndRitriaveTimeCounter = 0.0f;
    // Without an animator (a bare model) the switch and speed are kept here.
    bool mAnimatorEnabled = false;
    float mSpeed = 1.0f;
};

}  // namespace tarn
