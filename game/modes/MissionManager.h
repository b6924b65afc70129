// The mission's manager of the fishing scene. For now its readiness, which the outing waits for in
// missions; the mission rules grow here.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class MissionManager : public Singleton<MissionManager> {
  public:
    bool isCompletePreparation() const { return mCompletePreparation; }
    void CompletePreparation(bool ready) { mCompletePreparation = ready; }

  private:
    bool mCompletePreparation = true;
};

}  // namespace tarn
