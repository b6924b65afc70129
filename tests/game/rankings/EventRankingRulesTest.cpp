// The event board's rules worked out by hand: group (d / 7) mod 7, kind = first kind of the group +
// (d / 49) mod the group's size, cycle d / 49; the score cycle × 10^12 + first × scale + second.
#include <gtest/gtest.h>

#include "game/rankings/EventRankingRules.h"

namespace tarn {
namespace {

namespace E = EventRankingRules;
constexpr double kEventCycle = 1000000000000.0;

TEST(EventRankingRules, ThePeriodShownGivesItsKindAndCycleAndNeverReadsBeforeTheTable) {
    struct Case {
        int day, previous;
        int group, kind, cycle;
    };
    const Case kCases[] = {
        {3, 0, 0, 0, 0},                // first week
        {3, 1, 0, 0, 0},                // the week before the first: day -4 reads as day 0
        {0, 1, 0, 0, 0},                // day -7 would give group -1: read as day 0
        {-20, 0, 0, 0, 0},              // a server time before the calendar
        {10, 1, 0, 0, 0},               // day 3
        {10, 0, 1, 3, 0},               // week 1: group 1 starts at kind 3
        {55, 0, 0, 1, 1},               // week 7, cycle 1: group 0's second kind
        {62, 0, 1, 4, 1},               // group 1, cycle 1: kind 3 + 1
        {3 * 7 + 49 * 2, 0, 3, 9, 2},   // group 3 has one kind
        {6 * 7 + 49 * 3, 0, 6, 16, 3},  // group 6, cycle 3: 15 + 3 mod 2
        {6 * 7 + 49 * 3 + 7, 1, 6, 16, 3},
    };
    for (const Case& c : kCases) {
        const E::Period p = E::PeriodOf(c.day, c.previous);
        EXPECT_EQ(p.group, c.group) << c.day << "/" << c.previous;
        EXPECT_EQ(p.kind, c.kind) << c.day << "/" << c.previous;
        EXPECT_EQ(p.cycle, c.cycle) << c.day << "/" << c.previous;
    }
}

TEST(EventRankingRules, ScoresDecodeWithTheKindsScaleAndExclusiveBounds) {
    struct Case {
        const char* what;
        int kind;
        double score;
        int64_t first, second, cycle;
        bool valid;  // shown in cycle 2
    };
    const Case kCases[] = {
        {"mission clears 9998", 0, 2 * kEventCycle + 9998.0 * 1e6 + 120, 9998, 120, 2, true},
        {"mission clears 9999 is the bound", 0, 2 * kEventCycle + 9999.0 * 1e6 + 120, 9999, 120, 2, false},
        {"monster party 9,999,998", 3, 2 * kEventCycle + 5.0 * 1e7 + 9999998, 5, 9999998, 2, true},
        {"monster party 9,999,999", 3, 2 * kEventCycle + 5.0 * 1e7 + 9999999, 5, 9999999, 2, false},
        {"a previous cycle's score", 5, 1 * kEventCycle + 3e6 + 40, 3, 40, 1, false},
        {"no score", 6, -1, 0, -1, 0, false},
        {"coin race", 9, 2 * kEventCycle + 999998.0 * 1e6 + 5, 999998, 5, 2, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const E::Values v = E::Decode(c.kind, c.score);
        EXPECT_EQ(v.first, c.first);
        EXPECT_EQ(v.second, c.second);
        EXPECT_EQ(v.cycle, c.cycle);
        EXPECT_EQ(E::Valid(c.kind, v, 2), c.valid);
    }
}

TEST(EventRankingRules, TheSecondColumnAndTheHeadersOfEachKind) {
    EXPECT_EQ(E::SecondText(3, 9999998, false), "99999.98g");
    // 45,359 hundredths = 453.59 g = 0.99999… lbs, shown rounded.
    EXPECT_EQ(E::SecondText(4, 45359, true), "1.00lbs");
    EXPECT_EQ(E::SecondText(0, 120, true), "120");
    struct Case {
        int kind;
        const char* first;
        const char* second;
    };
    const Case kCases[] = {
        {0, "event/event_ranking_mission_clear_num", "event/event_ranking_fishing_point"},
        {1, "event/event_ranking_vs_mission_clear", "event/event_ranking_fishing_point"},
        {2, "event/event_ranking_mission_value", "event/event_ranking_fishing_point"},
        {3, "common/num", "common/max_weight"},
        {4, "common/num", "common/max_weight"},
        {9, "event/event_ranking_coin", "event/event_ranking_fishing_point"},
        {14, "event/event_ranking_bingo_num", "event/event_ranking_fishing_point"},
        {16, "common/num", "event/event_ranking_fishing_point"},
    };
    for (const Case& c : kCases) {
        EXPECT_STREQ(E::FirstHeader(c.kind), c.first) << c.kind;
        EXPECT_STREQ(E::SecondHeader(c.kind), c.second) << c.kind;
    }
    EXPECT_EQ(E::NameFile(7), "event/event_name_07");
}

}  // namespace
}  // namespace tarn
