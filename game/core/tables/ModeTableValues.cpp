/*
 * Reads the target fish and the fishing hours of a mission, and replaces values that pass the
 * range check but make no sense with ones that can be played.
 */
#include "game/core/tables/ModeTableValues.h"

#include "game/core/tables/TableJsonReader.h"

namespace tarn {

FishType ModeTableValues::ReadTargetKind(TableJsonReader& r, const nlohmann::json& j, const std::string& at,
                                         const char* key) {
    const int kind = r.Int(j, at, key, 0, int(FishType::Any));
    // Num lies inside the range 0 to Any, so the range check alone would let it through as a kind.
    if (kind == int(FishType::Num)) {
        r.Error(TableJsonReader::Join(at, key), "13 is no fish kind; every kind counts");
        return FishType::Any;
    }
    return FishType(kind);
}

void ModeTableValues::ReadClock(TableJsonReader& r, const nlohmann::json& j, const std::string& at,
                                int& startHour, int& startMinute, int& endHour, int& endMinute) {
    startHour = r.Int(j, at, "startTimeHour", 6, 19);
    startMinute = r.Int(j, at, "startTimeMinute", 0, 59);
    endHour = r.Int(j, at, "endTimeHour", 6, 19);
    endMinute = r.Int(j, at, "endTimeMinute", 0, 59);
    // Compared in minutes of the day: 18:30 to 18:30 is 1110 against 1110, and equal times also
    // count as a bad end.
    if (endHour * 60 + endMinute <= startHour * 60 + startMinute) {
        r.Error(at, "ends before it starts; it runs until 19:59");
        endHour = 19;
        endMinute = 59;
    }
}

}  // namespace tarn
