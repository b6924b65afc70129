#include "game/outing/StageFlow.h"

#include "game/fish/FishManager.h"
#include "game/fish/FishPlacement.h"
#include "game/fish/WaterTemperatureTbl.h"

namespace tarn {

int StageFlow::BaseWaterTemperature(int course, int season, int setting) {
    return WaterTemperatureTbl::Instance()->getCourseData(course).getSeasonData(season).getWaterTemperature(
        setting);
}

eng::GameObject* StageFlow::LoadFishPlacement(const std::string& courseName) {
    eng::GameObject* summary = FishPlacement::Instantiate(courseName);
    if (summary) FishManager::Instance()->set_Summary(summary);
    return summary;
}

}  // namespace tarn
