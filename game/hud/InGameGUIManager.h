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

    bool IsFightGUI() const { return mFightGUI; }
    bool IsButtonsShown() const { return mButtonsShown; }
    bool IsTensionGaugeVisible() const { return mTensionGaugeVisible; }

  private:
    bool mRetrieveGUIDrawFlag = false;
    bool mFightGUI = false;
    bool mButtonsShown = true;
    bool mFishOnMessage = false;
    bool mTensionGaugeVisible = false;
};

}  // namespace tarn
