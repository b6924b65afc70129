// The ten-day calendar: days, numbers, cycles and open numbers of any server day, the condition
// row of the current and the next tournament, and the lobby that refuses short tables.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::TournamentCalendar;
using Course = tarn::GameManager::CourseType;
using Status = tarn::GameManager::GameStatusNum;

class TournamentCalendarTest : public tarn::test::GameManagerFixture {};

TEST_F(TournamentCalendarTest, DaysNumbersAndCyclesOfAnyServerDay) {
    struct Case {
        const char* name;
        int tournamentDay, number, cycle;
    };
    const Case kCases[] = {
        {"day 19, current", TournamentCalendar::TournamentDay(19, 0), 9, 1},
        {"day 19, next", TournamentCalendar::TournamentDay(19, 1), 0, 2},
        {"day 3, five days before yesterday", TournamentCalendar::PastTournamentDay(3, 5), 7, 0},
        {"day 30, yesterday", TournamentCalendar::PastTournamentDay(30, 0), 9, 2},
        {"day 0, the eighth past", TournamentCalendar::PastTournamentDay(0, 7), 2, 0},
        {"day 125, current", TournamentCalendar::TournamentDay(125, 0), 5, 12},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(TournamentCalendar::Number(c.tournamentDay), c.number) << c.name;
        EXPECT_EQ(TournamentCalendar::Cycle(c.tournamentDay), c.cycle) << c.name;
    }
    // The next tournament of a day is the current one of the day after: one occurrence.
    for (int d : {0, 8, 9, 19, 57}) {
        const int next = TournamentCalendar::TournamentDay(d, 1);
        const int tomorrow = TournamentCalendar::TournamentDay(d + 1, 0);
        EXPECT_EQ(TournamentCalendar::Number(next), TournamentCalendar::Number(tomorrow)) << d;
        EXPECT_EQ(TournamentCalendar::Cycle(next), TournamentCalendar::Cycle(tomorrow)) << d;
    }
}

TEST_F(TournamentCalendarTest, OnlyTheCurrentAndTheNextNumberAreOpen) {
    struct Case {
        int n, day;
        bool open;
    };
    const Case kCases[] = {{9, 19, true}, {0, 19, true}, {1, 19, false}, {8, 19, false},
                           {3, 53, true}, {4, 53, true}, {2, 53, false}, {0, 0, true}};
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentCalendar::IsOpen(c.n, c.day), c.open) << c.n << " on " << c.day;
}

TEST_F(TournamentCalendarTest, TheLobbyLoadsTheDaysRows) {
    // The shipped tables are whole; mark the rows to see which ones are read.
    for (int r = 0; r < 29; ++r) gm->m_TournamentConditionInfo.rows[size_t(r)].startTimeMinute = r;
    auto& rows = gm->m_TournamentDataTbl.rows;
    for (auto& row : rows) {
        row.course = Course::LakeAcer;
        row.KeeperSize_cm = row.KeeperSize_in = 0;
    }
    rows[8].course = Course::NorthWetland;
    rows[8].KeeperSize_cm = 30;
    rows[8].KeeperSize_in = 12;
    rows[9].course = Course::SouthWetland;
    struct Case {
        int day, index;
        bool english;
        int number, conditionRow;
        Course course;
        float keeper;
    };
    const Case kCases[] = {
        {28, 0, false, 8, 28, Course::NorthWetland, 30},  // cycle 2: the north wetland stays
        {28, 1, false, 9, 1, Course::SouthWetland, 0},    // the next reads (28 + 2) mod 29
        {18, 0, true, 8, 18, Course::SouthWetland, 12},   // cycle 1: it moves south; inches in English
        {9, 1, false, 0, 11, Course::LakeAcer, 0},
    };
    for (const Case& c : kCases) {
        English(c.english);
        ASSERT_TRUE(TournamentCalendar::LoadLobby(*gm, c.day, c.index));
        EXPECT_EQ(gm->GetTournamentNum, c.number) << c.day;
        EXPECT_EQ(gm->GetStartTournamentDayNum, c.day);
        EXPECT_EQ(gm->TournamentIndex, c.index);
        EXPECT_EQ(gm->GameStatus(), Status::Tournament);
        EXPECT_EQ(gm->GetTournamentConditionInformation().startTimeMinute, c.conditionRow) << c.day;
        EXPECT_EQ(gm->getCourseType(), c.course) << c.day;
        EXPECT_FLOAT_EQ(gm->KeeperSize(), c.keeper) << c.day;
    }
}

TEST_F(TournamentCalendarTest, ShortTablesKeepTheLobbyShut) {
    eng::LogCapture log;
    gm->GameStatus(Status::MainMenu);
    ASSERT_TRUE(TournamentCalendar::TablesReady(*gm));
    ASSERT_FALSE(TournamentCalendar::LoadLobby(*gm, -1, 0)) << "the server day is not known yet";
    gm->m_TournamentConditionInfo.rows.resize(28);
    EXPECT_FALSE(TournamentCalendar::LoadLobby(*gm, 28, 0));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the tournament-condition table has 28 of its 29 rows"));
    gm->m_TournamentDataTbl.rows.resize(3);
    EXPECT_FALSE(TournamentCalendar::LoadLobby(*gm, 9, 0));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the tournament table has 3 of its 10 rows"));
    EXPECT_EQ(gm->GameStatus(), Status::MainMenu) << "nothing changed";
}

}  // namespace
