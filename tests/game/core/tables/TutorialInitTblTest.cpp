/*
 * Loads the tutorial set-up from its shipped asset, then from a copy of that asset with three
 * faults, and checks that faults are logged by member while the remaining values survive.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

class TutorialInitTblTest : public test::EngineFixture {};

TEST_F(TutorialInitTblTest, TheShippedSetUpLoadsCleanWithThreeHeightsPerGroup) {
    eng::LogCapture log;
    bool ok = false;
    auto table = LoadSharedTable<TutorialInitTbl>(TutorialInitTbl::AssetPath, &ok);
    EXPECT_TRUE(ok);
    const auto init = table->getTutorialInit();
    // Heights are stored flat, three to a group, so a remainder would mean an incomplete group.
    EXPECT_EQ(init.FishPointY.size() % 3, 0u);
    EXPECT_FALSE(init.FishPointY.empty());
    EXPECT_FALSE(init.RoutePoint.empty());
    EXPECT_GT(init.MoveTime, 0.0f);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(TutorialInitTblTest, AZeroMoveTimeAnEmptyRouteAndAnUnknownMemberAreReported) {
    // Starting from the shipped file means the three edits below are the only differences.
    auto json = TableJsonReader::LoadAsset(TutorialInitTbl::AssetPath);
    ASSERT_TRUE(json);
    auto& init = (*json)["mTutorialInit"];
    init["MoveTime"] = 0;
    init["RoutePoint"] = nlohmann::json::array();
    // Differs from FishPointY only in the case of its last letter, so member names must be matched
    // exactly.
    init["FishPointy"] = 1;
    eng::LogCapture log;
    bool ok = true;
    auto table = ReadSharedTable<TutorialInitTbl>(*json, "tutorial", &ok);
    EXPECT_FALSE(ok);
    // The zero is reported but kept; no default replaces it.
    EXPECT_EQ(table->getTutorialInit().MoveTime, 0.0f);
    EXPECT_FALSE(table->getTutorialInit().FishPointY.empty());  // the rest is kept
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "tutorial: mTutorialInit.MoveTime"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "tutorial: mTutorialInit.RoutePoint: the boat drive needs a route"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "tutorial: mTutorialInit.FishPointy: unknown member"));
}

}  // namespace
}  // namespace tarn
