/*
 * Reads one course's missions from JSON into twenty rows and serves them by index, with weight
 * goals converted to grams on request. Each entry is read field by field into a row that starts
 * out neutral, then checked as a whole: kind of mission, goal and rivals have to agree. A conflict
 * is reported and the row is turned into a solo mission, so later code can rely on the three
 * fitting together. The row is stored only after these checks.
 */
#include "game/core/tables/MissionInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/ModeTableValues.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

// Returns a copy, including the rival and assist lists, so changing the result leaves the table as
// it was. The fallback for a bad index is a default MissionInfo and not the neutral row: its clock
// runs from 0:00 to 0:00 and it asks for no fish.
MissionInfoTbl::MissionInfo MissionInfoTbl::getFishInfo(int index) const {
    if (index < 0 || index >= int(rows.size())) {
        eng::Log::Error(
            eng::Format("MissionInfoTbl: no mission {0} (the table has {1})", index, rows.size()));
        return {};
    }
    return rows[size_t(index)];
}

// The pound and gram goals are separate authored fields, so the two languages may ask for slightly
// different weights. Only the pound field is multiplied by OneLbs; the other is already in grams.
float MissionInfoTbl::MissionInfo::NecessaryWeightGrams(bool english) const {
    return english ? necessaryFishWeightLbs * Tarn3Define::OneLbs : float(necessaryFishWeight);
}

float MissionInfoTbl::MissionInfo::GrossWeightGrams(bool english) const {
    return english ? fishGrossWeightLbs * Tarn3Define::OneLbs : fishGrossWeight;
}

namespace {
using GMT = GameManagerTypes;
using Condition = GMT::ConditionType;

// Depends on the order of ConditionType: every goal from VS_FishNum upwards counts as versus. A
// solo goal added behind it would be taken for a versus goal and fail the check in Read.
bool IsVersusGoal(Condition c) {
    return int(c) >= int(Condition::VS_FishNum);
}

// A mission the game can always play: solo, one keeper, the morning.
MissionInfoTbl::MissionInfo NeutralRow() {
    // Fields not set here keep the defaults of MissionInfo, among them the solo kind, the
    // fish-count goal, any target fish and no cast limit. Read also takes its replacement goal
    // from this row.
    MissionInfoTbl::MissionInfo row;
    row.startTimeHour = 6;
    row.endTimeHour = 12;
    row.necessaryFishNum = 1;
    return row;
}

// Appends to the row's rival list, so it expects a row whose list is still empty. A missing list
// simply leaves it so; whether that is allowed depends on the goal, which Read checks later.
void ReadRivals(TableJsonReader& r, const nlohmann::json& j, const std::string& at,
                MissionInfoTbl::MissionInfo& row) {
    const nlohmann::json* list = r.Array(j, at, "npcDataNum");
    if (!list) return;
    const std::string here = TableJsonReader::Join(at, "npcDataNum");
    for (size_t k = 0; k < list->size(); ++k) {
        const std::string e = TableJsonReader::Join(here, k);
        const nlohmann::json& n = (*list)[k];
        r.RejectUnknown(n, e, {"npcActorNum", "postionNumX", "postionNumZ", "rotationY"});
        GMT::NPCInformation info;
        info.npcActorNum = r.Int(n, e, "npcActorNum", 0, 99);
        info.postionNumX = r.Float(n, e, "postionNumX");
        info.postionNumZ = r.Float(n, e, "postionNumZ");
        info.rotationY = r.Float(n, e, "rotationY", -360, 360);
        // The limit is tested after the fields are read, so a surplus rival still has its values
        // checked before it is dropped. The first NpcMaxNum entries are kept in file order.
        if (k < size_t(Tarn3Define::NpcMaxNum)) {
            row.npcDataNum.push_back(info);
        } else {
            r.Error(e, "a mission plays two rivals at most; this one is left out");
        }
    }
}
}  // namespace

void MissionInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // All twenty rows exist before anything is parsed, so a missing or short list still leaves
    // playable missions: with 12 entries, rows 12 to 19 stay neutral.
    rows.assign(MissionMaxNum, NeutralRow());
    r.RejectUnknown(json, "", {"m_MissionInfo"});
    const nlohmann::json* list = r.Array(json, "", "m_MissionInfo", MissionMaxNum);
    for (size_t i = 0; list && i < list->size() && i < size_t(MissionMaxNum); ++i) {
        const std::string at = TableJsonReader::Join("m_MissionInfo", i);
        const nlohmann::json& j = (*list)[i];
        r.RejectUnknown(j, at,
                        {"missionType",
                         "targetFishName",
                         "startTimeHour",
                         "startTimeMinute",
                         "endTimeHour",
                         "endTimeMinute",
                         "conditionType",
                         "lureTypeRestriction",
                         "castingRestriction",
                         "npcDataNum",
                         "necessaryFishNum",
                         "necessaryFishWeight",
                         "fishGrossWeight",
                         "necessaryFishLength",
                         "season",
                         "weather",
                         "time",
                         "waterTemperature",
                         "postionX",
                         "postionZ",
                         "rotationY",
                         "checkStarTime0",
                         "checkStarTime1",
                         "vsPoint",
                         "evaluationPoint",
                         "drawLbs",
                         "necessaryFishWeightLbs",
                         "fishGrossWeightLbs",
                         "KeeperSize_cm",
                         "KeeperSize_in",
                         "DrawKeeperSize_in",
                         "AssistFlag",
                         "missionAssistInfo",
                         "CoinNum"});
        MissionInfo row = NeutralRow();
        row.missionType = GMT::MissionType(r.Int(j, at, "missionType", 0, 1));
        row.targetFishName = ModeTableValues::ReadTargetKind(r, j, at, "targetFishName");
        // Fills all four clock fields together, because the end can only be judged against the
        // start.
        ModeTableValues::ReadClock(r, j, at, row.startTimeHour, row.startTimeMinute, row.endTimeHour,
                                   row.endTimeMinute);
        row.conditionType =
            Condition(r.Int(j, at, "conditionType", 0, int(Condition::VS_SpeedFishingLength)));
        row.lureTypeRestriction =
            GMT::LureConditionType(r.Int(j, at, "lureTypeRestriction", 0, int(GMT::LureConditionType::ALL)));
        row.castingRestriction = r.Int(j, at, "castingRestriction", -1, 999);
        // The accepted range runs from -1 to 999 and so lets 0 through. A mission with no cast
        // could not be played, so 0 becomes -1, the value for no limit.
        if (row.castingRestriction == 0) {
            r.Error(TableJsonReader::Join(at, "castingRestriction"),
                    "no cast allowed; the casts are not limited");
            row.castingRestriction = -1;
        }
        ReadRivals(r, j, at, row);
        row.necessaryFishNum = r.Int(j, at, "necessaryFishNum", 0, 999);
        row.necessaryFishWeight = r.Int(j, at, "necessaryFishWeight", 0, 99999);
        row.fishGrossWeight = r.Float(j, at, "fishGrossWeight", 0, 999999);
        row.necessaryFishLength = r.Int(j, at, "necessaryFishLength", 0, 999);
        // Random is the highest value accepted for season, weather, time and water temperature. It
        // is stored as it is; no draw is made while loading.
        row.season = GMT::Season(r.Int(j, at, "season", 0, int(GMT::Season::Random)));
        row.weather = GMT::Weather(r.Int(j, at, "weather", 0, int(GMT::Weather::Random)));
        row.time = GMT::TimeZone(r.Int(j, at, "time", 0, int(GMT::TimeZone::Random)));
        row.waterTemperature = GMT::WaterTemperatureType(
            r.Int(j, at, "waterTemperature", 0, int(GMT::WaterTemperatureType::Random)));
        row.postionX = r.Float(j, at, "postionX");
        row.postionZ = r.Float(j, at, "postionZ");
        row.rotationY = r.Float(j, at, "rotationY", -360, 360);
        row.checkStarTime0 = r.Int(j, at, "checkStarTime0", 0, 99999);
        row.checkStarTime1 = r.Int(j, at, "checkStarTime1", 0, 99999);
        if (row.checkStarTime0 < row.checkStarTime1) {
            r.Error(at, "checkStarTime0 is below checkStarTime1; both take the lower");
            row.checkStarTime0 = row.checkStarTime1;
        }
        row.vsPoint = r.Int(j, at, "vsPoint", 0, 9999);
        row.evaluationPoint = r.Int(j, at, "evaluationPoint", 0, 9999);
        row.drawLbs = r.Float(j, at, "drawLbs", 0, 9999);
        row.necessaryFishWeightLbs = r.Float(j, at, "necessaryFishWeightLbs", 0, 999);
        row.fishGrossWeightLbs = r.Float(j, at, "fishGrossWeightLbs", 0, 9999);
        row.KeeperSize_cm = r.Float(j, at, "KeeperSize_cm", 0, 999);
        row.KeeperSize_in = r.Float(j, at, "KeeperSize_in", 0, 999);
        row.DrawKeeperSize_in = r.Float(j, at, "DrawKeeperSize_in", -1, 999);
        row.AssistFlag = r.Bool(j, at, "AssistFlag");
        // Assist entries are read whatever AssistFlag says, and unlike the rivals they have no
        // upper count here.
        if (const nlohmann::json* assist = r.Array(j, at, "missionAssistInfo")) {
            const std::string here = TableJsonReader::Join(at, "missionAssistInfo");
            for (size_t k = 0; k < assist->size(); ++k) {
                const std::string e = TableJsonReader::Join(here, k);
                const nlohmann::json& a = (*assist)[k];
                r.RejectUnknown(
                    a, e, {"fishKind", "AssistNoticedPoint", "AssistAppealPoint", "AssistOverAppealPoint"});
                MissionAssistInfo info;
                info.fishKind = FishType(r.Int(a, e, "fishKind", 0, int(FishType::SmallFish)));
                info.AssistNoticedPoint = r.Float(a, e, "AssistNoticedPoint");
                info.AssistAppealPoint = r.Float(a, e, "AssistAppealPoint");
                info.AssistOverAppealPoint = r.Float(a, e, "AssistOverAppealPoint");
                row.missionAssistInfo.push_back(info);
            }
        }
        row.CoinNum = r.Int(j, at, "CoinNum", 0, 99999);
        // The goal decides who fishes: a versus goal needs its rivals, a solo goal has none.
        const bool versusGoal = IsVersusGoal(row.conditionType);
        const bool versus = row.missionType == GMT::MissionType::VS_Mission;
        // Replaces only the kind, the goal and the fish count; place, clock, weather and the rest
        // stay as authored. Example: a versus mission with a solo goal and two rivals becomes a
        // solo mission for one fish, and its rivals are then removed by the last check.
        if (versusGoal != versus) {
            r.Error(
                at,
                "the goal does not fit the kind of mission; it is played as a solo mission for one keeper");
            const MissionInfo neutral = NeutralRow();
            row.missionType = neutral.missionType;
            row.conditionType = neutral.conditionType;
            row.necessaryFishNum = neutral.necessaryFishNum;
        } else if (versus && row.npcDataNum.empty()) {
            // Reached only when kind and goal are both versus, so the missing rivals are the sole
            // conflict. The goal has to change along with the kind, or a solo mission would keep a
            // versus goal.
            r.Error(at, "a versus mission without rivals; it is played as a solo mission for one keeper");
            const MissionInfo neutral = NeutralRow();
            row.missionType = neutral.missionType;
            row.conditionType = neutral.conditionType;
            row.necessaryFishNum = neutral.necessaryFishNum;
        }
        // Has to follow the two corrections above, since they can turn a versus row into a solo
        // one that still carries rivals. It also catches rows authored as solo with rivals.
        if (row.missionType == GMT::MissionType::Solo_Mission && !row.npcDataNum.empty()) {
            r.Error(TableJsonReader::Join(at, "npcDataNum"),
                    "a solo mission has no rivals; they are left out");
            row.npcDataNum.clear();
        }
        rows[i] = row;
    }
}

}  // namespace tarn
