// The tournament table: one row of editor data per tournament number (course, rule, target kind and
// keeper sizes).
#pragma once

#include <vector>

#include "game/core/FishTypes.h"
#include "game/core/GameManagerTypes.h"
#include "game/core/save/SaveEnums.h"

namespace tarn {

class TournamentDataTbl {
  public:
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
};

}  // namespace tarn
