// The HUD counter of a solo mission's condition. For now its show and hide; the counters come with
// the mission screens.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class SoloMissionGUI : public Singleton<SoloMissionGUI> {
  public:
    virtual void HideSoloMissionUi(bool valFlag) { mShown = valFlag; }
    bool IsShown() const { return mShown; }

  private:
    bool mShown = true;
};

}  // namespace tarn
