/*
 * Covers the weekly event calendar and the event part of the save: results, reward states, two
 * counters and the bingo card. The day set through the static SetEventCourseDay decides the
 * current kind and run, so it is set before any call that depends on it. Getters compare a stored
 * run with that one, restart outdated records and write the restart back. An installed
 * LinkRecorder collects debug lines, saves and update notices, letting the tests check side
 * effects along with values.
 */
#include <gtest/gtest.h>

#include "game/core/save/SaveData_EventData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/menus/EventBingoCardGUI.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Event = SaveData::EventData;
using Bingo = EventBingoCardGUI::BingoType;

// A result is run × this + score: 2 × kEventRun + 40 is a score of 40 in run 2. These whole
// numbers are far below 2^53, so a double holds them exactly and plain equality works.
constexpr double kEventRun = 1000000000000.0;  // an event run in a stored result

TEST(EventCalendar, KindOfEachDay) {
    struct Case {
        int day;
        int group;
        int run;
        int kind;
    };
    // kind = EventGroupMaxTbl[group] + run mod EventGroupMaxNum[group]
    const Case kCases[] = {
        {0, 0, 0, 0},   {6, 0, 0, 0},   {7, 1, 0, 3},   {14, 2, 0, 5},  {21, 3, 0, 9},   {28, 4, 0, 10},
        {35, 5, 0, 14}, {42, 6, 0, 15}, {48, 6, 0, 15}, {49, 0, 1, 1},  {56, 1, 1, 4},   {63, 2, 1, 6},
        {91, 6, 1, 16}, {98, 0, 2, 2},  {100, 0, 2, 2}, {147, 0, 3, 0}, {182, 5, 3, 14}, {-5, 0, 0, 0},
    };
    // A group lasts seven days and a run is one turn of the seven groups, 49 days. Day 91 is week
    // 13: 13 mod 7 gives group 6, 91 / 49 gives run 1, and 15 + 1 mod 2 gives kind 16. A negative
    // day reads like day 0.
    for (const auto& c : kCases) {
        EXPECT_EQ(Event::EventGroup(c.day), c.group) << c.day;
        EXPECT_EQ(Event::EventRun(c.day), c.run) << c.day;
        EXPECT_EQ(Event::CurrentEventKind(c.day), c.kind) << c.day;
    }
    for (int day = 0; day < 5000; ++day) {
        const int kind = Event::CurrentEventKind(day);
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, Tarn3Define::EventNum);
    }
}

using EventRecord = SaveFixture;

TEST_F(EventRecord, ResultsAreRestampedForTheCurrentRun) {
    // Day 100: group 0, run 2, current kind 2.
    struct Case {
        const char* what;
        int kind;
        double stored;
        double result;
        double after;
        bool logged;
    };
    // The current kind must carry run 2 or it restarts there with no score. Another kind may also
    // be one run behind and restarts only when it is older. A later run is logged and left in
    // storage, but reads as it stands for the current kind and as -1 for another.
    const Case kCases[] = {
        {"current kind, last run", 2, 1 * kEventRun + 40, 2 * kEventRun, 2 * kEventRun, false},
        {"current kind, this run", 2, 2 * kEventRun + 40, 2 * kEventRun + 40, 2 * kEventRun + 40, false},
        {"current kind, a later run", 2, 3 * kEventRun + 40, 3 * kEventRun + 40, 3 * kEventRun + 40, true},
        {"other kind, last run", 0, 1 * kEventRun + 40, 1 * kEventRun + 40, 1 * kEventRun + 40, false},
        {"other kind, this run", 0, 2 * kEventRun + 5, 2 * kEventRun + 5, 2 * kEventRun + 5, false},
        {"other kind, two runs ago", 0, 0 * kEventRun + 40, 2 * kEventRun, 2 * kEventRun, false},
        {"other kind, a later run", 0, 3 * kEventRun, -1, 3 * kEventRun, true},
    };
    NCMBEventManager::SetEventCourseDay(100);
    for (const auto& c : kCases) {
        LinkRecorder link;
        link.Install();
        Event e;
        e.setEventIndexData(c.kind, c.stored);
        // The order matters: this getter may rewrite the stored value, and getEventIndexDataIndex
        // then shows what it left there.
        EXPECT_EQ(e.getEventIndexData(c.kind), c.result) << c.what;
        EXPECT_EQ(e.getEventIndexDataIndex(c.kind), c.after) << c.what;
        EXPECT_EQ(link.debugLines.size(), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_EQ(link.debugLines[0], "getEventIndexData インデックスエラー");
        }
    }
}

