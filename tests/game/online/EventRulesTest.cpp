// The weekly event's rules without the store or the screens: the calendar, the packed ranking
// value, the rank bands and goals, whether last week's event owes a reward, its evaluation and its
// payment once per cycle, the bingo lines and the check of other players' board rows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/net/Record.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/EventRules.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::EventInfoTable;
using tarn::EventRules;
using tarn::NCMBEventManager;
using ED = tarn::SaveData::EventData;
constexpr double kCycle = 1e12;

// Every kind: rank bands 3000 / 1500 / 800 / 400 / 0, goals 0 (floor), 10, 30, 50 paying 100, 200, 500.
EventInfoTable::EventInfo RewardRow() {
    EventInfoTable::EventInfo row;
    row.rankReward = {3000, 1500, 800, 400, 0};
    row.personalGoalNum = {0, 10, 30, 50};
    row.personalReward = {100, 200, 500};
    row.unitText = {"匹", "fish"};
    row.goalMessageType = "Num";
    return row;
}

class EventRulesWithManager : public tarn::test::GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        auto table = std::make_shared<EventInfoTable>();
        table->m_EventInfo.assign(EventInfoTable::EventNum, RewardRow());
        gm->m_EventInfoTable = table;
    }
    void TearDown() override {
        NCMBEventManager::SetEventCourseDay(0);
        GameManagerFixture::TearDown();
    }
    // Last week's event of `day` with its reward flag, its main score in that week's cycle, and
    // the player's previous rank.
    int LastWeek(int day, int flag, int64_t score, int rank) {
        NCMBEventManager::SetEventCourseDay(day);
        const int kind = ED::PreviousEventKind(day);
        const int cycle = ED::OldDay(day) / 49;
        gm->setEventRewardFlag(kind, flag);
        gm->setEventIndexData(kind, cycle * kCycle + double(score * EventRules::ScoreScale(kind)));
        gm->EventMyOldRank = rank;
        return kind;
    }
    static std::unique_ptr<tarn::SaveData> Reread() {
        auto save = std::make_unique<tarn::SaveData>();
        save->Load();
        return save;
    }
};

TEST(EventCalendar, TheWeekChoosesTheGroupAndTheCycleTheEventWithinIt) {
    struct Case {
        int day;
        int current;
        int previous;
    };
    // group = (d / 7) mod 7, cycle = d / 49, kind = first kind of the group + cycle mod its size;
    // the previous week is d - 7, or d itself in the first week.
    const Case kCases[] = {
        {0, 0, 0},    {6, 0, 0},   {7, 3, 0},   {13, 3, 0},  {14, 5, 3},
        {48, 15, 14}, {49, 1, 15}, {56, 4, 1},  {112, 7, 3}, {63, 6, 4},
        {161, 8, 4},  {210, 5, 3}, {98, 2, 16}, {-10, 0, 0}, {-400, 0, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ED::CurrentEventKind(c.day), c.current) << c.day;
        EXPECT_EQ(ED::PreviousEventKind(c.day), c.previous) << c.day;
    }
    // Group 2 steps to its next kind every cycle: 5, 6, 7, 8, 5.
    for (int cycle = 0; cycle < 5; ++cycle) EXPECT_EQ(ED::CurrentEventKind(14 + 49 * cycle), 5 + cycle % 4);
}

TEST(EventCalendar, TheClassOfEachKindNamesItsGroupAndPlace) {
    struct Case {
        int kind;
        const char* className;
        int64_t scale;
    };
    const Case kCases[] = {{0, "Event00_00", 1000000},  {3, "Event01_00", 10000000},
                           {4, "Event01_01", 10000000}, {8, "Event02_03", 1000000},
                           {14, "Event05_00", 1000000}, {16, "Event06_01", 1000000}};
    for (const Case& c : kCases) {
        EXPECT_EQ(EventRules::ClassName(c.kind), c.className);
        EXPECT_EQ(EventRules::ScoreScale(c.kind), c.scale) << c.kind;
    }
    eng::LogCapture log;
    EXPECT_EQ(EventRules::ClassName(17), "Event00_00");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "kind 17"));
}

