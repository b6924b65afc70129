// The lure's state machine on the lure holder. For now what the fish call: the lure's type, the
// action it runs and the switch to following a hooked fish; the states come with the angler code.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/angler/BassLure.h"

namespace tarn {

class LureAction : public eng::Behaviour {
  public:
    enum class BassLureState { InputButtonWait = 0, FishingInit };

    int BassLureType() const { return mBassLureType; }
    void BassLureType(int type) { mBassLureType = type; }
    BassLure::ActionType getCurrentLureAction() const { return mCurrentAction; }
    void setCurrentLureAction(BassLure::ActionType action) { mCurrentAction = action; }
    BassLureState LureState() const { return mLureState; }
    // Stand-ins for the state machine's start at splash-down and its reset at a cast cancel.
    virtual void startLureAction() { ++mStartCount; }
    virtual void resetLureAction() { mLureState = BassLureState::InputButtonWait; }
    int StartCount() const { return mStartCount; }

    // The lure follows the hooked fish.
    virtual void fishingLureAction() { mLureState = BassLureState::FishingInit; }
    virtual void setLureStateInputWait() { mLureState = BassLureState::InputButtonWait; }
    // The reel button's winding of the lure, switched off when the fish is lost.
    virtual void setIsReelInButton(bool on) { mIsReelInButton = on; }
    bool IsReelInButton() const { return mIsReelInButton; }

  private:
    int mBassLureType = 2;
    BassLure::ActionType mCurrentAction = BassLure::ActionType::None;
    BassLureState mLureState = BassLureState::InputButtonWait;
    bool mIsReelInButton = false;
    int mStartCount = 0;
};

}  // namespace tarn