TEST_F(EventRecord, KindsOutsideTheSeventeenReadMinusOne) {
    LinkRecorder link;
    link.Install();
    Event e;
    // Kinds run from 0 to 16. The old-week readers log the same text as the plain ones, which is
    // why the expected lines come in equal pairs.
    EXPECT_EQ(e.getEventIndexData(17), -1);
    EXPECT_EQ(e.getEventIndexOldData(-1), -1);
    EXPECT_EQ(e.getEventRewardFlag(17), -1);
    EXPECT_EQ(e.getOldEventRewardFlag(-1), -1);
    EXPECT_EQ(link.debugLines,
              (std::vector<std::string>{
                  "getEventIndexData インデックスエラー", "getEventIndexData インデックスエラー",
                  "getEventRewardFlag インデックスエラー", "getEventRewardFlag インデックスエラー"}));
}

TEST_F(EventRecord, RewardStatesAreRestampedLikeResults) {
    struct Case {
        int day;
        bool old;
        int kind;
        int stored;
        int result;
    };
    // A reward state is run × 10 + state: 21 is state 1 in run 2. The current kind keeps only its
    // own run, so 11 and 35 both become 20; another kind also keeps the run before, so 11 stays
    // while 5 becomes 20. Unlike results, states from a later run are restarted.
    const Case kCases[] = {
        // Day 100: run 2, current kind 2.
        {100, false, 2, 21, 21},
        {100, false, 2, 11, 20},
        {100, false, 2, 35, 20},
        {100, false, 0, 11, 11},
        {100, false, 0, 23, 23},
        {100, false, 0, 5, 20},
        {100, false, 0, 31, 20},
        // Last week of day 100 is day 93: run 1, current kind 16.
        {100, true, 16, 11, 11},
        {100, true, 16, 21, 10},
        {100, true, 3, 2, 2},
        {100, true, 3, 21, 10},
        // Before day 7 the old form reads the same day.
        {3, true, 0, 1, 1},
        {3, true, 0, 11, 0},
    };
    for (const auto& c : kCases) {
        NCMBEventManager::SetEventCourseDay(c.day);
        Event e;
        e.setEventRewardFlag(c.kind, c.stored);
        const int got = c.old ? e.getOldEventRewardFlag(c.kind) : e.getEventRewardFlag(c.kind);
        EXPECT_EQ(got, c.result) << "day " << c.day << " kind " << c.kind << " stored " << c.stored;
        // Both readers must agree with the result, which shows that the restart was stored and not
        // just returned.
        EXPECT_EQ(e.getEventRewardFlagIndex(c.kind), c.result);
        EXPECT_EQ(e.getEventReward(c.kind), c.result);
    }
}

