#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/MissionInfoReleaseTbl.h"
#include "game/core/tables/MissionInfoTbl.h"
#include "game/core/tables/TournamentConditionInfoTbl.h"
#include "game/core/tables/TournamentDataTbl.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using nlohmann::json;
using MRT = GameManagerTypes::MissionReleaseType;

class ModeTables : public test::EngineFixture {};

TEST_F(ModeTables, TheShippedRulesAndEntrantsLoadCleanAndEveryRuleKindAppearsOnEveryCourse) {
    eng::LogCapture log;
    for (const char* course :
         {"ThunderLake", "CircleLake", "NorthWetland", "LakeAcer", "SouthWetland", "RedRiver"}) {
        // Starts false, so a load that leaves the flag untouched fails the check. The tests with
        // bad data start it at true for the opposite reason.
        bool ok = false;
        auto rules =
            LoadSharedTable<MissionInfoReleaseTbl>(std::string("Data/MissionInfoRelease/") + course, &ok);
        EXPECT_TRUE(ok) << course;
        // Indexed by the kind's number, so every kind in the shipped rules has to lie within 0 to
        // 6.
        std::array<bool, 7> kinds{};
        for (const auto& rule : rules->getMissionInfoRelease()) kinds[size_t(rule.missionType)] = true;
        for (bool k : kinds) EXPECT_TRUE(k) << course;
        EXPECT_EQ(rules->getMissionInfoRelease(0).missionType, MRT::NoneRelease);
    }
    for (int t = 0; t < 10; ++t) {
        bool ok = false;
        // The digit goes after a fixed 0, giving 00 to 09. An eleventh file would come out as 010
        // under this scheme.
        auto npcs =
            LoadSharedTable<TournamentNpcDataTbl>("Data/TournamentNpcDataTbl/0" + std::to_string(t), &ok);
        EXPECT_TRUE(ok) << t;
        for (const auto& row : npcs->getTournamentNpcData()) {
            EXPECT_FALSE(row.mPlayerName.empty());
            // The reader pads a short list to twenty, so this size alone does not prove a complete
            // file; the ok flag above does.
            EXPECT_EQ(row.mTournamentNpcFishData.size(), 20u);
        }
    }
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(ModeTables, TheShippedMissionAndTournamentTablesLoadCleanWithEveryGoalOnEveryCourse) {
    eng::LogCapture log;
    for (const char* course :
         {"ThunderLake", "CircleLake", "NorthWetland", "LakeAcer", "SouthWetland", "RedRiver"}) {
        MissionInfoTbl table;
        EXPECT_TRUE(LoadTable(table, std::string("Data/MissionInfoTbl/") + course)) << course;
        // Stops the test on a wrong size before the rows are examined. A short file is padded to
        // twenty as well and is caught by the result of LoadTable.
        ASSERT_EQ(table.getFishInfo().size(), 20u) << course;
        std::array<bool, 10> goals{};
        for (const auto& row : table.getFishInfo()) {
            goals[size_t(row.conditionType)] = true;
            const bool versus = row.missionType == GameManagerTypes::MissionType::VS_Mission;
            // Works in both directions: a versus mission must name its rivals, and any other
            // mission must name none.
            EXPECT_EQ(row.npcDataNum.empty(), !versus) << course;
        }
        for (size_t g = 0; g < goals.size(); ++g) EXPECT_TRUE(goals[g]) << course << " goal " << g;
    }
    TournamentDataTbl tournaments;
    EXPECT_TRUE(LoadTable(tournaments));
    EXPECT_EQ(tournaments.rows.size(), 10u);
    TournamentConditionInfoTbl conditions;
    EXPECT_TRUE(LoadTable(conditions));
    EXPECT_EQ(conditions.rows.size(), 29u);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(ModeTables, ABadMissionRowIsReportedAndStillPlays) {
    eng::LogCapture log;
    // One row carries several faults at once: a target fish that is not accepted, an end at 9:00
    // before the start at 12:00, a casting restriction of 0, a versus mission with an empty
    // npcDataNum, and season 9. Each must be reported on its own, so finding one fault must not
    // end the checks.
    json row = {{"missionType", 1},
                {"targetFishName", 13},
                {"startTimeHour", 12},
                {"startTimeMinute", 0},
                {"endTimeHour", 9},
                {"endTimeMinute", 0},
                {"conditionType", 4},
                {"lureTypeRestriction", 5},
                {"castingRestriction", 0},
                {"npcDataNum", json::array()},
                {"necessaryFishNum", 1},
                {"necessaryFishWeight", 0},
                {"fishGrossWeight", 0},
                {"necessaryFishLength", 0},
                {"season", 9},
                {"weather", 0},
                {"time", 0},
                {"waterTemperature", 0},
                {"postionX", 0},
                {"postionZ", 0},
                {"rotationY", 0},
                {"checkStarTime0", 1},
                {"checkStarTime1", 5},
                {"vsPoint", 0},
                {"evaluationPoint", 0},
                {"drawLbs", 0},
                {"necessaryFishWeightLbs", 0},
                {"fishGrossWeightLbs", 0},
                {"KeeperSize_cm", 0},
                {"KeeperSize_in", 0},
                {"DrawKeeperSize_in", 0},
                {"AssistFlag", false},
                {"missionAssistInfo", json::array()},
                {"CoinNum", 100}};
    json rows = json::array();
    for (int i = 0; i < 19; ++i) rows.push_back(row);  // one short, too
    // Starts true, so only a reader that reports the faults can make it false.
    bool ok = true;
    auto table = ReadSharedTable<MissionInfoTbl>({{"m_MissionInfo", rows}}, "missions", &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(table->getFishInfo().size(), 20u);
    const auto first = table->getFishInfo(0);
    EXPECT_EQ(first.targetFishName, FishType::Any);
    EXPECT_EQ(first.endTimeHour, 19) << "an end before the start runs to the day's end";
    EXPECT_EQ(first.castingRestriction, -1);
    EXPECT_EQ(first.missionType, GameManagerTypes::MissionType::Solo_Mission)
        << "a versus goal without rivals";
    // The row has 1 for checkStarTime0 and 5 for checkStarTime1; the first is raised to the
    // second.
    EXPECT_EQ(first.checkStarTime0, 5);
    // A good member of a faulty row keeps its value: the reader repairs members, not whole rows.
    EXPECT_EQ(first.CoinNum, 100);
    for (const char* what :
         {"missions: m_MissionInfo: has 19 entries, expected 20", "m_MissionInfo[0].targetFishName",
          "m_MissionInfo[0]: ends before it starts", "m_MissionInfo[0].castingRestriction",
          "m_MissionInfo[0]: a versus mission without rivals", "m_MissionInfo[0].season"})
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, what)) << what;
    // Nineteen rows fill positions 0 to 18, so position 19 is the one the reader had to supply.
    EXPECT_EQ(table->getFishInfo(19).startTimeHour, 6) << "the missing row plays the neutral mission";
}

TEST_F(ModeTables, ABadRuleNeverReleasesAndABadCatchIsEmpty) {
    eng::LogCapture log;
    // Twenty rules, each naming the mission before it, except rule 0, which names 0. Rules 4 and 5
    // are then spoiled in different members, and rule 6 gets a valid change.
    json rules = json::array();
    for (int i = 0; i < 20; ++i) {
        json r = {{"missionType", 3},
                  {"courseType", 1},
                  {"courseTypeMission", i},
                  {"playerLv", 0},
                  {"MissionStarNo", 0},
                  {"StarNum", 0},
                  {"MissionCrearNo", i > 0 ? i - 1 : 0},
                  {"CrearNum", 0},
                  {"MissionReleaseNum", 0},
                  {"isAndOr", false},
                  {"MissionData", {-1, -1, -1, -1, -1}}};
        if (i == 4) r["missionType"] = 9;
        // With twenty rules the numbers run from 0 to 19, so 20 is the first one past the end.
        if (i == 5) r["MissionCrearNo"] = 20;
        if (i == 6) r["MissionData"] = {2, 3, -1, -1, -1};
        rules.push_back(r);
    }
    bool ok = true;
    auto table = ReadSharedTable<MissionInfoReleaseTbl>({{"m_MissionInfo", rules}}, "rules", &ok);
    EXPECT_FALSE(ok);
    // Rule 3 sits next to the spoiled ones and shows that a fault stays in its own row.
    EXPECT_EQ(table->getMissionInfoRelease(3).missionType, MRT::CrearNumRelease);
    EXPECT_EQ(table->getMissionInfoRelease(4).missionType, MRT::Num);
    // The kind in rule 5 was valid and only its mission number was wrong, yet the kind becomes
    // Num. A rule with a bad reference is put out of use as a whole instead of being given another
    // mission.
    EXPECT_EQ(table->getMissionInfoRelease(5).missionType, MRT::Num);
    // -1 marks an unused place, so {2, 3, -1, -1, -1} counts as two.
    EXPECT_EQ(table->getMissionInfoRelease(6).getMissionDataNum(), 2);
    // An index one past the last rule gets the same unusable kind instead of a read beyond the
    // list.
    EXPECT_EQ(table->getMissionInfoRelease(20).missionType, MRT::Num);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "rules: m_MissionInfo[4].missionType"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "rules: m_MissionInfo[5].MissionCrearNo"));

    // The catch list shared by all rivals has two faults: the catch at index 2 has kind 12, and
    // the twentieth catch is absent.
    json fish = json::array();
    for (int n = 0; n < 19; ++n)
        fish.push_back({{"playDataTime", 0},
                        {"playDataFishKind", n == 2 ? 12 : 1},
                        {"playDataWeight", 900},
                        {"playDataLength", 35},
                        {"weightRange", 100},
                        {"lengthRange", 3}});
    // Row 0 has only the faults of the shared catch list. Row 1 also lacks a name and row 2 has
    // boat number 6, so each repair can be checked in a row of its own.
    json rows = json::array();
    for (int k = 0; k < 10; ++k)
        rows.push_back({{"mPlayerName", k == 1 ? "" : "Rival"},
                        {"mAvatarFace", 3},
                        {"mAvatarBody", 4},
                        {"mAvatarBoat", k == 2 ? 6 : 1},
                        {"mPlayerLv", 10},
                        {"mSubFishNumFlag", false},
                        {"mTournamentNpcFishData", fish}});
    auto npcs = ReadSharedTable<TournamentNpcDataTbl>({{"m_TournamentNpcData", rows}}, "npcs", &ok);
    EXPECT_FALSE(ok);
    const auto row = npcs->getTournamentNpcData(0);
    // The neighbour of the bad catch keeps its weight; in the two checks below, a weight of -1
    // marks an empty catch.
    EXPECT_EQ(row.mTournamentNpcFishData[1].playDataWeight, 900);
    EXPECT_EQ(row.mTournamentNpcFishData[2].playDataWeight, -1);   // kind 12 is no game fish
    EXPECT_EQ(row.mTournamentNpcFishData[19].playDataWeight, -1);  // padded to twenty
    EXPECT_EQ(npcs->getTournamentNpcData(1).mPlayerName, "NPC");
    // A boat number that is not accepted falls back to boat 0, and the error line below names the
    // member.
    EXPECT_EQ(npcs->getTournamentNpcData(2).mAvatarBoat, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "npcs: m_TournamentNpcData[0].mTournamentNpcFishData: has 19 entries"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "npcs: m_TournamentNpcData[2].mAvatarBoat"));
}

}  // namespace
}  // namespace tarn
