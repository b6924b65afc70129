// The item manager's countdown: items switch on, count down by 0.33 game minutes a second only
// while the outing clock runs (whatever the frame rate), run out and clear their bit, and make the
// target mode, sonar and searcher calls of items 2, 3 and 5 once; the published coefficients follow
// the items; a missing table is a log line and the standard hour.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/shop/ItemManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

struct CountdownCalls {
    static inline bool clock = true, boatCamera = true;
    static inline int start = 0, end = 0, sonar = 0, searcher = 0, searcherOut = 0;
    static void Reset() {
        clock = boatCamera = true;
        start = end = sonar = searcher = searcherOut = 0;
    }
    static ItemManager::SceneCalls Calls() {
        return {[] { return clock; }, [] { return boatCamera; }, [] { ++start; },      [] { ++end; },
                [] { ++sonar; },      [] { ++searcher; },        [] { ++searcherOut; }};
    }
};

class ItemCountdown : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CountdownCalls::Reset();
        ItemManager::s_Calls = CountdownCalls::Calls();
        eng::GameObject* go = eng::GameObject::Create("ItemManager");
        table = go->AddComponent<ItemInfoTbl>();
        items = go->AddComponent<ItemManager>();
        items->m_ItemInfo = table;
        Step();
    }
    void TearDown() override {
        ItemManager::s_Calls = ItemManager::SceneCalls::Real();
        EngineFixture::TearDown();
    }
    void RunSeconds(float s) { Step(int(s * float(framesPerSecond) + 0.5f)); }
    ItemInfoTbl* table = nullptr;
    ItemManager* items = nullptr;
};

TEST_F(ItemCountdown, NumbersOutsideTheItemsReadOffAndTimeless) {
    items->FlagOn(1023);
    EXPECT_FALSE(items->FlagCheckNum(10));
    EXPECT_FALSE(items->FlagCheckNum(-1));
    EXPECT_TRUE(items->FlagCheckNum(9));
    EXPECT_FLOAT_EQ(items->ReturnItemTimer(9), 0.0f) << "item 9 has no timer";
    EXPECT_FLOAT_EQ(items->ReturnItemTimer(-1), 0.0f);
    EXPECT_FLOAT_EQ(items->ReturnItemTimer(10), 0.0f);
}

TEST_F(ItemCountdown, TimersStartAtTheirRowsAndDropOnlyWhileTheClockRuns) {
    for (int n = 0; n < ItemManager::TimedItemNum; ++n)
        EXPECT_FLOAT_EQ(items->ReturnItemTimer(n), table->getItemInfo(n).time) << n;
    const float full = items->FullTime(7);
    items->FlagOn(1 << 7);
    // Ten seconds of a running clock: 3.3 game minutes.
    RunSeconds(10.0f);
    EXPECT_NEAR(items->ReturnItemTimer(7), full - 3.3f, 1e-3f);
    // A stopped clock (a window open, the landing, time-up) moves nothing.
    CountdownCalls::clock = false;
    RunSeconds(20.0f);
    EXPECT_NEAR(items->ReturnItemTimer(7), full - 3.3f, 1e-3f);
    EXPECT_TRUE(items->FlagCheckNum(7));
    // Switched on again while on, it keeps its time.
    CountdownCalls::clock = true;
    items->FlagOn(1 << 7);
    RunSeconds(10.0f);
    EXPECT_NEAR(items->ReturnItemTimer(7), full - 6.6f, 1e-3f);
}

TEST_F(ItemCountdown, AnItemUsedWhileTheClockIsStoppedStartsWithItsFullTime) {
    const float full = items->FullTime(6);
    items->FlagOn(1 << 6);
    RunSeconds(30.0f);  // 9.9 game minutes spent
    // Off in a frame the clock runs: its timer is set back to the whole time.
    items->FlagOff(1 << 6);
    Step();
    EXPECT_FLOAT_EQ(items->ReturnItemTimer(6), full);
    // Used with the clock stopped (the use dialog holds it) it waits at the whole time ...
    CountdownCalls::clock = false;
    items->FlagOn(1 << 6);
    RunSeconds(5.0f);
    EXPECT_FLOAT_EQ(items->ReturnItemTimer(6), full);
    // ... and counts from there once the clock runs: one frame is 0.33 / 30 game minutes.
    CountdownCalls::clock = true;
    Step();
    EXPECT_NEAR(items->ReturnItemTimer(6), full - 0.33f / 30.0f, 1e-4f);
    // Switched off and on again without the clock ever running between, it keeps its time.
    RunSeconds(10.0f);
    CountdownCalls::clock = false;
    items->FlagOff(1 << 6);
    Step();
    items->FlagOn(1 << 6);
    CountdownCalls::clock = true;
    Step();
    EXPECT_NEAR(items->ReturnItemTimer(6), full - 3.3f - 2.0f * 0.33f / 30.0f, 1e-3f);
}

