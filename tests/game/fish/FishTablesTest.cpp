// The fish designer tables: the shipped assets load without a fault line, and bad values are
// reported and made safe where they come in.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/FishLifeGaugeTbl.h"
#include "game/fish/FishLightTbl.h"
#include "game/fish/FishSettingParameter.h"
#include "game/fish/InitFishingPointExcelData.h"
#include "game/fish/InitFishingPointFishSizeExcelData.h"
#include "game/fish/WaterTemperatureTbl.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using nlohmann::json;

// Checks the designer tables by handing JSON to the same readers the shipped assets go through,
// then looking at three results: the repaired object, the ok flag and the captured log lines. The
// first test reads the shipped assets; the middle ones build small faulty fixtures in place, and
// the last asks the shared temperature table for entries both inside and outside its range. A
// LogCapture has to be made before the read or lookup whose messages a test expects.
class FishTablesTest : public test::EngineFixture {};

// Works in two passes: each listed asset is parsed and read on its own for its ok flag, then two
// tables are loaded again through LoadSharedTable to check their values.
TEST_F(FishTablesTest, ShippedAssetsLoadClean) {
    const char* paths[] = {FishInfoTbl::AssetPath, FishSettingParameter::AssetPath,
                           InitFishingPointExcelData::AssetPath, InitFishingPointFishSizeExcelData::AssetPath,
                           WaterTemperatureTbl::AssetPath};
    for (const char* path : paths) {
        auto j = TableJsonReader::LoadAsset(path);
        // Stops the test here on a failed load, because the branches below dereference j.
        ASSERT_TRUE(j) << path;
        // Starts false so that a path matching none of the branches fails the check instead of
        // passing unread.
        bool ok = false;
        const std::string p = path;
        if (p == FishInfoTbl::AssetPath) ReadSharedTable<FishInfoTbl::Table>(*j, p, &ok);
        if (p == FishSettingParameter::AssetPath) ReadSharedTable<FishSettingParameter>(*j, p, &ok);
        if (p == InitFishingPointExcelData::AssetPath) ReadSharedTable<InitFishingPointExcelData>(*j, p, &ok);
        if (p == InitFishingPointFishSizeExcelData::AssetPath)
            ReadSharedTable<InitFishingPointFishSizeExcelData>(*j, p, &ok);
        if (p == WaterTemperatureTbl::AssetPath) ReadSharedTable<WaterTemperatureTbl::Table>(*j, p, &ok);
        if (p == FishLightTbl::AssetPath) ReadSharedTable<FishLightTbl>(*j, p, &ok);
        if (p == FishLifeGaugeTbl::AssetPath) ReadSharedTable<FishLifeGaugeTbl>(*j, p, &ok);
        EXPECT_TRUE(ok) << path;
    }
    // Designer rules the tables promise: every fish between 0 g and the top life edge, monsters
    // spread, six courses of twenty missions.
    auto info = LoadSharedTable<FishInfoTbl::Table>();
    ASSERT_EQ(info->size(), 12u);
    for (const auto& f : *info)
        for (int s = 0; s < 4; ++s) {
            // Strictly above zero: the lightest possible fish of each class, average minus range,
            // must still weigh something.
            EXPECT_GT(f.averageWeight[s] - f.weightRange[s], 0.0f);
            EXPECT_LT(f.averageWeight[s] + f.weightRange[s], 99999.9f);
            EXPECT_GT(f.sizeRange[s], 0.0f);
        }
    auto settings = LoadSharedTable<FishSettingParameter>();
    ASSERT_EQ(settings->m_FishMissionGeneratedSetting.size(), 6u);
    for (const auto& c : settings->m_FishMissionGeneratedSetting) EXPECT_EQ(c.m_MissionSetting.size(), 20u);
    EXPECT_GE(settings->PullInFrameNum(), 2);
}

