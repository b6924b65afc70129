// The catch result.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class Fish;

class LandingGUI : public GUIBase {
  public:
    // Stand-in until the catch bookkeeping lands: books the fish in the catch log as a keeper.
    virtual void SettingText(Fish* fish);
    Fish* LastSettingFish() const { return mLastSettingFish; }

  private:
    Fish* mLastSettingFish = nullptr;
};

}  // namespace tarn
