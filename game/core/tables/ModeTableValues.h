// Values that the mission and tournament tables read alike: a target fish kind and an outing's
// clock from its start to its end.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/FishTypes.h"

namespace tarn {

class TableJsonReader;

struct ModeTableValues {
    // A kind 0..12, or 14 for every kind; 13 and anything else is an error line and every kind.
    static FishType ReadTargetKind(TableJsonReader& r, const nlohmann::json& j, const std::string& at,
                                   const char* key);
    // "startTimeHour", "startTimeMinute", "endTimeHour", "endTimeMinute" within the game clock's
    // 6:00 to 19:59; an end not after the start is an error line and the end of the day.
    static void ReadClock(TableJsonReader& r, const nlohmann::json& j, const std::string& at, int& startHour,
                          int& startMinute, int& endHour, int& endMinute);
};

}  // namespace tarn
