/*
 * Checks the lookups that turn a lure number, a level and a course into appeal values, released
 * actions and range boxes, and the reading of the table behind them. Most tests overwrite three
 * records of the shipped table with small known data and compare the results row by row. The last
 * two go to the data itself, first the shipped table together with its distance bands, then a
 * damaged one that must be reported, padded and still usable. A recurring trap is that levels
 * count from 1 while lists and boxes count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureInfoTbl.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/DesignerTable.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/shop/ItemManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using nlohmann::json;
using A = BassLure::ActionType;
using V = eng::Vector3;

class LureInfoTblTest : public test::EngineFixture {
  protected:
    // Over the shipped table: lure 0 is whole (ten release lists, boxes on course 2); lure 1 is short
    // (three lists, boxes on two courses only, the second of them empty); lure 2 has no lists.
    LureInfoTbl* Table() {
        // The component arrives filled with the shipped table, so whatever is not overwritten
        // below keeps its shipped value. Tests should compare only fields that are set here.
        auto* tbl = eng::GameObject::Create("LureInfoTbl")->AddComponent<LureInfoTbl>();
        LureInfoTbl::LureInfo& whole = tbl->m_LureInfo[0];
        whole.AppealData = {.AppealPowerInit = 1.0f,
                            .AppealRangeInit = 5.0f,
                            .AppealPowerAdd = 0.25f,
                            .AppealRangeAdd = 0.5f,
                            .AppealPowerReinforcementAddDraw = 0.5f,
                            .AppealRangeReinforcementAddDraw = 1.0f};
        // Replaces the shipped lists with ten empty ones before three of them are filled. Twitch
        // stands in list 0 and again in list 5 on purpose, because the release test and the
        // release level search treat such a repeat differently.
        whole.ActionCommand.assign(10, {});
        whole.ActionCommand[0].m_ReleaseActionType = {A::LeeRingAndPause, A::Twitch};
        whole.ActionCommand[2].m_ReleaseActionType = {A::Jerk};
        whole.ActionCommand[5].m_ReleaseActionType = {A::Dancing, A::Twitch};
        whole.BoxScaleSize.assign(6, {{V(0.5f, 0.5f, 0.5f)}});
        // Three entries that differ from each other and from the 0.5 box of the other courses, so
        // a wrong course or a wrong level shows in the result.
        whole.BoxScaleSize[2].boxSize = {V(1, 1, 1), V(2, 1, 2), V(3, 1.5f, 3)};
        LureInfoTbl::LureInfo& shortOne = tbl->m_LureInfo[1];
        shortOne.ActionCommand.assign(3, {});
        shortOne.ActionCommand[0].m_ReleaseActionType = {A::Twitch};
        shortOne.ActionCommand[2].m_ReleaseActionType = {A::Jerk};
        shortOne.BoxScaleSize = {{{V(1, 1, 1)}}, {{}}};
        tbl->m_LureInfo[2].ActionCommand.clear();
        tbl->m_AddSize = V(0.5f, 0.25f, 0.5f);
        return tbl;
    }
    // Sets or clears the item's own bit, with the item number as the shift. The flag lives in the
    // item manager and stays as it is until the next call, so a test has to set it for each case
    // and not only where it is wanted.
    static void WideAppeal(bool on) {
        if (on)
            ItemManager::Instance()->FlagOn(1 << LureInfoTbl::WideAppealItem);
        else
            ItemManager::Instance()->FlagOff(1 << LureInfoTbl::WideAppealItem);
    }
};

// The plain and the reinforcement formulas share their start values and differ in the step. At
// level 4 the power is 1 + 4 × 0.25 = 2 and the dialog's is 1 + 4 × 0.5 = 3. A negative level
// counts as 0 and gives the start values.
TEST_F(LureInfoTblTest, LevelFormulasStartFromInitAndAddOneStepPerLevel) {
    LureInfoTbl* tbl = Table();
    struct Case {
        int lv;
        float power, range, powerDraw, rangeDraw;
    };
    // Init + lv × add: power 1 + 0.25 lv, range 5 + 0.5 lv; the dialog's 1 + 0.5 lv and 5 + 1 lv.
    const Case cases[] = {{-3, 1.0f, 5.0f, 1.0f, 5.0f},
                          {0, 1.0f, 5.0f, 1.0f, 5.0f},
                          {1, 1.25f, 5.5f, 1.5f, 6.0f},
                          {4, 2.0f, 7.0f, 3.0f, 9.0f},
                          {9, 3.25f, 9.5f, 5.5f, 14.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(tbl->getLurePowerLv(0, c.lv), c.power) << c.lv;
        EXPECT_FLOAT_EQ(tbl->getLureRangeLv(0, c.lv), c.range) << c.lv;
        EXPECT_FLOAT_EQ(tbl->getLurePowerLvReinforcement(0, c.lv), c.powerDraw) << c.lv;
        EXPECT_FLOAT_EQ(tbl->getLureRangeLvReinforcement(0, c.lv), c.rangeDraw) << c.lv;
    }
    eng::LogCapture log;
    // A lure number outside 0 to 9, on either side, gives 0 and not the values of another lure.
    // The error names the function and the number.
    EXPECT_EQ(tbl->getLurePowerLv(10, 1), 0.0f);
    EXPECT_EQ(tbl->getLureRangeLv(-1, 1), 0.0f);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "LureInfoTbl.getLurePowerLv: lure type 10 is not in the table"));
}

// Level n looks through lists 0 to n - 1. A level above the number of lists is refused outright
// and not cut down to the last list, so lure 1 at level 4 loses even the Twitch that its list 0
// grants at level 1.
TEST_F(LureInfoTblTest, ActionsAreReleasedByTheListsUpToTheLevel) {
    LureInfoTbl* tbl = Table();
    struct Case {
        int lure, lv;
        A action;
        bool released;
    };
    const Case cases[] = {
        {0, 0, A::Twitch, false},           // no level: nothing outside debug
        {0, 1, A::Twitch, true},            // list 0 is level 1
        {0, 1, A::Jerk, false},             // list 2 is level 3
        {0, 2, A::Jerk, false},             //
        {0, 3, A::Jerk, true},              //
        {0, 10, A::Jerk, true},             // stays released
        {0, 5, A::Dancing, false},          // list 5 is level 6
        {0, 6, A::Dancing, true},           //
        {0, 10, A::Jigging, false},         // in no list
        {0, 11, A::Twitch, false},          // more levels than lists: nothing
        {1, 3, A::Jerk, true},              // the short lure's three lists
        {1, 4, A::Twitch, false},           // a lure with fewer lists than the level releases nothing
        {2, 1, A::LeeRingAndPause, false},  // a lure without lists
    };
    for (const Case& c : cases)
        EXPECT_EQ(tbl->isLureActionCommand(c.lure, c.lv, c.action), c.released)
            << c.lure << " lv " << c.lv << " action " << int(c.action);
}

TEST_F(LureInfoTblTest, DebugModeWithAllLuresFullReleasesEveryActionAtEveryLevel) {
    LureInfoTbl* tbl = Table();
    auto* debug = eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    auto params = std::make_shared<DebugParams>();
    params->isDebugMode = true;
    params->isAllLureFull = true;
    // The manager shares this object with the test, so the change to params further down reaches
    // it without another assignment.
    debug->debugParams = params;
    // Jigging is in no list, and neither level 0 nor level 11 is valid for ten lists, so only the
    // debug shortcut can say yes, and it has to come before the level check.
    EXPECT_TRUE(tbl->isLureActionCommand(0, 0, A::Jigging));
    EXPECT_TRUE(tbl->isLureActionCommand(0, 11, A::Jigging));
    params->isDebugMode = false;  // the flag needs the master switch
    EXPECT_FALSE(tbl->isLureActionCommand(0, 0, A::Jigging));
}

// The result is a list index, not the level that isLureActionCommand expects: Jerk in list 2 gives
// 2 but is released from level 3. A result of 0 does not tell an action found only in list 0 from
// one found nowhere.
TEST_F(LureInfoTblTest, ReleaseLevelIsTheFirstListAfterListZero) {
    LureInfoTbl* tbl = Table();
    struct Case {
        int lure;
        A action;
        int lv;
    };
    const Case cases[] = {
        {0, A::LeeRingAndPause, 0},  // only in list 0: shown as "Lv.1"
        {0, A::Twitch, 5},           // in list 0 and list 5: the search goes past list 0
        {0, A::Jerk, 2},
        {0, A::Jigging, 0},  // nowhere
        {1, A::Jerk, 2},     // a short lure's lists are searched as far as they go
    };
    for (const Case& c : cases) EXPECT_EQ(tbl->getLureActionLv(c.lure, c.action), c.lv) << int(c.action);
    eng::LogCapture log;
    // Twitch stands only in list 0, which the search skips, so it runs off the end of the three
    // lists, logs the short count and returns 0. Jerk is found at index 2, before that end is
    // reached.
    EXPECT_EQ(tbl->getLureActionLv(1, A::Twitch), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lure 1 has 3 release lists, not 10"));
    EXPECT_EQ(tbl->getLureActionLv(12, A::Twitch), 0);
}

// Level n reads entry n - 1, and the wide appeal addition applies only if that entry exists. Level
// 3 with the item gives (3, 1.5, 3) + (0.5, 0.25, 0.5) = (3.5, 1.75, 3.5). Level 0 and levels past
// the end fall back to entry 0 without the addition.
TEST_F(LureInfoTblTest, RangeBoxIsTheLevelsEntryWithTheWideAppealAdditionOnlyForALevelWithAnEntry) {
    LureInfoTbl* tbl = Table();
    // Read only when -1 is passed as the level: the saved level 2 leads to entry 1, the box (2, 1,
    // 2).
    GameManager::Instance()->PlayerData().setLureLv(0, 2);
    struct Case {
        int stage, lv;
        bool item;
        V box;
    };
    const Case cases[] = {
        {2, 3, false, V(3, 1.5f, 3)},        // level 3: entry 2
        {2, 3, true, V(3.5f, 1.75f, 3.5f)},  // + m_AddSize
        {2, 1, true, V(1.5f, 1.25f, 1.5f)},  //
        {2, 0, false, V(1, 1, 1)},           // level 0: entry 0
        {2, 0, true, V(1, 1, 1)},            // ... without the addition
        {2, 4, true, V(1, 1, 1)},            // past the entries: entry 0 without the addition
        {2, -1, false, V(2, 1, 2)},          // the saved level, 2
        {0, 1, false, V(0.5f, 0.5f, 0.5f)},  //
        {6, 1, false, V(0, 0, 0)},           // no such course
        {-1, 1, true, V(0, 0, 0)},           //
    };
    for (const Case& c : cases) {
        WideAppeal(c.item);
        // The course comes first, then the lure, then the level. All three are plain integers, so
        // swapped arguments would compile without a word.
        const V box = tbl->getLureRangeBox(c.stage, 0, c.lv);
        EXPECT_EQ(box, c.box) << c.stage << " lv " << c.lv << " item " << c.item;
    }
    // The last row left the item on. It is switched off so that lure 1's box on course 0 comes
    // back without the addition.
    WideAppeal(false);
    eng::LogCapture log;
    EXPECT_EQ(tbl->getLureRangeBox(3, 1, 1), V(0, 0, 0));  // the short lure has two courses
    EXPECT_EQ(tbl->getLureRangeBox(1, 1, 1), V(0, 0, 0));  // and an empty one
    EXPECT_EQ(tbl->getLureRangeBox(0, 1, 1), V(1, 1, 1));
    EXPECT_EQ(tbl->getLureRangeBox(0, 10, 1), V(0, 0, 0));
    // A course that is absent and a course with an empty box list are reported in the same words,
    // and both give a zero box.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lure 1 has no box for course 3"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lure 1 has no box for course 1"));
}

// Unlike the appeal lookups, which return 0, getLureInfo answers an unknown lure with record 0,
// recognised here by its ten lists. Callers get a usable record but cannot tell from it that the
// number was wrong.
TEST_F(LureInfoTblTest, ARecordOutsideTheTableIsRecordZeroWithAnErrorLine) {
    LureInfoTbl* tbl = Table();
    eng::LogCapture log;
    EXPECT_EQ(tbl->getLureInfo(12).ActionCommand.size(), 10u);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "LureInfoTbl.getLureInfo: lure type 12 is not in the table"));
    // With no records at all there is no record 0 to fall back on, so the lookups must manage with
    // an empty one.
    tbl->m_LureInfo.clear();
    EXPECT_TRUE(tbl->getLureInfo(0).ActionCommand.empty());
    EXPECT_FALSE(tbl->isLureActionCommand(0, 1, A::Twitch));
    EXPECT_EQ(tbl->getLureRangeBox(0, 0, 1), V(0, 0, 0));
}

TEST_F(LureInfoTblTest, TheShippedTableGivesEveryLureFiveReleasedActionsWithBandsAndBoxes) {
    // Capturing starts before the component is created, because that is when the table is read and
    // its errors would be logged.
    eng::LogCapture log;
    // The component reads the shipped table as it is created.
    LureInfoTbl& table = *eng::GameObject::Create("LureInfoTbl")->AddComponent<LureInfoTbl>();
    // The bands come from a table of their own. Checking both tables together catches an action
    // that a button offers but for which no distance was entered.
    auto bands = LoadSharedTable<LureDistanceRangeTbl>();
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t);
        const LureInfoTbl::LureInfo info = table.getLureInfo(t);
        // ASSERT on both sizes, since the loop below indexes entries 0 to 4 without a check of its
        // own.
        ASSERT_EQ(info.m_ActionType.size(), 5u);
        ASSERT_EQ(info.ActionTexture.size(), 5u);
        EXPECT_EQ(info.ActionCommand.size(), 10u);
        ASSERT_EQ(info.BoxScaleSize.size(), 6u);
        for (const auto& course : info.BoxScaleSize) EXPECT_EQ(course.boxSize.size(), 10u);
        const LureActionInitTbl row = bands->getLureActionInitTbl(t);
        for (size_t b = 0; b < 5; ++b) {
            const A action = info.m_ActionType[b];
            EXPECT_NE(action, A::None);
            EXPECT_NE(info.ActionTexture[b], "none");
            // Every button's action is released by level 10 and has distance bands of its own.
            EXPECT_TRUE(table.isLureActionCommand(t, 10, action)) << b;
            EXPECT_TRUE(std::any_of(row.LureActionType.begin(), row.LureActionType.end(),
                                    [&](const LureDistanceRange& e) { return e.ActionType == action; }))
                << b;
        }
        // Buttons 1 and 2 work from level 1: the course preview presses them on any lure.
        EXPECT_TRUE(table.isLureActionCommand(t, 1, info.m_ActionType[1]));
        EXPECT_TRUE(table.isLureActionCommand(t, 1, info.m_ActionType[2]));
    }
    // The tutorial's floating minnow: the pause-and-reel, and the twitch on button 1.
    const LureInfoTbl::LureInfo minnow = table.getLureInfo(2);
    EXPECT_EQ(minnow.m_ActionType[0], A::LeeRingAndPause);
    EXPECT_EQ(minnow.m_ActionType[1], A::Twitch);
    EXPECT_EQ(minnow.ActionTexture[1], "twitch");
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(LureInfoTblTest, BadAndShortDataIsReportedAndPaddedSoEveryLookupLands) {
    json lures = json::array();
    // Builds sound records first and then damages a single one at a time, so each error line below
    // can be traced to one lure: 3, 4, 5 or the missing 9.
    for (int t = 0; t < 9; ++t) {  // one lure short
        json courses = json::array();
        for (int c = 0; c < 6; ++c) courses.push_back({{"boxSize", {{2, 1, 2}, {3, 1, 3}}}});
        json lists = json::array();
        for (int l = 0; l < 10; ++l)
            lists.push_back({{"m_ReleaseActionType", l == 0 ? json{7} : json::array()}});
        json lure = {{"actionNum", 5},
                     {"m_ActionType", {1, 7, 8, 11, 20}},
                     {"AppealPower", json::array()},
                     {"AppealRange", json::array()},
                     {"AppealData",
                      {{"AppealPowerInit", 1.0},
                       {"AppealRangeInit", 5.0},
                       {"AppealPowerAdd", 0.1},
                       {"AppealRangeAdd", 0.5},
                       {"AppealPowerReinforcementAddDraw", 0.1},
                       {"AppealRangeReinforcementAddDraw", 0.5}}},
                     {"ActionTexture", {"reeling", "twitch", "jerk", "dancing", "jigging"}},
                     {"BoxScaleSize", courses},
                     {"ActionCommand", lists},
                     {"m_FightLurePosOffset", {0, -0.01, 0.02}}};
        if (t == 3) {
            // Two faults in one record: three release lists where ten are expected, and a number
            // at index 3 of the actions that is none of the known ones.
            lure["ActionCommand"] = json::array({lists[0], lists[1], lists[2]});
            lure["m_ActionType"] = {1, 7, 8, 23, 20};
        }
        if (t == 4) lure["BoxScaleSize"][1]["boxSize"] = json::array();
        // Both too short and wrong in type: a number stands where a texture name belongs. The good
        // first entry is kept and the other four become "none".
        if (t == 5) lure["ActionTexture"] = {"reeling", 4};
        lures.push_back(lure);
    }
    const json table = {{"m_LureInfo", lures},
                        {"m_AddSize", {1, 0.5, 1}},
                        {"m_AppealPowerMax", 2},
                        {"m_AppealRangeMax", 12},
                        {"m_NoticeProbability", {30, 20, 10}},
                        {"m_NotNoticeRate", 0.9}};
    // The component is made before the capture starts, so the log holds only what reading the
    // damaged table reports.
    LureInfoTbl& tbl = *eng::GameObject::Create("LureInfoTbl")->AddComponent<LureInfoTbl>();
    eng::LogCapture log;
    // False means that something was wrong, not that nothing was read: the checks below use the
    // records it filled in all the same.
    EXPECT_FALSE(ReadTable(tbl, table, "lures"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lures: m_LureInfo: has 9 entries, expected 10"));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "lures: m_LureInfo[3].ActionCommand: has 3 entries, expected 10"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lures: m_LureInfo[3].m_ActionType[3]"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lures: m_LureInfo[4].BoxScaleSize[1]"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lures: m_LureInfo[5].ActionTexture"));

    EXPECT_EQ(tbl.getLureInfo(3).ActionCommand.size(), 10u);  // padded with empty lists
    EXPECT_EQ(tbl.getLureInfo(3).m_ActionType[3], A::None);
    // This works only because of the padding. With its three original lists, level 10 would exceed
    // their number and nothing would be released.
    EXPECT_TRUE(tbl.isLureActionCommand(3, 10, A::Twitch));
    // Both levels give a zero box on the course whose list is empty. The damage stays there: on
    // course 0 the same lure still finds entry 1, the box (3, 1, 3), for level 2.
    EXPECT_EQ(tbl.getLureRangeBox(1, 4, 1), V(0, 0, 0));
    EXPECT_EQ(tbl.getLureRangeBox(1, 4, 2), V(0, 0, 0));
    EXPECT_EQ(tbl.getLureRangeBox(0, 4, 2), V(3, 1, 3));
    EXPECT_EQ(tbl.getLureInfo(5).ActionTexture,
              (std::vector<std::string>{"reeling", "none", "none", "none", "none"}));
    // The missing lure still answers: five empty buttons, ten empty lists, a zero box per course.
    const LureInfoTbl::LureInfo missing = tbl.getLureInfo(9);
    // Padding gives the missing lure the same shape as a real one, so code that walks five buttons
    // or ten lists needs no special case. Its contents are empty, so no action is released and the
    // release level is 0.
    EXPECT_EQ(missing.m_ActionType.size(), 5u);
    EXPECT_EQ(missing.ActionCommand.size(), 10u);
    EXPECT_EQ(tbl.getLureRangeBox(5, 9, 3), V(0, 0, 0));
    EXPECT_FALSE(tbl.isLureActionCommand(9, 10, A::Twitch));
    EXPECT_EQ(tbl.getLureActionLv(9, A::Twitch), 0);
}

}  // namespace
}  // namespace tarn
