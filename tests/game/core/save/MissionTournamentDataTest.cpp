/*
 * Exercises three parts of the save: mission stars and flags, the opened courses, and tournament
 * trophies with ranking scores. Tests write through setters and often look at the raw arrays
 * afterwards, because some getters cap or restart what they return. Writes with a bad index must
 * leave the record equal to a fresh one, while the value a bad read falls back to differs between
 * methods. The ranking calls without an index argument take the tournament number from the
 * installed LinkRecorder, so that has to be set up first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Mission = SaveData::MissionData;
using Tournament = SaveData::TournamentData;

// Ranking scores are stored as cycle × C + score: 12 × C + 300 is a score of 300 in cycle 12.
constexpr int64_t C = 1000000000000;  // a tournament cycle

TEST(MissionRecord, StarsAreNeverLowered) {
    struct Case {
        std::vector<int> offers;
        int stars;
    };
    const Case kCases[] = {{{2, 1}, 2}, {{1, 3}, 3}, {{3, 0}, 3}, {{0}, 0}, {{-1}, 0}, {{2, 2}, 2}};
    // Offers go in one after another and the best stays: 1 then 3 gives 3, 3 then 0 still gives 3,
    // and -1 leaves a fresh 0 alone.
    for (const auto& c : kCases) {
        Mission m;
        for (int n : c.offers) m.setStarNum(CourseType::CircleLake, 4, n);
        EXPECT_EQ(m.getStarNum(CourseType::CircleLake, 4), c.stars);
    }
}

TEST(MissionRecord, EachCourseHasItsOwnArrays) {
    // Lake Acer's arrays are spelt "LakeAcre" and declared after South Wetland's.
    struct Case {
        CourseType course;
        Mission::Stars Mission::*stars;
        Mission::Flags Mission::*played;
        Mission::Flags Mission::*open;
    };
    // Pointers to members tie each course to the exact arrays its setters should change, so a
    // mix-up between two courses fails here.
    const Case kCases[] = {
        {CourseType::ThunderLake, &Mission::mThunderLakeStarNum, &Mission::mThunderLakeOncePlay,
         &Mission::mThunderLakeReleasePlay},
        {CourseType::CircleLake, &Mission::mCircleLakeStarNum, &Mission::mCircleLakeOncePlay,
         &Mission::mCircleLakeReleasePlay},
        {CourseType::NorthWetland, &Mission::mNorthWetlandStarNum, &Mission::mNorthWetlandOncePlay,
         &Mission::mNorthWetlandReleasePlay},
        {CourseType::LakeAcer, &Mission::mLakeAcreStarNum, &Mission::mLakeAcreOncePlay,
         &Mission::mLakeAcreReleasePlay},
        {CourseType::SouthWetland, &Mission::mSouthWetlandStarNum, &Mission::mSouthWetlandOncePlay,
         &Mission::mSouthWetlandReleasePlay},
        {CourseType::RedRiver, &Mission::mRedRiverStarNum, &Mission::mRedRiverOncePlay,
         &Mission::mRedRiverReleasePlay},
    };
    for (const auto& c : kCases) {
        Mission m;
        m.setStarNum(c.course, 19, 3);
        m.setOncePlay(c.course, 7);
        m.setCourseRelease(c.course, 0);
        EXPECT_EQ((m.*c.stars)[19], 3) << int(c.course);
        EXPECT_TRUE((m.*c.played)[7]) << int(c.course);
        EXPECT_TRUE((m.*c.open)[0]) << int(c.course);
        // The record is fresh for each course, so the totals reflect this one write. Mission 19
        // has stars and counts as cleared; mission 7, merely played, does not.
        EXPECT_EQ(m.getSumStarNum(), 3);
        EXPECT_EQ(m.getStarCourseNum(c.course), 3);
        EXPECT_EQ(m.getMissionClearNum(), 1);
    }
}

TEST(MissionRecord, InvalidCoursesReadNeutralAndWriteNothing) {
    for (int course : {-1, 6, 100}) {
        const auto c = CourseType(course);
        Mission m;
        m.setStarNum(c, 0, 3);
        m.setOncePlay(c, 0);
        m.setOncePlayFlag(c, 0, true);
        m.setCourseRelease(c, 0);
        EXPECT_EQ(m, Mission()) << course;
        // Star reads answer -1 for a bad course, whereas the counts of cleared or opened missions
        // answer 0.
        EXPECT_EQ(m.getStarNum(c, 0), -1);
        EXPECT_EQ(m.getStarCourseNum(c), -1);
        EXPECT_EQ(m.getMissionCourseClearNum(c), 0);
        EXPECT_EQ(m.getCourseReleaseNum(c), 0);
        EXPECT_FALSE(m.getOncePlay(c, 0));
        EXPECT_FALSE(m.getCourseRelease(c, 0));
    }
}

TEST(MissionRecord, MissionNumbersOutsideTheTwentyAreRefused) {
    eng::LogCapture log;
    Mission m;
    m.setStarNum(CourseType::RedRiver, 20, 3);
    m.setCourseRelease(CourseType::RedRiver, -1);
    EXPECT_EQ(m, Mission());
    // With a good course but a bad mission number the star read gives 0, not the -1 of a bad
    // course.
    EXPECT_EQ(m.getStarNum(CourseType::RedRiver, 20), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "setStarNum: index 20"));
}

TEST(MissionRecord, CheckErrorKeepsOnly1To3Stars) {
    struct Case {
        int stored;
        int after;
    };
    const Case kCases[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {1000, 0}};
    Mission m;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        // Values go straight into the arrays, since setStarNum would not store -2 over 0. The
        // second array is filled from its end, so the repair has to reach both the first and the
        // last course and both ends of the twenty.
        m.mThunderLakeStarNum[i] = kCases[i].stored;
        m.mRedRiverStarNum[19 - i] = kCases[i].stored;
    }
    // Values out of range are cleared, not clamped: 4 becomes 0 and not 3.
    m.checkErrorMissionData();
    for (size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(m.mThunderLakeStarNum[i], kCases[i].after) << kCases[i].stored;
        EXPECT_EQ(m.mRedRiverStarNum[19 - i], kCases[i].after) << kCases[i].stored;
    }
}

TEST(MissionRecord, CountsOverCoursesAndMissions) {
    Mission m;
    m.setStarNum(CourseType::ThunderLake, 0, 3);
    m.setStarNum(CourseType::ThunderLake, 1, 1);
    m.setStarNum(CourseType::SouthWetland, 19, 2);
    m.setOncePlayFlag(CourseType::NorthWetland, 3, true);
    m.setOncePlayFlag(CourseType::NorthWetland, 3, false);
    for (int i = 0; i < 5; ++i) m.setCourseRelease(CourseType::LakeAcer, i);
    // 3 + 1 + 2 stars over three missions; the played and opened flags add nothing to either
    // total.
    EXPECT_EQ(m.getSumStarNum(), 6);
    EXPECT_EQ(m.getMissionClearNum(), 3);
    EXPECT_EQ(m.getMissionCourseClearNum(CourseType::ThunderLake), 2);
    EXPECT_EQ(m.getStarCourseNum(CourseType::ThunderLake), 4);
    EXPECT_EQ(m.getStarCourseNum(CourseType::CircleLake), 0);
    EXPECT_FALSE(m.getOncePlay(CourseType::NorthWetland, 3));
    EXPECT_EQ(m.getCourseReleaseNum(CourseType::LakeAcer), 5);
    EXPECT_EQ(m.getCourseReleaseNum(CourseType::SouthWetland), 0);
}

TEST(CourseReleaseRecord, OnlyTheSixCoursesOpen) {
    SaveData::CourseRelease r;
    for (int c : {-1, 6, 7}) r.AddCourseReleaseFlag(CourseType(c));
    r.AddCourseReleaseFlag(CourseType::None);
    // Compared before valid courses are added, so that a stray write can't hide behind them.
    EXPECT_EQ(r.CourseReleaseFlag(), (std::array<bool, 6>{}));
    r.AddCourseReleaseFlag(CourseType::RedRiver);
    r.AddCourseReleaseFlag(CourseType::ThunderLake);
    // Slots follow the course numbers, not the order of the calls: ThunderLake is slot 0 and
    // RedRiver slot 5.
    EXPECT_EQ(r.CourseReleaseFlag(), (std::array<bool, 6>{true, false, false, false, false, true}));
}

// --- tournaments ----------------------------------------------------------------------------------

using TournamentRecord = SaveFixture;

TEST_F(TournamentRecord, TrophyCountsReadAtMost999) {
    struct Case {
        int stored;
        int read;
    };
    const Case kCases[] = {{0, 0}, {1, 1}, {998, 998}, {999, 999}, {1000, 999}, {1500, 999}, {9999, 999}};
    Tournament t;
    int sum = 0;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        t.setGoldTrophyNum(int(i), kCases[i].stored);
        t.setSilverTrophyNum(int(i), kCases[i].stored);
        t.setBronzeTrophyNum(int(i), kCases[i].stored);
        // The totals add up capped values: 0 + 1 + 998 + 4 × 999 = 4995, where the stored numbers
        // would give 14497.
        sum += kCases[i].read;
    }
    for (size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(t.getGoldTrophyNum(int(i)), kCases[i].read) << kCases[i].stored;
        EXPECT_EQ(t.getSilverTrophyNum(int(i)), kCases[i].read) << kCases[i].stored;
        EXPECT_EQ(t.getBronzeTrophyNum(int(i)), kCases[i].read) << kCases[i].stored;
    }
    EXPECT_EQ(t.getSumGoldTrophy(), sum);
    EXPECT_EQ(t.getSumSilverTrophy(), sum);
    EXPECT_EQ(t.getSumBronzeTrophy(), sum);
    EXPECT_EQ(t.mGoldTrophyNum[5], 1500);  // stored unchanged
}

TEST_F(TournamentRecord, TrophyReadsOutsideTheTenGiveMinus255) {
    LinkRecorder link;
    link.Install();
    Tournament t;
    // Tournaments run from 0 to 9. A read outside them returns -255, which can't be mistaken for a
    // count, and logs one debug line.
    EXPECT_EQ(t.getGoldTrophyNum(10), -255);
    EXPECT_EQ(t.getSilverTrophyNum(-1), -255);
    EXPECT_EQ(t.getBronzeTrophyNum(100), -255);
    ASSERT_EQ(link.debugLines.size(), 3u);
    EXPECT_EQ(link.debugLines[0], "取得できないトーナメントインデックスが指定されました");
}

TEST_F(TournamentRecord, AddingATrophyStopsAt9999) {
    struct Case {
        TrophyType type;
        int before;
        std::array<int, 3> after;  // gold, silver, bronze of tournament 2
    };
    const Case kCases[] = {
        {TrophyType::Gold, 0, {1, 0, 0}},
        {TrophyType::Gold, 9998, {9999, 9998, 9998}},
        {TrophyType::Gold, 9999, {9999, 9999, 9999}},
        {TrophyType::Silver, 5, {5, 6, 5}},
        {TrophyType::Boronze, 5, {5, 5, 6}},
        {TrophyType::Num, 5, {5, 5, 5}},
    };
    // Raw arrays are compared because the getters cap at 999 and would hide the step from 9998 to
    // 9999. Only the counter of the given type moves, and Num matches none of the three.
    for (const auto& c : kCases) {
        Tournament t;
        t.setGoldTrophyNum(2, c.before);
        t.setSilverTrophyNum(2, c.before);
        t.setBronzeTrophyNum(2, c.before);
        t.addTrophyNum(c.type, 2);
        EXPECT_EQ(t.mGoldTrophyNum[2], c.after[0]) << int(c.type) << " " << c.before;
        EXPECT_EQ(t.mSilverTrophyNum[2], c.after[1]) << int(c.type) << " " << c.before;
        EXPECT_EQ(t.mBoronzeTrophyNum[2], c.after[2]) << int(c.type) << " " << c.before;
    }
    Tournament t;
    t.addTrophyNum(TrophyType::Gold, 10);
    EXPECT_EQ(t, Tournament());
}

TEST_F(TournamentRecord, RankingScoreOfTheTournamentOnShow) {
    LinkRecorder link;
    link.tournamentNum = 3;
    link.Install();
    struct Case {
        const char* what;
        int64_t stored;
        int day;
        int64_t result;
    };
    const Case kReads[] = {
        {"older cycle starts afresh", 11 * C + 500, 123, 12 * C},
        {"same cycle kept", 12 * C + 500, 129, 12 * C + 500},
        {"newer cycle kept", 13 * C + 500, 123, 13 * C + 500},
        {"fresh record", 0, 5, 0},
    };
    // A cycle is ten days: days 123 and 129 belong to cycle 12, day 5 to cycle 0. A score from an
    // older cycle is replaced by the bare start of the present one, 12 × C, and stored; one from
    // the same or a newer cycle is returned as it stands. Slot 2 stays 0 because only the
    // tournament on show, 3, is touched.
    for (const auto& c : kReads) {
        Tournament t;
        t.mTournamentRankingScore[3] = c.stored;
        EXPECT_EQ(t.getTournamentRankingScore(c.day), c.result) << c.what;
        EXPECT_EQ(t.mTournamentRankingScore[3], c.result) << c.what;
        EXPECT_EQ(t.mTournamentRankingScore[2], 0) << c.what;
    }

    struct Write {
        const char* what;
        int64_t stored;
        int64_t offer;
        int64_t result;
    };
    const Write kWrites[] = {
        {"new cycle replaces", 11 * C + 900, 12 * C + 300, 12 * C + 300},
        {"smaller in the same cycle kept", 12 * C + 300, 12 * C + 200, 12 * C + 300},
        {"larger in the same cycle", 12 * C + 300, 12 * C + 400, 12 * C + 400},
        {"an older cycle replaces too", 12 * C + 400, 11 * C + 999, 11 * C + 999},
    };
    // The larger score wins only within one cycle. When the cycles differ the offer is taken in
    // either direction, so 11 × C + 999 replaces 12 × C + 400 although it is the smaller number.
    for (const auto& c : kWrites) {
        Tournament t;
        t.mTournamentRankingScore[3] = c.stored;
        t.setTournamentRankingScore(c.offer);
        EXPECT_EQ(t.mTournamentRankingScore[3], c.result) << c.what;
    }
}

TEST_F(TournamentRecord, ATournamentNumberOutsideTheTenTouchesNothing) {
    LinkRecorder link;
    link.tournamentNum = 12;
    link.Install();
    eng::LogCapture log;
    Tournament t;
    // The bad number comes in through the link and not as an argument, so the ranking calls have
    // to check it themselves: the read gives 0 and the write is dropped.
    EXPECT_EQ(t.getTournamentRankingScore(123), 0);
    t.setTournamentRankingScore(5 * C);
    EXPECT_EQ(t, Tournament());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "index 12"));
}

TEST_F(TournamentRecord, PlainReadsAndWrites) {
    Tournament t;
    t.setTournamentRankingScore2(9, -5);
    t.setTournamentRanfkingScoreIndex(0, 7 * C + 1);
    t.SetPlayDataLvID(4, 321);
    t.setTournamentJoinFlag(8, 2);
    // These accessors take the index directly and apply no cycle rule, so -5 and a score from
    // cycle 7 come back unchanged.
    EXPECT_EQ(t.getTournamentRankingScore2(9), -5);
    EXPECT_EQ(t.getTournamentRankingScoreIndex(0), 7 * C + 1);
    EXPECT_EQ(t.GetPlayDataLvID(4), 321);
    EXPECT_EQ(t.getTournamentJoinFlag(8), 2);
    // Outside 0 to 9 these reads give 0, unlike the trophy getters with their -255.
    EXPECT_EQ(t.getTournamentJoinFlag(10), 0);
    EXPECT_EQ(t.getTournamentRankingScore2(-1), 0);
}

}  // namespace