TEST_F(EventRecord, LastWeeksBingoResultRestartedDealsANewCard) {
    // Day 91: last week is day 84, group 5, run 1, whose kind is the bingo sheet (14).
    NCMBEventManager::SetEventCourseDay(91);
    SaveData store;
    store.Load();
    LinkRecorder link;
    link.store = &store;
    link.Install();
    eng::Random::InitState(11);
    Event& e = *store.eventData;
    // Marks are set beforehand so that the new card can be seen to wipe both the shown and the
    // pending ones.
    e.setHoleBingo(3, true);
    e.setTempIsBingoHole(5, true);

    EXPECT_EQ(e.getEventIndexData(14), 0.0);  // this week's read: kind 14 is one run behind, kept
    EXPECT_EQ(link.saves, 0);
    // Seen from day 84, kind 14 is the current one and its stored run 0 is out of date. It
    // restarts at run 1 and, being the bingo kind, deals a card and saves once.
    EXPECT_EQ(e.getEventIndexOldData(14), 1 * kEventRun);
    EXPECT_EQ(link.saves, 1);
    int big = 0;
    for (int cell = 0; cell < 9; ++cell) {
        big += e.getBingoType(cell) == Bingo::LargeMouthBass_Big ? 1 : 0;
        EXPECT_FALSE(e.getHoleBingo(cell));
        EXPECT_FALSE(e.getTempIsBingoHole(cell));
    }
    EXPECT_EQ(big, 1);
    // Read again: the run now matches, no second card.
    EXPECT_EQ(e.getEventIndexOldData(14), 1 * kEventRun);
    EXPECT_EQ(link.saves, 1);

    // Another kind restarted in the same way deals nothing.
    NCMBEventManager::SetEventCourseDay(100);  // last week: day 93, kind 16
    EXPECT_EQ(e.getEventIndexOldData(16), 1 * kEventRun);
    EXPECT_EQ(link.saves, 1);
}

TEST_F(EventRecord, AddingToTheCountersCapsAtTheEventsMaximum) {
    // Day 0 runs kind 0: maxima 9999 and 999999. Day 21 runs kind 9: 999999 and 999999.
    struct Case {
        int day;
        int stored;
        int add;
        int after00;
        int after01;
        bool flagged;
    };
    const Case kCases[] = {
        {0, 9997, 5, 9999, 10002, true},
        {0, 5, 0, 5, 5, false},
        {0, 5, -3, 5, 5, false},
        {0, 9999, 1, 9999, 10000, true},
        {0, 999999, 1, 9999, 999999, true},
        {21, 9997, 5, 10002, 10002, true},
        {0, 0, 2000000000, 9999, 999999, true},
    };
    // Both counters get the same amount but have their own maximum: 9997 + 5 stops at 9999 in
    // counter 00 and reaches 10002 in counter 01. Zero and negative amounts change nothing and
    // raise no update. A stored value already past the maximum is pulled down by the next add.
    for (const auto& c : kCases) {
        NCMBEventManager::SetEventCourseDay(c.day);
        LinkRecorder link;
        link.Install();
        Event e;
        e.EventData00 = c.stored;
        e.EventData01 = c.stored;
        e.AddEventData00(c.add);
        e.AddEventData01(c.add);
        EXPECT_EQ(e.getEventData00(), c.after00) << c.stored << " + " << c.add;
        EXPECT_EQ(e.getEventData01(), c.after01) << c.stored << " + " << c.add;
        EXPECT_EQ(link.eventUpdates > 0, c.flagged) << c.stored << " + " << c.add;
    }
}

TEST_F(EventRecord, SettingACounterStoresItWhileTheStoredOneIsWithinTheMaximum) {
    NCMBEventManager::SetEventCourseDay(0);  // kind 0: maximum 9999 for counter 00
    struct Case {
        int stored;
        int value;
        int after;
        bool flagged;
    };
    const Case kCases[] = {
        {100, 50000, 50000, true},  // not bounded
        {9999, 7, 7, true},        {50000, 7, 50000, false}, {100, 0, 100, false}, {100, -1, 100, false},
    };
    // The guard looks at the stored counter and the sign of the new value: 9999 is still within
    // the maximum and may be replaced, 50000 is past it and stays, and 0 or less is ignored.
    for (const auto& c : kCases) {
        LinkRecorder link;
        link.Install();
        Event e;
        e.EventData00 = c.stored;
        e.setEventData00(c.value);
        EXPECT_EQ(e.getEventData00(), c.after) << c.stored << " <- " << c.value;
        EXPECT_EQ(link.eventUpdates > 0, c.flagged) << c.stored << " <- " << c.value;
    }
    Event e;
    e.EventData00 = 4;
    e.EventData01 = 5;
    e.setEventData01(12);
    EXPECT_EQ(e.getEventData01(), 12);
    e.EventDataReset();
    EXPECT_EQ(e.getEventData00(), 0);
    EXPECT_EQ(e.getEventData01(), 0);
}

