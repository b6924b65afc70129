// The fishing scene's screen manager. For now the retrieve-panel flag that the way back to the menu
// clears, and the panel switches of the bite; the panels come with the HUD code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class InGameGUIManager : public Singleton<InGameGUIManager> {
  public:
    bool RetrieveGUIDrawFlag() const { return mRetrieveGUIDrawFlag; }
    void RetrieveGUIDrawFlag(bool draw) { mRetrieveGUIDrawFlag = draw; }

    // Opens the fight panel, closing the others.
    virtual void ChangeFightGUI() { mFightGUI = true; }
    // Hides both button sets.
    virtual void hideButton() { mButtonsShown = false; }
    virtual void startFishOnMessage() { mFishOnMessage = true; }
    virtual void setVisibleTensionGauge(bool isVisible) { mTensionGaugeVisible = isVisible; }

    // The fight's hook-off and time-up panels.
    virtual void startHookOffMessage() { mHookOffMessage = true; }
    virtual void ChangeRetrieveGUI() { mFightGUI = false; }
    enum class ButtonType { CameraController = 0, Fight };
    virtual void changeButton(ButtonType buttonSet) { mButtonSet = buttonSet; }
    bool GetRewardFlag() const { return mRewardFlag; }
    void SetRewardFlag(bool ready) { mRewardFlag = ready; }
    // The retry offer may show its video.
    bool RewardIsReady = false;
    // The tutorial's fight steps.
    bool IsTutorialFishing = false, TutorialJump = false, TutorialJumpPause = false, TutorialJumpEnd = false;
    bool IsReelIn = false, IsFishOnMessageEnd = false, IsPerfect = false;
    // Set at a hook-off and when the catch result is left: the reel's hold ends.
    bool FightEndTouchFlag = false;
    bool IsHookOffMessage() const { return mHookOffMessage; }
    ButtonType ButtonSet() const { return mButtonSet; }

    bool IsFightGUI() const { return mFightGUI; }
    bool IsButtonsShown() const { return mButtonsShown; }
    bool IsTensionGaugeVisible() const { return mTensionGaugeVisible; }

  private:
    bool mRetrieveGUIDrawFlag = false;
    bool mFightGUI = false;
    bool mButtonsShown = true;
    bool mFishOnMessage = false;
    bool mTensionGaugeVisible = false;
    bool mHookOffMessage = false;
    bool mRewardFlag = false;
    ButtonType mButtonSet = ButtonType::Fight;
};

}  // namespace tarn
