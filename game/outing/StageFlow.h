// The outing's flow: it holds the water temperature of the outing and loads the course's fish
// placement. This holds what the fish need of it; the clock, weather and hour slots grow here.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Singleton.h"

namespace tarn {

class StageFlow : public Singleton<StageFlow> {
  public:
    // Whole degrees; the schools read it once per spawned fish to choose their depth.
    int getWaterTemperature() const { return mWaterTemperature; }
    void setWaterTemperature(int degrees) { mWaterTemperature = degrees; }

    // The base temperature of a course, season (4: the random one) and setting from the table.
    static int BaseWaterTemperature(int course, int season, int setting);

    // Instantiates "FishPlacement/<course>" (or "FishPlacement/Tutorial"), which rolls every fishing
    // point's fish, and records its "Summary" root with the fish registry. Null when it is missing.
    eng::GameObject* LoadFishPlacement(const std::string& courseName);

    bool IsTimeTimer = true;

  private:
    int mWaterTemperature = 18;
};

}  // namespace tarn
