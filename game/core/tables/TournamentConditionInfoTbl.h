// The tournament-condition table: 29 rows of editor data (times, season, weather, time of day and
// water temperature), one picked per tournament day.
#pragma once

#include <vector>

#include "game/core/GameManagerTypes.h"

namespace tarn {

class TournamentConditionInfoTbl {
  public:
    static constexpr int RowNum = 29;
    struct TournamentConditionInfo {
        int startTimeHour = 0;
        int startTimeMinute = 0;
        int endTimeHour = 0;
        int endTimeMinute = 0;
        GameManagerTypes::Season season = GameManagerTypes::Season::Spring;
        GameManagerTypes::Weather weather = GameManagerTypes::Weather::Sunny;
        GameManagerTypes::TimeZone time = GameManagerTypes::TimeZone::Morning;
        GameManagerTypes::WaterTemperatureType waterTemperature =
            GameManagerTypes::WaterTemperatureType::Common;
    };

    std::vector<TournamentConditionInfo> rows;
};

}  // namespace tarn
