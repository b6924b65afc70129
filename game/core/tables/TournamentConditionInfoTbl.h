// The tournament-condition table: 29 rows of editor data (times, season, weather, time of day and
// water temperature), one picked per tournament day, "Data/TournamentConditionInfoTbl".
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/GameManagerTypes.h"

namespace tarn {

class TableJsonReader;

class TournamentConditionInfoTbl {
  public:
    static constexpr const char* AssetPath = "Data/TournamentConditionInfoTbl";
    static constexpr const char* UnreadableText =
        "the tournament-condition table could not be read; the lobby stays shut";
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

    // 29 rows: clock times in 0..23 h and 0..59 min with the start before the end, and the enum
    // values the game knows; a bad value is an error line and the neutral one. Fewer rows stay
    // fewer, so the lobby can refuse them.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing() { rows.clear(); }
};

}  // namespace tarn
