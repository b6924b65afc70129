// The always-shown HUD panel. For now the line length the fight reads; the panel's drawing comes with
// the HUD code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class CommonGUI : public Singleton<CommonGUI> {
  public:
    // The line out to the hooked fish, in metres whatever the language.
    float FishDistanceMeter() const { return mFishDistanceMeter; }
    void FishDistanceMeter(float metres) { mFishDistanceMeter = metres; }
    // The same length in the display unit: feet in English.
    float FishDistance() const { return mEnglish ? mFishDistanceMeter * 3.28084f : mFishDistanceMeter; }
    void EnglishUnits(bool english) { mEnglish = english; }

    // Stand-ins for the target-camera marks of the casting panel.
    void startTargetMode() { mTargetMode = true; }
    void endTargetMode() { mTargetMode = false; }
    void subendTargetMode() {}
    void endTargetTimeUp() {}
    bool IsTargetMode() const { return mTargetMode; }

  private:
    bool mTargetMode = false;
    float mFishDistanceMeter = 0.0f;
    bool mEnglish = false;
};

}  // namespace tarn
