// One course's mission table: twenty rows of editor data. For now the fields that the game manager's
// conditions and fish generation read; the mission screens add theirs with the mission code.
#pragma once

#include <vector>

#include "game/core/FishTypes.h"
#include "game/core/GameManagerTypes.h"

namespace tarn {

class MissionInfoTbl {
  public:
    // A mission's own thresholds for one kind, replacing the kind's usual ones when assist is on.
    struct MissionAssistInfo {
        FishType fishKind = FishType::LargeMouthBass;
        float AssistNoticedPoint = 0;
        float AssistAppealPoint = 0;
        float AssistOverAppealPoint = 0;
    };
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
        FishType targetFishName = FishType::Any;
        GameManagerTypes::LureConditionType lureTypeRestriction = GameManagerTypes::LureConditionType::ALL;
        bool AssistFlag = false;
        std::vector<MissionAssistInfo> missionAssistInfo;
        int necessaryFishWeight = 0;  // grams

        // The goal of the mission. The "Lbs" fields are authored in pounds for English players.
        GameManagerTypes::ConditionType conditionType = GameManagerTypes::ConditionType::Solo_FishNum;
        int necessaryFishNum = 0;
        int castingRestriction = -1;  // casts allowed, -1 for no limit
        float necessaryFishWeightLbs = 0;
        float fishGrossWeight = 0;  // grams
        float fishGrossWeightLbs = 0;
        int necessaryFishLength = 0;  // cm
        // The thresholds in grams whatever the language: fish are weighed in grams, so the pound
        // values are converted here and nowhere else.
        float NecessaryWeightGrams(bool english) const;
        float GrossWeightGrams(bool english) const;
        // The rivals of a versus mission (at most two are played).
        std::vector<GameManagerTypes::NPCInformation> npcDataNum;
    };

    std::vector<MissionInfo> rows;

    // A copy of row `index`; a row the table does not have is a log line and an empty row.
    MissionInfo getFishInfo(int index) const;
};

}  // namespace tarn
