/*
 * Checks three angler tables from both sides: the shipped assets must load without error lines,
 * and broken input must be reported and replaced. LoadSharedTable reads an asset by its path,
 * while ReadSharedTable takes JSON built in the test and a name that starts its error lines. Both
 * return the table and can report success through a flag. A bad value does not stop a read: the
 * table stays usable, with a neutral value in the bad place.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureDivingFlameTbl.h"
#include "game/angler/PlayerExpTbl.h"
#include "game/core/tables/DesignerTable.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using nlohmann::json;

class AnglerTables : public test::EngineFixture {};

TEST_F(AnglerTables, TheShippedTablesLoadCleanAndFollowTheirRules) {
    eng::LogCapture log;
    // Starts false, so the first check passes only if the loader itself reports success.
    bool ok = false;
    auto exp = LoadSharedTable<PlayerExpTbl>(PlayerExpTbl::AssetPath, &ok);
    EXPECT_TRUE(ok);
    // Level n begins where the level rule says: 15 × n × (n − 1) / 2.
    EXPECT_EQ(exp->getPlayerExpInfo(1), 0);
    EXPECT_EQ(exp->getPlayerExpInfo(2), 15);
    EXPECT_EQ(exp->getPlayerExpInfo(6), 225);
    // The last level checked: 15 × 99 × 98 / 2 = 72765.
    EXPECT_EQ(exp->getPlayerExpInfo(99), 72765);

    auto bands = LoadSharedTable<LureDistanceRangeTbl>(LureDistanceRangeTbl::AssetPath, &ok);
    EXPECT_TRUE(ok);
    for (int t = 0; t < LureDistanceRangeTbl::LureTypeNum; ++t) {
        const LureActionInitTbl row = bands->getLureActionInitTbl(t);
        // Each lure type needs at least one action entry, and the row's position must equal its
        // LureType, since callers look rows up by that number.
        ASSERT_FALSE(row.LureActionType.empty()) << t;
        EXPECT_EQ(int(row.LureType), t);
    }
    auto diving = LoadSharedTable<LureDivingFlameTbl>(LureDivingFlameTbl::AssetPath, &ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(diving->getLureFlameInfoTbl(0).Flame, 0.0f);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(AnglerTables, BadValuesAreReportedAndTakeTheirNeutralOnes) {
    eng::LogCapture log;
    json rows = json::array();
    // Experience rises by 10 a row except at row 5, which drops to 3, so the sequence runs 30, 40,
    // 3, 60.
    for (int i = 0; i < 100; ++i) rows.push_back({{"m_exp", i == 5 ? 3 : 10 * i}});
    auto exp = ReadSharedTable<PlayerExpTbl>({{"m_PlayerExpInfo", rows}}, "exp");
    EXPECT_EQ(exp->getPlayerExpInfo(5), 40);  // below level 4's 40: level 4's is used
    // The hundred rows are numbered 0 to 99, so 100 is just past the end: it answers 0 and logs
    // the missing row.
    EXPECT_EQ(exp->getPlayerExpInfo(100), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "exp: m_PlayerExpInfo[5]: below the level before it"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "PlayerExpTbl: no row 100"));

    json lures = json::array();
    // Ten lures start from the same good entry and three are then broken: lure 2 has distances
    // that fall from 0.8 to 0.4, lure 3 has no entries, and lure 4 has an action type that is
    // refused.
    for (int t = 0; t < 10; ++t) {
        json entries = json::array(
            {{{"ActionType", 0}, {"DistanceRange", {0, 0.4, 0.8, 1.2}}, {"AppealHeightRange", 1}}});
        if (t == 2) entries[0]["DistanceRange"] = {0, 0.8, 0.4, 1.2};
        if (t == 3) entries = json::array();
        if (t == 4) entries[0]["ActionType"] = 23;
        lures.push_back({{"LureType", t}, {"LureActionType", entries}});
    }
    // Set to true here because the read is expected to turn it false.
    bool ok = true;
    auto bands = ReadSharedTable<LureDistanceRangeTbl>({{"m_LureActionInitTbl", lures}}, "bands", &ok);
    EXPECT_FALSE(ok);
    // The fallback splits the distance into equal thirds. It replaces all four values of a bad
    // range, even though only the order of the middle two was wrong.
    const std::array<float, 4> fallback{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    EXPECT_EQ(bands->getLureActionInitTbl(2).LureActionType[0].DistanceRange, fallback);
    EXPECT_EQ(bands->getLureActionInitTbl(3).LureActionType.size(), 1u);
    EXPECT_EQ(bands->getLureActionInitTbl(3).LureActionType[0].DistanceRange, fallback);
    // Lure 1 keeps its own 0.8, so a fault in one lure leaves the others as they were read.
    EXPECT_EQ(bands->getLureActionInitTbl(1).LureActionType[0].DistanceRange[2], 0.8f);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "bands: m_LureActionInitTbl[2].LureActionType[0].DistanceRange"));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "bands: m_LureActionInitTbl[4].LureActionType[0].ActionType"));
    EXPECT_EQ(bands->getLureActionInitTbl(10).LureActionType.size(), 1u);  // with an error line

    // The first band, 0 to 30, is valid; the second starts at 40 and ends at 30, so it can hold no
    // value.
    json dives = json::array({{{"FlameMinParam", 0}, {"FlameMaxParam", 30}, {"Flame", 10}},
                              {{"FlameMinParam", 40}, {"FlameMaxParam", 30}, {"Flame", 10}}});
    auto diving = ReadSharedTable<LureDivingFlameTbl>({{"m_LureFlameInfo", dives}}, "dives", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(diving->getLureFlameInfoTbl(0).Flame, 10.0f);
    EXPECT_EQ(diving->getLureFlameInfoTbl(1).FlameMinParam, -1.0f);   // never matches
    // Two entries were given and the table has 20, so index 19 is the last of the padded ones.
    EXPECT_EQ(diving->getLureFlameInfoTbl(19).FlameMinParam, -1.0f);  // padded
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "dives: m_LureFlameInfo: has 2 entries, expected 20"));
}

}  // namespace
}  // namespace tarn
