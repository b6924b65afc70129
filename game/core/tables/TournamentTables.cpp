// Reading the two tournament tables: the rows by tournament number and the rows of conditions.
#include <string>

#include "game/core/tables/ModeTableValues.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/tables/TournamentConditionInfoTbl.h"
#include "game/core/tables/TournamentDataTbl.h"

namespace tarn {

namespace {
using GMT = GameManagerTypes;
}  // namespace

// Clearing first means a failed read leaves no rows rather than those of an earlier read. Unlike a
// table padded to size, this one grows a row at a time: 7 entries give 7 rows, 12 give 10.
void TournamentDataTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    rows.clear();
    r.RejectUnknown(json, "", {"m_TournamentData"});
    const nlohmann::json* list = r.Array(json, "", "m_TournamentData", RowNum);
    if (!list) return;
    for (size_t i = 0; i < list->size() && i < size_t(RowNum); ++i) {
        const std::string at = TableJsonReader::Join("m_TournamentData", i);
        const nlohmann::json& j = (*list)[i];
        r.RejectUnknown(j, at,
                        {"course", "condition", "target", "lureCondition", "KeeperSize_cm", "KeeperSize_in",
                         "DrawKeeperSize_in"});
        // The struct's initial values don't survive a bad member: what the reader returns is
        // assigned in any case, so the neutral value takes their place.
        TournamentData row;
        // The range is checked on the plain int before the cast, since the cast itself would
        // accept a number that names no enumerator.
        row.course = CourseType(r.Int(j, at, "course", 0, 5));
        row.condition = GMT::TournamentConditionType(r.Int(j, at, "condition", 0, 2));
        row.target = ModeTableValues::ReadTargetKind(r, j, at, "target");
        row.lureCondition =
            GMT::LureConditionType(r.Int(j, at, "lureCondition", 0, int(GMT::LureConditionType::ALL)));
        // The two units are read independently; neither is converted from the other, nor are they
        // compared, so an edit to one needs the same edit to the other.
        row.KeeperSize_cm = r.Float(j, at, "KeeperSize_cm", 0, 999.99f);
        row.KeeperSize_in = r.Float(j, at, "KeeperSize_in", 0, 999.99f);
        // Not above 0 is shown as a dash, so a negative value is allowed here.
        row.DrawKeeperSize_in = r.Float(j, at, "DrawKeeperSize_in", -1, 999.99f);
        // Pushed even when members were bad, so row i always comes from entry i and later
        // tournaments don't shift down.
        rows.push_back(row);
    }
}

void TournamentConditionInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    rows.clear();
    r.RejectUnknown(json, "", {"m_TournamentConditionInfo"});
    const nlohmann::json* list = r.Array(json, "", "m_TournamentConditionInfo", RowNum);
    if (!list) return;
    for (size_t i = 0; i < list->size() && i < size_t(RowNum); ++i) {
        const std::string at = TableJsonReader::Join("m_TournamentConditionInfo", i);
        const nlohmann::json& j = (*list)[i];
        r.RejectUnknown(j, at,
                        {"startTimeHour", "startTimeMinute", "endTimeHour", "endTimeMinute", "season",
                         "weather", "time", "waterTemperature"});
        TournamentConditionInfo row;
        // All four numbers go in one call because the rule that the start lies before the end
        // needs both times together.
        ModeTableValues::ReadClock(r, j, at, row.startTimeHour, row.startTimeMinute, row.endTimeHour,
                                   row.endTimeMinute);
        // A tournament's conditions are fixed: every player of a day fishes the same ones.
        row.season = GMT::Season(r.Int(j, at, "season", 0, int(GMT::Season::Winter)));
        // Rainy serves as the upper bound here, as Winter, Evening and Cold do for their enums. An
        // enumerator added after one of them is refused until the bound is moved.
        row.weather = GMT::Weather(r.Int(j, at, "weather", 0, int(GMT::Weather::Rainy)));
        row.time = GMT::TimeZone(r.Int(j, at, "time", 0, int(GMT::TimeZone::Evening)));
        row.waterTemperature = GMT::WaterTemperatureType(
            r.Int(j, at, "waterTemperature", 0, int(GMT::WaterTemperatureType::Cold)));
        rows.push_back(row);
    }
}

}  // namespace tarn
