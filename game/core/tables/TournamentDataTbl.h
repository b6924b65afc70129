// The tournament table: one row of editor data per tournament number (course, rule, target kind and
// keeper sizes), "Data/TournamentDataTbl".
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/FishTypes.h"
#include "game/core/types/GameManagerTypes.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class TableJsonReader;

class TournamentDataTbl {
  public:
    static constexpr const char* AssetPath = "Data/TournamentDataTbl";
    static constexpr const char* UnreadableText =
        "the tournament table could not be read; the lobby stays shut";
    static constexpr int RowNum = 10;
    struct TournamentData {
        tarn::CourseType course = tarn::CourseType::ThunderLake;
        GameManagerTypes::TournamentConditionType condition =
            GameManagerTypes::TournamentConditionType::FishNum;
        FishType target = FishType::Any;
        GameManagerTypes::LureConditionType lureCondition = GameManagerTypes::LureConditionType::ALL;
        float KeeperSize_cm = 0;
        float KeeperSize_in = 0;
        float DrawKeeperSize_in = 0;
    };

    std::vector<TournamentData> rows;

    // Ten rows: a course 0..5, a rule 0..2, a kind 0..12 or 14, a lure restriction 0..5 and keeper
    // sizes not negative; a bad value is an error line and the neutral one. Fewer rows stay fewer, so
    // the lobby can refuse them.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing() { rows.clear(); }
};

}  // namespace tarn
