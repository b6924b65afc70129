// The mission's manager of the fishing scene. For now its readiness, which the outing waits for in
// missions; the mission rules grow here.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace tarn {

class MissionManager : public Singleton<MissionManager> {
  public:
    bool isCompletePreparation() const { return mCompletePreparation; }
    void CompletePreparation(bool ready) { mCompletePreparation = ready; }

    // Stand-in for the mission map's side-step path (local positions in the boat).
    std::vector<eng::Vector3> MoveData;
    const std::vector<eng::Vector3>& GetMoveData() const { return MoveData; }

  private:
    bool mCompletePreparation = true;
};

}  // namespace tarn