TEST(EventRankingValue, PacksTheCycleAboveTheScoreAndDecodesBoth) {
    struct Case {
        int kind, cycle;
        int64_t c00, c01;
        double packed;
        int64_t mainScore;
    };
    const Case kCases[] = {
        // 3 × 10^12 + 12 × 10^6 + 345
        {6, 3, 12, 345, 3000012000345.0, 12},
        // the parties count in tens of millions: 3 × 10^12 + 12 × 10^7 + 345
        {3, 3, 12, 345, 3000120000345.0, 12},
        // at the caps of a 10^6 kind the score part is 999,999,999,999 and the cycle still reads 5
        {1, 5, 999999, 999999, 5999999999999.0, 999999},
        {3, 2, 9999, 9999999, 2099999999999.0, 9999},
        {0, 0, 0, 0, 0.0, 0},
    };
    for (const Case& c : kCases) {
        const double v = EventRules::PackRankingData(c.kind, c.cycle, c.c00, c.c01);
        EXPECT_EQ(v, c.packed) << c.kind;
        EXPECT_EQ(EventRules::CycleOf(v), c.cycle) << c.kind;
        EXPECT_EQ(EventRules::MainScore(c.kind, v), c.mainScore) << c.kind;
    }
    // Counters past the caps are held at them (with a log line), never carried into the cycle.
    eng::LogCapture log;
    EXPECT_EQ(EventRules::PackRankingData(0, 1, 20000, 5), 1e12 + 9999.0 * 1e6 + 5);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "caps"));
    // An index error (-1) or garbage decodes to no score.
    EXPECT_EQ(EventRules::MainScore(0, -1), 0);
}

TEST(EventRewardRules, RankBandsAndPersonalGoals) {
    const EventInfoTable::EventInfo row = RewardRow();
    struct Band {
        int rank, band, coins;
    };
    // 1 | 2-5 | 6-20 | 21-100 | 101-; a rank not fetched (0, -1) reads as the second band but earns nothing.
    const Band kBands[] = {{1, 0, 3000}, {2, 1, 1500},  {5, 1, 1500}, {6, 2, 800}, {20, 2, 800},
                           {21, 3, 400}, {100, 3, 400}, {101, 4, 0},  {0, 1, 0},   {-1, 1, 0}};
    for (const Band& b : kBands) {
        EXPECT_EQ(EventRules::RankBand(b.rank), b.band) << b.rank;
        EXPECT_EQ(EventRules::RankReward(row, b.rank), b.coins) << b.rank;
    }
    struct Goal {
        int64_t score;
        int reached, coins, next;
        bool allClear;
    };
    // Goals 0 | 10 | 30 | 50: only the highest goal reached pays.
    const Goal kGoals[] = {{0, 0, 0, 1, false},     {9, 0, 0, 1, false},    {10, 1, 100, 2, false},
                           {35, 2, 200, 3, false},  {49, 2, 200, 3, false}, {50, 3, 500, 0, true},
                           {9999, 3, 500, 0, true}, {-1, 0, 0, 0, false}};
    for (const Goal& g : kGoals) {
        EXPECT_EQ(EventRules::PersonalGoalCount(row, g.score), g.reached) << g.score;
        EXPECT_EQ(EventRules::PersonalReward(row, g.score), g.coins) << g.score;
        EXPECT_EQ(EventRules::NextGoalIndex(row.personalGoalNum, g.score), g.next) << g.score;
        EXPECT_EQ(EventRules::AllGoalsReached(row.personalGoalNum, g.score), g.allClear) << g.score;
    }
    // A row without goals (a bad table) pays nothing.
    EventInfoTable::EventInfo bare;
    EXPECT_EQ(EventRules::PersonalReward(bare, 100), 0);
}

TEST_F(EventRulesWithManager, ARewardIsDueOnlyForAJoinedPastWeek) {
    struct Case {
        const char* what;
        int day, flagDigit;
        int64_t score;
        int rank;
        bool due;
    };
    const Case kCases[] = {
        {"first week: no previous week", 3, 2, 35, 3, false},
        {"reward waiting", 10, 2, 0, 200, true},
        {"paid", 10, 3, 35, 3, false},
        {"not joined", 10, 0, 35, 3, false},
        {"joined, below every band and goal", 10, 1, 5, 150, false},
        {"joined, first goal reached", 10, 1, 10, 150, true},
        {"joined, a paying band", 10, 1, 0, 3, true},
        {"joined, rank not fetched yet: maybe due, the notice fetches it", 10, 1, 0, 0, true},
    };
    for (const Case& c : kCases) {
        const int cycle = ED::OldDay(c.day) / 49;
        LastWeek(c.day, cycle * 10 + c.flagDigit, c.score, c.rank);
        EXPECT_EQ(gm->CheckEventReward(), c.due) << c.what;
    }
    // A flag of an older cycle of the same kind is no flag: day 59 looks back at kind 1 of cycle 1.
    LastWeek(59, 0 * 10 + 2, 35, 3);
    EXPECT_FALSE(gm->CheckEventReward());
}

