// One course's mission table: twenty rows of editor data, "Data/MissionInfoTbl/<course>"; the game
// manager holds the six.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/FishTypes.h"
#include "game/core/types/GameManagerTypes.h"

namespace tarn {

class TableJsonReader;

class MissionInfoTbl {
  public:
    static constexpr const char* AssetPath = "Data/MissionInfoTbl/ThunderLake";
    static constexpr const char* UnreadableText =
        "the mission table could not be read; its missions are empty";
    static constexpr int MissionMaxNum = 20;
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

        // The boat's start place, the star grading, the points, the English display values and the
        // first clear's coins.
        float postionX = 0;
        float postionZ = 0;
        float rotationY = 0;
        int checkStarTime0 = 0;
        int checkStarTime1 = 0;
        int vsPoint = 0;
        int evaluationPoint = 0;
        float drawLbs = 0;
        float DrawKeeperSize_in = 0;
        int CoinNum = 0;
    };

    std::vector<MissionInfo> rows;

    // A copy of row `index`; a row the table does not have is a log line and an empty row.
    MissionInfo getFishInfo(int index) const;
    const std::vector<MissionInfo>& getFishInfo() const { return rows; }

    // Twenty rows, each checked value by value and as a whole (a versus goal needs one or two
    // rivals, a solo goal none; the clock ends after it starts); each fault is an error line and the
    // neutral value, so a mission always plays.
    void Read(TableJsonReader& r, const nlohmann::json& json);
    void ReadMissing() { rows.assign(MissionMaxNum, MissionInfo{}); }
};

}  // namespace tarn