TEST_F(FishTablesTest, GenerationRatesAreClampedAndOutOfRangeIsNeutral) {
    json missions = json::array();
    // Pairs of generated rate and foreign rate: one below the lower bounds, one above the upper
    // bound, and one inside that must come through unchanged.
    const float rates[][2] = {{0.5f, -1.0f}, {12.0f, 12.0f}, {1.5f, 0.5f}};
    for (const auto& r : rates)
        missions.push_back({{"m_GeneratedNumberRate", r[0]},
                            {"m_IsSurehitGenerated", true},
                            {"m_ForeignGeneratedRate", r[1]}});
    json j = {{"m_FishMissionGeneratedSetting", json::array({{{"m_MissionSetting", missions}}})}};
    eng::LogCapture log;
    auto p = ReadSharedTable<FishSettingParameter>(j, "fixture");
    struct Case {
        int course, mission;
        float generated, foreign;
        bool surehit;
    };
    // The generated rate is held to 1 to 10 and the foreign rate to 0 to 10, so 0.5 becomes 1 in
    // the first but stays 0.5 in the second. The last three cases miss the single course of three
    // missions by mission 3, course -1 and course 5, and get the neutral answer: both rates 1, no
    // sure hit.
    const Case cases[] = {{0, 0, 1.0f, 0.0f, true},  {0, 1, 10.0f, 10.0f, true}, {0, 2, 1.5f, 0.5f, true},
                          {0, 3, 1.0f, 1.0f, false}, {-1, 0, 1.0f, 1.0f, false}, {5, 0, 1.0f, 1.0f, false}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(p->GetGeneratedNumberRate(c.course, c.mission), c.generated)
            << c.course << "/" << c.mission;
        EXPECT_FLOAT_EQ(p->GetForeignGeneratedRate(c.course, c.mission), c.foreign)
            << c.course << "/" << c.mission;
        EXPECT_EQ(p->IsSurehitGenerated(c.course, c.mission), c.surehit) << c.course << "/" << c.mission;
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no setting for course 5, mission 0"));

    // With the effect switched off, as it is by default, the caller's own time comes back;
    // switched on, the stored 3 seconds replace it.
    FishSettingParameter off;
    off.m_FishEffects.m_PullInWaitTime = 3.0f;
    EXPECT_FLOAT_EQ(off.GetPullInWaitTime(0.25f), 0.25f);
    off.m_FishEffects.isPullInEffects = true;
    EXPECT_FLOAT_EQ(off.GetPullInWaitTime(0.25f), 3.0f);
}

TEST_F(FishTablesTest, BadFishRecordsAreReportedAndMadeSafe) {
    // One record with three faults: a weight range of 0 in the first class, and in the second a
    // weight range equal to its average and a size range of 0.
    json rec = {{"fishName", "LargeMouthBass"},
                {"averageWeight", {500, 300, 200, 100}},
                {"weightRange", {0, 300, 50, 20}},
                {"averageSize", {50, 40, 30, 20}},
                {"sizeRange", {5, 0, 3, 2}},
                {"referenceScale", {1, 1, 1, 1}},
                {"scaleRange", {0.1, 0.1, 0.1, 0.1}},
                {"coinNum", {1, 1, 1, 1}},
                {"fishExp", {1, 1, 1, 1}}};
    eng::LogCapture log;
    // Starts true, so only the read itself can turn it false.
    bool ok = true;
    auto t = ReadSharedTable<FishInfoTbl::Table>({{"m_FishInfo", json::array({rec})}}, "fixture", &ok);
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ((*t)[0].sizeRange[1], 1.0f);      // the scale rule divides by it
    EXPECT_FLOAT_EQ((*t)[0].weightRange[1], 150.0f);  // 300 ± 300 would reach 0 g: half the average
    EXPECT_TRUE(log.Contains("monster weightRange of 0"));
    EXPECT_TRUE(log.Contains("m_FishInfo"));  // the list is short of twelve
    // One record went in, yet the table still has twelve, so code that indexes by fish kind stays
    // in range.
    EXPECT_EQ(t->size(), 12u);
}

TEST_F(FishTablesTest, GenerationRowsWithoutAPickableKindAreReported) {
    // Each fault has its own message below. The shallow odds give one fish a 50 while both target
    // kinds weigh 0; the deep odds add up to 50 + 60 = 110; the kind count says 3 where the lists
    // hold 2; and the 50 at index 1 lets depth 1 ask for two kinds.
    json row = {{"mSpotFishNumProbabilityShallow", {50, 50, 0, 0}},
                {"mSpotFishNumProbabilityDeep", {0, 0, 50, 60}},
                {"mSpotFishNumProbabilityOther", {100, 0, 0, 0}},
                {"mSpotTargetFishKindNum", 3},
                {"mSpotFishKindNumProbability", {0, 50, 0}},
                {"mSpotTargetFishKind", {0, 1}},
                {"mSpotTargetProbability", {0, 0}},
                {"mSpotNonTargetFishNumProbabilityShallow", {30, 70, 100}},
                {"mSpotNonTargetFishNumProbabilityDeep", {30, 70, 100}},
                {"mSpotNonTargetFishNumProbabilityOther", {30, 70, 100}},
                {"mSpotNonTargetFishNumProbability", {50, 50, 0}},
                {"mSpotNonTargetFishNumProbability2", {50, 50, 0}},
                {"mSpotNonTargetFishKindNum", 1},
                {"mSpotNonTargetFishKind", {12}},
                {"mSpotNonTargetProbability", {100}}};
    eng::LogCapture log;
    bool ok = true;
    auto d = ReadSharedTable<InitFishingPointExcelData>(
        {{"sheets", json::array({{{"list", json::array({row})}}})}}, "fixture", &ok);
    EXPECT_FALSE(ok);
    const auto* p = d->Row(0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mSpotTargetFishKindNum, 2);  // cut to the lists
    EXPECT_TRUE(log.Contains("longer than its lists"));
    EXPECT_TRUE(log.Contains("depth 0 can roll target fish but no target kind has a weight"));
    EXPECT_TRUE(log.Contains("depth 1 can choose two target kinds"));
    EXPECT_TRUE(log.Contains("mSpotFishNumProbabilityDeep adds up to 110"));
    EXPECT_TRUE(log.Contains("mSpotNonTargetFishKind"));  // kind 12 has no size rates
    // The fixture has one sheet with one row, so an index outside it gives null rather than a
    // neighbouring row.
    EXPECT_EQ(d->Row(3, 0), nullptr);
}

TEST_F(FishTablesTest, WaterTemperatureByCourseSeasonAndSetting) {
    WaterTemperatureTbl* tbl = WaterTemperatureTbl::Instance();
    // The shipped table: summer (1) on CircleLake (offset −3 from 25): warm 26, common 22, cold 18.
    EXPECT_EQ(tbl->getCourseData(1).getSeasonData(1).getWaterTemperature(0), 26);
    EXPECT_EQ(tbl->getCourseData(1).getSeasonData(1).getWaterTemperature(2), 18);
    // Made after the valid lookups, so the count below covers only the three misses.
    eng::LogCapture log;
    // A missing course can still be chained through season and setting: the result is 0 degrees.
    EXPECT_EQ(tbl->getCourseData(6).getSeasonData(0).getWaterTemperature(0), 0);
    EXPECT_EQ(tbl->getCourseData(0).getSeasonData(5).getWaterTemperature(0), 0);
    EXPECT_EQ(tbl->getCourseData(0).getSeasonData(0).getWaterTemperature(3), 0);
    // Exactly three: the missing course, season and setting each log once, and the rest of a chain
    // adds no second line.
    EXPECT_EQ(log.Count("WaterTemperatureTbl: no"), 3u);
}

}  // namespace
}  // namespace tarn