TEST_F(EventRulesWithManager, TheEvaluationMarksADueRewardButNeverInTheFirstWeek) {
    using Badge = EventRules::Badge;
    struct Case {
        const char* what;
        int day, digit;
        int64_t score;
        int rank;
        Badge badge;
        int digitAfter;
    };
    const Case kCases[] = {
        {"goal reached", 10, 1, 35, -1, Badge::Show, 2},
        {"paying band", 10, 1, 3, 4, Badge::Show, 2},
        {"rank not fetched and no goal: nothing due yet", 10, 1, 5, 0, Badge::Hide, 1},
        {"failed rank and no goal", 10, 1, 5, -1, Badge::Hide, 1},
        {"no score in the cycle: no evaluation", 10, 1, 0, 3, Badge::Unchanged, 1},
        {"waiting", 10, 2, 0, 0, Badge::Show, 2},
        {"paid", 10, 3, 35, 3, Badge::Hide, 3},
        {"first week: the running event is never marked", 3, 1, 35, 3, Badge::Hide, 1},
    };
    for (const Case& c : kCases) {
        const int kind = LastWeek(c.day, (ED::OldDay(c.day) / 49) * 10 + c.digit, c.score, c.rank);
        EXPECT_EQ(EventRules::EvaluatePreviousEvent(*gm, c.day), c.badge) << c.what;
        EXPECT_EQ(gm->getEventRewardFlagIndex(kind) % 10, c.digitAfter) << c.what;
    }
}

TEST_F(EventRulesWithManager, LastWeeksRewardIsPaidOncePerCycleAndSavedWithItsDigit) {
    struct Case {
        const char* what;
        int day, digit;
        int64_t score;
        int rank;
        int paid;  // coins; 0 for no payment
    };
    const Case kCases[] = {
        {"rank 3 and two goals: 1500 + 200", 10, 1, 35, 3, 1700},
        {"marked due: rank 1 and every goal", 10, 2, 50, 1, 3500},
        {"rank not fetched pays no band; the goal still pays", 10, 1, 35, 0, 200},
        {"failed rank, no goal: nothing", 10, 1, 9, -1, 0},
        {"rank 101 and no goal: both rewards 0", 10, 1, 9, 101, 0},
        {"already paid", 10, 3, 50, 1, 0},
        {"not joined", 10, 0, 50, 1, 0},
        {"first week", 4, 1, 50, 1, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        gm->PlayerData().Money(1000);
        const int cycle = ED::OldDay(c.day) / 49;
        const int kind = LastWeek(c.day, cycle * 10 + c.digit, c.score, c.rank);
        const auto pay = EventRules::PayPreviousEvent(*gm, c.day);
        ASSERT_EQ(pay.has_value(), c.paid > 0);
        EXPECT_EQ(gm->PlayerMoney(), 1000 + c.paid);
        if (!pay) {
            EXPECT_EQ(gm->getEventRewardFlagIndex(kind) % 10, c.digit);
            continue;
        }
        EXPECT_EQ(pay->rankReward + pay->oneReward, c.paid);
        EXPECT_EQ(pay->kind, kind);
        // The paid digit and the coins are on disk together.
        auto saved = Reread();
        EXPECT_EQ(saved->eventData->getEventRewardFlagIndex(kind), cycle * 10 + 3);
        EXPECT_EQ(saved->playerData->Money(), 1000 + c.paid);
        // A second opening pays nothing.
        EXPECT_FALSE(EventRules::PayPreviousEvent(*gm, c.day).has_value());
        EXPECT_EQ(gm->PlayerMoney(), 1000 + c.paid);
    }
}

TEST(EventBingoLines, RowsColumnsAndDiagonals) {
    struct Case {
        std::vector<int> marked;
        int lines;
    };
    const Case kCases[] = {{{}, 0},
                           {{2, 4, 6}, 1},
                           {{0, 1, 2, 3, 6}, 2},
                           {{0, 4, 8, 2, 6}, 2},
                           {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 8},
                           {{0, 1, 3, 4}, 0}};
    for (const Case& c : kCases) {
        std::array<bool, 9> marks{};
        for (int i : c.marked) marks[size_t(i)] = true;
        EXPECT_EQ(EventRules::BingoLines(marks), c.lines) << c.marked.size();
    }
}

TEST(EventBoardRow, AnotherPlayersRecordIsCheckedWhereItEnters) {
    eng::net::Record r("Event01_00");
    r.Set("PlayerName", std::string("<b>Kei</b> the very long named angler"));
    r.Set("avatarFace", int32_t(25));
    r.Set("avatarBody", int32_t(7));
    r.Set("ProfileId", std::string("p1"));
    r.Set("RankingData", 20005000.0);
    tarn::EventRankingData row;
    eng::LogCapture log;
    EventRules::FillBoardRow(row, r);
    EXPECT_LE(row.PlayerName.size(), 40u);
    EXPECT_EQ(row.AvatarFace, 0) << "no such face";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "avatarFace"));
    EXPECT_EQ(row.AvatarClothes, 7);
    EXPECT_EQ(row.ProfileId, "p1");
    EXPECT_EQ(row.RankingData, 20005000.0);

    eng::net::Record empty("Event01_00");
    EventRules::FillBoardRow(row, empty);
    EXPECT_EQ(row.PlayerName, "");
    EXPECT_EQ(row.AvatarFace, 0);
    EXPECT_FALSE(row.ProfileId.has_value());
    EXPECT_EQ(row.RankingData, -1) << "absent value";
}

}  // namespace
