// The mission-failed panel. For now the count of its showings; its sequence comes with the mission
// screens.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class MissionFailedGUIMove : public eng::Behaviour {
  public:
    void OnEnable() override { ++mShownCount; }
    int ShownCount() const { return mShownCount; }

  private:
    int mShownCount = 0;
};

}  // namespace tarn
