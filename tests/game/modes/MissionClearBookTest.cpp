// The bookkeeping of a mission clear without its screen: the grading table, the points and clears
// with their caps, the opening of the lowest locked mission, the first-clear coins paid once, the
// event kinds a clear scores in, and a kill at any file step of the clear's save.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/StorageWriter.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/modes/missions/MissionClearBook.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/SaveRecords.h"

namespace {

using tarn::MissionClearBook;
using BookCondition = tarn::GameManagerTypes::ConditionType;
using BookMissionType = tarn::GameManagerTypes::MissionType;
using BookCourse = tarn::CourseType;
using Figures = MissionClearBook::VersusFigures;

// Builds a mission row with only the graded fields set: t0 is the threshold for three stars and t1
// the one for two. Times, points and coins keep their defaults until a test fills them in.
MissionClearBook::MissionInfo Row(BookMissionType type, BookCondition condition, int t0, int t1) {
    MissionClearBook::MissionInfo row;
    row.missionType = type;
    row.conditionType = condition;
    row.checkStarTime0 = t0;
    row.checkStarTime1 = t1;
    return row;
}

TEST(MissionClearGrading, StarsByTheGradingTable) {
    // Thresholds 30 and 10: minutes left or counts at or above, weights and lengths strictly above.
    const auto solo = Row(BookMissionType::Solo_Mission, BookCondition::Solo_FishNum, 30, 10);
    // A versus race is graded by the minutes left, as a solo mission is, so 31 minutes against a
    // threshold of 30 earns three stars although the rival is level in every figure.
    const auto race = Row(BookMissionType::VS_Mission, BookCondition::VS_SpeedFishingWeight, 30, 10);
    const auto count = Row(BookMissionType::VS_Mission, BookCondition::VS_FishNum, 3, 1);
    const auto weight = Row(BookMissionType::VS_Mission, BookCondition::VS_MaxWeight, 500, 100);
    const auto length = Row(BookMissionType::VS_Mission, BookCondition::VS_MaxLength, 10, 5);
    // A versus mission with a solo goal matches none of the versus gradings, so it falls to the
    // single star even with 60 minutes left.
    const auto soloGoal = Row(BookMissionType::VS_Mission, BookCondition::Solo_FishNum, 30, 10);
    // Takes the player's lead in fish, grams and centimetres and works out the runner-up from a
    // fixed player of 5 fish, 2000 g and 50 cm: rival(3, 0, 0) is 5 fish against 2.
    auto rival = [](int dc, float dw, float dl) {
        Figures f;
        f.runnerUpId = 1;
        f.playerCount = 5;
        f.runnerUpCount = 5 - dc;
        f.playerWeight = 2000;
        f.runnerUpWeight = 2000 - dw;
        f.playerLength = 50;
        f.runnerUpLength = 50 - dl;
        return f;
    };
    // Id 0 is the player's own, so here the runner-up is the player. The row using it has 60
    // minutes left, which would otherwise be three stars in a race, and still expects one.
    Figures playerSecond = rival(0, 0, 0);
    playerSecond.runnerUpId = 0;
    struct Case {
        const char* name;
        MissionClearBook::MissionInfo row;
        float left;
        Figures versus;
        int stars;
    };
    // Rows sit on and beside each threshold to pin down which comparison is used. A lead of 500 g
    // against 500 is not strictly above, but it is above 100, so it gives two stars; a lead of 3
    // fish against 3 already gives three.
    const Case kCases[] = {
        {"solo, exactly t0 left", solo, 30.0f, {}, 3},
        {"solo, just under t0", solo, 29.9f, {}, 2},
        {"solo, exactly t1 left", solo, 10.0f, {}, 2},
        {"solo, under t1", solo, 9.5f, {}, 1},
        {"solo, the last minute", solo, 0.0f, {}, 1},
        {"race, by minutes left", race, 31.0f, rival(0, 0, 0), 3},
        {"race, under t1", race, 2.0f, rival(0, 0, 0), 1},
        {"most fish, won by exactly t0", count, 0, rival(3, 0, 0), 3},
        {"most fish, won by exactly t1", count, 0, rival(1, 0, 0), 2},
        {"most fish, won by nothing", count, 0, rival(0, 0, 0), 1},
        {"heaviest, won by exactly t0 grams", weight, 0, rival(0, 500, 0), 2},
        {"heaviest, over t0", weight, 0, rival(0, 500.5f, 0), 3},
        {"heaviest, exactly t1", weight, 0, rival(0, 100, 0), 1},
        {"longest, exactly t0 cm", length, 0, rival(0, 0, 10), 2},
        {"longest, over t0", length, 0, rival(0, 0, 11), 3},
        {"longest, exactly t1", length, 0, rival(0, 0, 5), 1},
        // A clear always earns a star, or it would stay uncleared and pay again on every replay.
        {"versus with the player at place 1", race, 60.0f, playerSecond, 1},
        {"versus row with a solo goal", soloGoal, 60.0f, rival(0, 0, 0), 1},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(MissionClearBook::GradeStars(c.row, c.left, c.versus), c.stars) << c.name;
}

TEST(MissionClearGrading, MinutesLeftPointsAndTheAnalyticsAction) {
    auto row = Row(BookMissionType::Solo_Mission, BookCondition::Solo_FishNum, 0, 0);
    row.startTimeHour = 12;
    row.startTimeMinute = 30;
    row.endTimeHour = 15;
    row.endTimeMinute = 0;
    // 2 h 30 min is 150 minutes; 95.5 played leaves 54.5.
    EXPECT_FLOAT_EQ(MissionClearBook::MinutesLeft(row, 95.5f), 54.5f);
    // Index 8 with two stars: 8 / 2 + 15 = 19; index 19 with three: 9 + 20; index 0 with one: 10.
    EXPECT_EQ(MissionClearBook::ClearPoints(8, 2), 19);
    // The halving is whole-number division, 19 / 2 = 9, and the stars bring 10, 15 or 20 points.
    EXPECT_EQ(MissionClearBook::ClearPoints(19, 3), 29);
    EXPECT_EQ(MissionClearBook::ClearPoints(0, 1), 10);
    // The label counts levels from one while the mission index counts from zero, so index 2 reads
    // Lv3.
    EXPECT_EQ(MissionClearBook::AnalyticsAction(BookCourse::CircleLake, 2), "CL Lv3");
    EXPECT_EQ(MissionClearBook::AnalyticsAction(BookCourse::RedRiver, 19), "RR Lv20");
    // A course number outside the known ones gives an empty abbreviation, and the space before the
    // level stays.
    EXPECT_EQ(MissionClearBook::AnalyticsAction(BookCourse(9), 0), " Lv1");
}

// Books clears on a real game manager and its save, so a test can compare what is in memory with
// what a fresh load finds on disk.
class MissionClearBooking : public tarn::test::GameManagerFixture {
  protected:
    static constexpr BookCourse kCourse = BookCourse::CircleLake;
    void SetUp() override {
        GameManagerFixture::SetUp();
        gm->setCourseType(kCourse);
        auto& rows = gm->m_MissionInfo[size_t(kCourse)].rows;
        rows.assign(tarn::Tarn3Define::MissionMaxNum, {});
        // Every mission pays a different amount, 100 plus its index, so the coins tell which
        // mission's row was paid: 103 can only be mission 3.
        for (int m = 0; m < tarn::Tarn3Define::MissionMaxNum; ++m) rows[size_t(m)].CoinNum = 100 + m;
    }
    // Releases the missions from the first index to the last, both included.
    void Open(int from, int to) {
        for (int m = from; m <= to; ++m) gm->setCourseRelease(kCourse, m);
    }
    static std::unique_ptr<tarn::SaveData> Reread() {
        // Saves are finished by the storage writer, so waiting for it comes before the load;
        // otherwise the load could read files from before the last save.
        eng::StorageWriter::WaitAll();
        // A new SaveData is filled from the files alone, so nothing still held in the manager's
        // memory can make a check pass.
        auto save = std::make_unique<tarn::SaveData>();
        save->Load();
        return save;
    }
};

TEST_F(MissionClearBooking, AFirstClearOpensTheLowestLockedMissionAndPaysItsCoinsOnce) {
    Open(0, 5);
    gm->PlayerData().Money(1000);
    const auto first = MissionClearBook::Book(*gm, kCourse, 3, 2);
    EXPECT_TRUE(first.FirstClear());
    // The opened mission is announced counting from one, with -1 for none, while the release flags
    // count from zero. Hence 7 here and index 6 below.
    EXPECT_EQ(first.openedMission, 7) << "mission 6 (one-based 7) is the lowest locked one";
    EXPECT_EQ(gm->ClearMissionNum, 7);
    EXPECT_TRUE(gm->isCourseRelease(kCourse, 6));
    // A clear opens one mission and no more.
    EXPECT_FALSE(gm->isCourseRelease(kCourse, 7));
    EXPECT_EQ(first.bonusCoins, 103);
    EXPECT_EQ(gm->PlayerMoney(), 1103);
    // The index is halved as a whole number, so this is 1 + 15 = 16.
    EXPECT_EQ(gm->GetMissionTotalPoint(), 3 / 2 + 15);
    EXPECT_EQ(gm->GetMissionTotalClear(), 1);
    // All of it on disk.
    const auto disk = Reread();
    EXPECT_EQ(disk->missionData->getStarNum(kCourse, 3), 2);
    EXPECT_TRUE(disk->missionData->getCourseRelease(kCourse, 6));
    EXPECT_EQ(disk->playerData->Money(), 1103);
    EXPECT_EQ(disk->playerData->MissionTotalClear(), 1);

    // A replay with fewer stars keeps the stored two, still books points and a clear, and neither
    // pays nor opens anything.
    const auto again = MissionClearBook::Book(*gm, kCourse, 3, 1);
    // Whether a clear is the first goes by the stars stored before it, not by the stars just
    // earned.
    EXPECT_FALSE(again.FirstClear());
    EXPECT_EQ(again.beforeStar, 2);
    EXPECT_EQ(again.openedMission, -1);
    EXPECT_EQ(again.bonusCoins, 0);
    EXPECT_EQ(gm->ClearMissionNum, -1);
    EXPECT_EQ(gm->getStarNum(kCourse, 3), 2);
    EXPECT_EQ(gm->PlayerMoney(), 1103);
    // The replay adds 3 / 2 + 10 = 11 points for its own single star, not for the stored two.
    EXPECT_EQ(gm->GetMissionTotalPoint(), 16 + 11);
    EXPECT_EQ(gm->GetMissionTotalClear(), 2);
    EXPECT_FALSE(gm->isCourseRelease(kCourse, 7));
    // A better replay raises the stars, but is no first clear either.
    EXPECT_EQ(MissionClearBook::Book(*gm, kCourse, 3, 3).bonusCoins, 0);
    EXPECT_EQ(gm->getStarNum(kCourse, 3), 3);
}

TEST_F(MissionClearBooking, AllOpenPaysButAnnouncesNothingAndTheCountersStopAtTheirCaps) {
    Open(0, 19);
    gm->PlayerData().Money(0);
    gm->SetMissionTotalPoint(9999990);
    gm->SetMissionTotalClear(9999);
    const auto out = MissionClearBook::Book(*gm, kCourse, 8, 2);
    EXPECT_EQ(out.openedMission, -1);
    EXPECT_EQ(gm->ClearMissionNum, -1);
    // The first-clear coins do not depend on an unlock: mission 8 pays 100 + 8 with nothing left
    // to open.
    EXPECT_EQ(gm->PlayerMoney(), 108);
    EXPECT_EQ(gm->GetMissionTotalPoint(), 9999999) << "9,999,990 + 19 stops at the cap";
    // The clear counter already stood at its cap, so one more clear leaves it there.
    EXPECT_EQ(gm->GetMissionTotalClear(), 9999);
    // A grade out of range is booked as the nearest star count.
    EXPECT_EQ(MissionClearBook::Book(*gm, kCourse, 9, 0).stars, 1);
    EXPECT_EQ(MissionClearBook::Book(*gm, kCourse, 10, 7).stars, 3);
}

TEST_F(MissionClearBooking, EachEventKindScoresTheClearItCounts) {
    Open(0, 0);
    // Day 0 runs kind 0, 49 kind 1, 98 kind 2, 21 kind 9, 7 kind 3 (no mission event).
    struct Case {
        // The day selects the event kind. Day 98 is week 14, and 14 mod 7 is group 0; 98 / 49 = 2
        // is the third run of that group, so kind 2.
        int day;
        bool versus;
        bool first;
        int added;
        bool sent;
    };
    const Case kCases[] = {
        {0, false, true, 1, false},     {0, true, false, 1, false},      // a clear of either kind adds 1
        {49, false, true, 0, false},    {49, true, true, 40, true},      // versus only: vsPoint, sent
        {98, false, true, 5 * 2, true}, {98, true, false, 5 * 2, true},  // evaluationPoint x stars
        {21, false, true, 123, false},  {21, false, false, 0, false},    // first-clear coins only
        {7, true, true, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << (c.versus ? " versus" : " solo")
                                        << (c.first ? " first" : " replay"));
        tarn::NCMBEventManager::SetEventCourseDay(c.day);
        // The event counter is not reset between rows, so each row is judged by the difference it
        // makes.
        const int before = gm->getEventData00();
        auto row = Row(c.versus ? BookMissionType::VS_Mission : BookMissionType::Solo_Mission,
                       BookCondition::Solo_FishNum, 0, 0);
        row.vsPoint = 40;
        row.evaluationPoint = 5;
        // The outcome is filled in by hand instead of coming from Book, so the scoring is tested
        // apart from the saving. Zero stars before marks a first clear, one star a replay.
        MissionClearBook::Outcome out;
        out.stars = 2;
        out.beforeStar = c.first ? 0 : 1;
        out.bonusCoins = c.first ? 123 : 0;
        // The result is checked apart from the points because the two do not go together: a solo
        // clear on day 0 adds 1 and still returns false.
        EXPECT_EQ(MissionClearBook::ScoreEvent(*gm, row, out), c.sent);
        EXPECT_EQ(gm->getEventData00() - before, c.added);
    }
    // The day is set through a static call, not on the fixture's manager, so it is put back
    // instead of being left at the last row's 7.
    tarn::NCMBEventManager::SetEventCourseDay(0);
}

// One undisturbed clear counts the file calls, then the same clear is repeated with a kill at each
// of them in turn. After every kill a fresh load must find either the state before the clear or
// the whole of it, never a mixture.
TEST_F(MissionClearBooking, AKillAtAnyFileStepKeepsTheStarsTheUnlockAndTheCoinsTogether) {
    // Missions 0 to 2 are open, so the clear of mission 1 must open mission 3.
    Open(0, 2);
    gm->PlayerData().Money(500);
    gm->Save();
    eng::StorageWriter::WaitAll();
    // Every run starts from the records before the clear, saved whole.
    const tarn::SaveData::MissionData missionBefore = [&] {
        // Copied by value, since Book changes the live record and the loop needs the untouched one
        // before every run.
        auto copy = *gm->GetSaveData().missionData;
        return copy;
    }();
    int steps = 0;
    {
        tarn::test::FaultyFileSystem counting(/*realSyncs=*/false);
        MissionClearBook::Book(*gm, kCourse, 1, 3);
        // The wait belongs inside the scope: the writer must finish its calls while the counting
        // file system is still in place, or the count would come out short.
        eng::StorageWriter::WaitAll();
        steps = counting.Calls();
    }
    // A floor of 36 calls keeps the loop from passing because hardly anything was written.
    ASSERT_GT(steps, 9 * 4);
    std::map<std::string, int> outcomes;
    // The last run is set to be killed one call past the counted ones, so the clear gets through
    // complete; the first is killed at its very first call.
    for (int n = 1; n <= steps + 1; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n) + " of " + std::to_string(steps));
        *gm->GetSaveData().missionData = missionBefore;
        gm->PlayerData().Money(500);
        // The starting state is saved before the faulty file system exists, so no kill can damage
        // it.
        gm->Save();
        const auto before = Reread();
        // Had the three stars of the run before survived on disk, a clear lost to the kill would
        // be taken for a whole one. Stopping here rules that out.
        ASSERT_EQ(before->missionData->getStarNum(kCourse, 1), 0);
        {
            tarn::test::FaultyFileSystem faulty(/*realSyncs=*/false);
            faulty.CrashAt(n);
            MissionClearBook::Book(*gm, kCourse, 1, 3);
            // Again inside the scope, so that every write of this clear meets the kill and none
            // reaches the disk after the faulty file system is gone.
            eng::StorageWriter::WaitAll();
        }
        // Read back with the faulty file system gone, as the next launch of the game would.
        const auto seen = Reread();
        const int stars = seen->missionData->getStarNum(kCourse, 1);
        const bool opened = seen->missionData->getCourseRelease(kCourse, 3);
        const int coins = seen->playerData->Money();
        if (stars == 0 && !opened && coins == 500) {
            // The two permitted results are 0 stars, mission 3 locked and 500 coins, or 3 stars,
            // mission 3 open and 601 coins. Coins without stars, for example, would be paid a
            // second time on the next clear.
            ++outcomes["none"];
        } else if (stars == 3 && opened && coins == 500 + 101) {
            ++outcomes["whole"];
        } else {
            ADD_FAILURE() << "a launch reads part of the clear: stars " << stars << ", mission 3 open "
                          << opened << ", coins " << coins;
        }
    }
    // Both results must occur. With only one of them the kills would have come always too early or
    // always too late, and the loop would have shown nothing about the moment of change.
    EXPECT_GT(outcomes["none"], 0);
    EXPECT_GT(outcomes["whole"], 0);
}

}  // namespace