TEST_F(EventRecord, ALandedFishMarksTheCellsItFills) {
    const std::array<Bingo, 9> card = {Bingo::LargeMouthBass_Small, Bingo::LargeMouthBass_Middle,
                                       Bingo::LargeMouthBass_Big,   Bingo::SmallMouthBass_Big,
                                       Bingo::Pike_Small,           Bingo::Pike_Middle,
                                       Bingo::Catfish_Big,          Bingo::Walleye_Small,
                                       Bingo::Snakehead_Middle};
    // Sizes count down from the largest, so a smaller number is a bigger fish.
    enum Size { Monster = 0, Big = 1, Middle = 2, Small = 3 };
    struct Case {
        int kind;
        int size;
        std::vector<int> cells;
    };
    const Case kCases[] = {
        {0, Big, {0, 1, 2}}, {0, Monster, {0, 1, 2}}, {0, Middle, {0, 1}}, {0, Small, {0}},
        {1, Middle, {}},     {1, Big, {3}},           {8, Small, {4}},     {8, Big, {4, 5}},
        {3, Middle, {}},     {11, Big, {8}},          {5, Monster, {}},    {0, -1, {}},
    };
    // A fish fills the cells of its own kind that ask for its size or a smaller one: a middle fish
    // of kind 0 marks cells 0 and 1 but not the big one, 2. Monster fills the same cells as Big.
    for (const auto& c : kCases) {
        LinkRecorder link;
        link.Install();
        Event e;
        for (int cell = 0; cell < 9; ++cell) e.setBingoType(cell, card[size_t(cell)]);
        // Two ints pick the overload that takes a fish; an int and a bool set a single cell. Marks
        // stay pending, so getHoleBingo remains false.
        e.setHoleBingo(c.kind, c.size);
        for (int cell = 0; cell < 9; ++cell) {
            const bool marked = std::find(c.cells.begin(), c.cells.end(), cell) != c.cells.end();
            EXPECT_EQ(e.getTempIsBingoHole(cell), marked)
                << "kind " << c.kind << " size " << c.size << " cell " << cell;
            EXPECT_FALSE(e.getHoleBingo(cell));
        }
        EXPECT_EQ(link.eventUpdates > 0, !c.cells.empty());
    }
}

TEST_F(EventRecord, OutingMarksAreShownOnceCopied) {
    Event e;
    e.setTempIsBingoHole(2, true);
    e.setTempIsBingoHole(7, true);
    e.setHoleBingo(4, true);
    // Without arguments this copies the pending marks over the shown ones. It replaces rather than
    // merges: cell 4, shown but not pending, ends up false.
    e.setTempIsBingoHole();
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(e.getHoleBingo(cell), cell == 2 || cell == 7) << cell;
}

TEST_F(EventRecord, PlainValues) {
    Event e;
    EXPECT_EQ(e.getEventType(), -1);
    e.setEventType(14);
    e.setStartEventDay(91);
    EXPECT_EQ(e.getEventType(), 14);
    EXPECT_EQ(e.getStartEventDay(), 91);
    // Cell 9 is past the nine, so reading it gives LargeMouthBass_Small and not the type just
    // passed in.
    e.setBingoType(9, Bingo::Pike_Big);
    EXPECT_EQ(e.getBingoType(9), Bingo::LargeMouthBass_Small);
}

}  // namespace
