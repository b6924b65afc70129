// The mission manager of the fishing scene: it holds the scene's mission object, and a mission outing
// waits until that mission and its map are ready.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/modes/missions/Mission.h"

namespace tarn {

class MissionManager : public Singleton<MissionManager> {
  public:
    // The last mission registered wins; an earlier one's object is switched off. A missing mission
    // changes nothing.
    void RegisterMission(tarn::Mission* mission);
    tarn::Mission* Mission() const { return mMission.Get(); }
    // A mission is registered, its object is active and its map is ready.
    bool isCompletePreparation() const;

    // Stand-in for the mission map's side-step path (local positions in the boat).
    std::vector<eng::Vector3> MoveData;
    const std::vector<eng::Vector3>& GetMoveData() const { return MoveData; }

  private:
    eng::Ref<tarn::Mission> mMission;
};

}  // namespace tarn
