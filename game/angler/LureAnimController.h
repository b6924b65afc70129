// The equipped lure model's animation driver. For now the calls of the bite; the motions and their
// appeal come with the angler code.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class LureAnimController : public eng::Behaviour {
  public:
    static constexpr int MotionWait = 0;
    static constexpr int MotionPosing = 6;

    virtual void AnimatorEnabled(bool isEnabled) { mAnimatorEnabled = isEnabled; }
    virtual void Play(int motionIndex) { mCurrnetMotionIndex = motionIndex; }
    virtual void TimerReset() {}
    int CurrnetMotionIndex() const { return mCurrnetMotionIndex; }
    bool IsAnimatorEnabled() const { return mAnimatorEnabled; }

  private:
    bool mAnimatorEnabled = false;
    int mCurrnetMotionIndex = 0;
};

}  // namespace tarn
