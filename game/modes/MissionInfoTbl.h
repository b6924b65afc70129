// One course's mission table: twenty rows of editor data. For now the fields that the game manager's
// conditions and fish generation read; the mission screens add theirs with the mission code.
#pragma once

#include <vector>

#include "game/core/GameManagerTypes.h"
#include "game/fish/FishManager.h"

namespace tarn {

class MissionInfoTbl {
  public:
    struct MissionInfo {
        GameManagerTypes::MissionType missionType = GameManagerTypes::MissionType::Solo_Mission;
        GameManagerTypes::Season season = GameManagerTypes::Season::Spring;
        GameManagerTypes::Weather weather = GameManagerTypes::Weather::Sunny;
        GameManagerTypes::TimeZone time = GameManagerTypes::TimeZone::Morning;
        GameManagerTypes::WaterTemperatureType waterTemperature =
            GameManagerTypes::WaterTemperatureType::Common;
        int startTimeHour = 0;
        int startTimeMinute = 0;
        int endTimeHour = 0;
        int endTimeMinute = 0;
        float KeeperSize_cm = 0;
        float KeeperSize_in = 0;
        FishManager::FishType targetFishName = FishManager::FishType::Any;
        bool AssistFlag = false;
    };

    std::vector<MissionInfo> rows;

    // A copy of row `index`; a row the table does not have is a log line and an empty row.
    MissionInfo getFishInfo(int index) const;
};

}  // namespace tarn