TEST_F(ItemCountdown, TheCountdownIsTheSameAtFifteenAndSixtyFramesASecond) {
    for (int fps : {15, 60}) {
        SCOPED_TRACE(fps);
        RestartAt(fps);
        const float full = items->FullTime(8);
        items->FlagOn(1 << 8);
        RunSeconds(10.0f);
        EXPECT_NEAR(items->ReturnItemTimer(8), full - 3.3f, 1e-3f);
    }
}

TEST_F(ItemCountdown, AnItemRunsOutClearsItsBitAndItsKindInThatFrame) {
    items->FlagOn(1 << 0);
    items->AppealBoosterTargetIndex = 3;
    const float seconds = items->FullTime(0) / ItemManager::GameMinutesPerSecond;
    int frames = 0;
    while (items->FlagCheckNum(0) && frames < int(seconds * 30.0f) + 60) {
        EXPECT_EQ(items->AppealBoosterTargetIndex, 3);
        Step();
        ++frames;
    }
    EXPECT_FALSE(items->FlagCheckNum(0));
    EXPECT_EQ(items->AppealBoosterTargetIndex, -255) << "in the frame the booster ran out";
    EXPECT_NEAR(float(frames), seconds * 30.0f, 2.0f);
}

TEST_F(ItemCountdown, TheTargetSonarAndSearcherCallsComeOnce) {
    // The searcher's marks are cleared in every counted frame while it is off.
    CountdownCalls::searcherOut = 0;
    RunSeconds(1.0f);
    EXPECT_EQ(CountdownCalls::searcherOut, 30);
    CountdownCalls::searcherOut = 0;
    items->FlagOn((1 << 2) | (1 << 3) | (1 << 5));
    RunSeconds(2.0f);
    EXPECT_EQ(CountdownCalls::start, 1);
    EXPECT_EQ(CountdownCalls::sonar, 1);
    EXPECT_EQ(CountdownCalls::searcher, 1);
    EXPECT_EQ(CountdownCalls::searcherOut, 0);
    // The searcher starts afresh after a reset: its marks cleared and its time full again.
    items->ResetBigBassSearcher();
    EXPECT_EQ(CountdownCalls::searcherOut, 1);
    EXPECT_FLOAT_EQ(items->ReturnItemTimer(5), ItemManager::ItemEffectTime);
    Step();
    EXPECT_EQ(CountdownCalls::searcher, 2);
    // At the end: the target mode ends once, the sonar refreshes once more.
    const float longest = std::max({items->FullTime(2), items->FullTime(3), items->FullTime(5)}) + 1.0f;
    RunUntil([&] { return !items->FlagCheck((1 << 2) | (1 << 3) | (1 << 5)); }, longest / 0.33f);
    EXPECT_EQ(CountdownCalls::start, 1);
    EXPECT_EQ(CountdownCalls::end, 1);
    EXPECT_EQ(CountdownCalls::sonar, 2);
    // Away from the boat camera the wide sonar refreshes nothing.
    CountdownCalls::boatCamera = false;
    items->FlagOn(1 << 3);
    RunUntil([&] { return !items->FlagCheckNum(3); }, items->FullTime(3) / 0.33f + 2.0f);
    EXPECT_EQ(CountdownCalls::sonar, 2);
}

TEST_F(ItemCountdown, TheCoefficientsAreTheRowsWhileTheirItemsAreOn) {
    struct Case {
        int item;
        float ItemState::*field;
    };
    const Case kCases[] = {{1, &ItemState::RangeUpBoosterCoefficient},
                           {7, &ItemState::HighPowerReelCoefficient},
                           {8, &ItemState::StrongHookCoefficient}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        EXPECT_FLOAT_EQ(items->*c.field, 1.0f);
        items->FlagOn(1 << c.item);
        Step();
        EXPECT_FLOAT_EQ(items->*c.field, table->getItemInfo(c.item).coefficient);
        items->FlagOff(1 << c.item);
        Step();
        EXPECT_FLOAT_EQ(items->*c.field, 1.0f);
    }
    items->FlagOn(1 << 2);
    EXPECT_FLOAT_EQ(items->SmartCastingCoefficient(), 0.0f) << "the target camera casts without scatter";
}

TEST_F(ItemCountdown, WithoutATableEveryItemLastsTheStandardHour) {
    eng::LogCapture log;
    eng::GameObject* go = eng::GameObject::Create("BareItems");
    auto* bare = go->AddComponent<ItemManager>();
    eng::Destroy(table->gameObject());
    Step();
    EXPECT_EQ(log.Count("no item table"), 1u);
    for (int n = 0; n < ItemManager::TimedItemNum; ++n) EXPECT_FLOAT_EQ(bare->ReturnItemTimer(n), 60.0f) << n;
}

}  // namespace
}  // namespace tarn
