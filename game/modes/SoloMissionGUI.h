// The HUD counter of a solo mission's condition. For now its show and hide; the counters come with
// the mission screens.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class SoloMissionGUI : public Singleton<SoloMissionGUI> {
  public:
    virtual void HideSoloMissionUi(bool valFlag) { mShown = valFlag; }
    bool IsShown() const { return mShown; }

    // Stand-in until the solo counters: a catch updates the counter (solo missions only).
    virtual void UpdateScore() { ++mUpdateScoreCount; }
    int UpdateScoreCount() const { return mUpdateScoreCount; }

  private:
    bool mShown = true;
    int mUpdateScoreCount = 0;
};

}  // namespace tarn
