// The values of the trophy, monster-fish, experience and big-fish boards, worked out by hand from
// their packings: trophies gold × 10^6 + silver × 10^3 + bronze; weekly experience week × 10^7 +
// experience; a weekly big-fish key week × 10^11 + weight hundredths × 10^5 + length hundredths.
#include <gtest/gtest.h>

#include "game/rankings/ProfileBoardRules.h"

namespace tarn {
namespace {

namespace V = ProfileBoardRules;
constexpr int64_t kFishWeek = 100000000000;

TEST(ProfileBoardRules, TrophyTotalsDecodeIntoTheirThreeCountsWithinTheLimit) {
    struct Case {
        int64_t total;
        int gold, silver, bronze;
        bool valid;
    };
    const Case kCases[] = {
        {2003001, 2, 3, 1, true},
        {1000000, 1, 0, 0, true},
        {999999999, 999, 999, 999, true},
        {1000000000, 1000, 0, 0, false},  // a thousand golds: beyond the board
        {0, 0, 0, 0, false},              // no trophy: not drawn
        {-1, 0, 0, -1, false},            // a record without the key
        {7, 0, 0, 7, true},
    };
    for (const Case& c : kCases) {
        const V::Trophies t = V::DecodeTrophy(c.total);
        EXPECT_EQ(t.gold, c.gold) << c.total;
        EXPECT_EQ(t.silver, c.silver) << c.total;
        EXPECT_EQ(t.bronze, c.bronze) << c.total;
        EXPECT_EQ(V::TrophyValid(c.total), c.valid) << c.total;
    }
    EXPECT_EQ(V::TrophyTotal(2, 3, 1), 2003001);
    // The own sums of ten tournaments may pass 999 golds; the total still adds up.
    EXPECT_EQ(V::TrophyTotal(1200, 0, 5), 1200000005);
}

TEST(ProfileBoardRules, MonsterRowsNeedACountAndAWholeGram) {
    struct Case {
        int count;
        float weight;
        bool valid;
    };
    const Case kCases[] = {
        {9999, 5000.0f, true},  {10000, 5000.0f, false}, {0, 5000.0f, false},
        {12, 0.99f, false},     {12, 1.0f, true},        {12, 99999.99f, true},
        {12, 100000.0f, false}, {-1, -1.0f, false},  // a profile without the key reads -1 and -1: no row of
                                                     // -1 fish
    };
    for (const Case& c : kCases)
        EXPECT_EQ(V::MonsterValid(c.count, c.weight), c.valid) << c.count << " " << c.weight;
}

TEST(ProfileBoardRules, ExperienceRowsAndTheWeeksPartOfAWeeklyKey) {
    EXPECT_FALSE(V::ExpValid(0));
    EXPECT_TRUE(V::ExpValid(1));
    EXPECT_TRUE(V::ExpValid(9999999));
    EXPECT_FALSE(V::ExpValid(10000000));
    EXPECT_FALSE(V::ExpValid(-5));
    struct Case {
        int64_t key;
        int day;
        int64_t exp;
    };
    // Day 100 is week 14: this week's keys lie strictly between 140,000,000 and 150,000,000.
    const Case kCases[] = {
        {140005000, 100, 5000}, {140000000, 100, 0}, {130005000, 100, 0}, {150000001, 100, 0}, {0, 100, 0},
        {5000, 3, 5000},        {5000, -2, 5000},  // before the start: week 0
    };
    for (const Case& c : kCases) EXPECT_EQ(V::WeeklyExpOf(c.key, c.day), c.exp) << c.key << " day " << c.day;
}

TEST(ProfileBoardRules, BigFishRowsAreReadTruncatedWithinTheirLimits) {
    struct Case {
        float weight, length;
        bool valid;
    };
    const Case kCases[] = {
        {1234.56f, 45.67f, true}, {99999.99f, 999.99f, true}, {100000.0f, 50.0f, false},
        {500.0f, 1000.0f, false}, {-1.0f, -1.0f, false},      {0.0f, 0.0f, true},
        {-0.5f, 10.0f, true},  // between -1 and 0 truncates to 0, as the rows were always read
    };
    for (const Case& c : kCases)
        EXPECT_EQ(V::BigFishValid(c.weight, c.length), c.valid) << c.weight << " " << c.length;
}

TEST(ProfileBoardRules, TheOwnWeeklyRecordCountsOnlyThisWeeksAndResetsOnlyWhenMalformed) {
    struct Case {
        const char* what;
        int64_t key;
        float weight, length;
        bool empty, malformed;
    };
    // Day 100: week 14, slot 2.
    const Case kCases[] = {
        {"this week's 1234.56 g, 45.67 cm", 14 * kFishWeek + int64_t(123456) * 100000 + 4567, 1234.56f,
         45.67f, false, false},
        {"last week's record is none", 13 * kFishWeek + int64_t(123456) * 100000 + 4567, 0, 0, true, false},
        {"no record", 0, 0, 0, true, false},
        {"a weight without a length", 14 * kFishWeek + int64_t(123456) * 100000, 1234.56f, 0, true, true},
        {"a length without a weight", 14 * kFishWeek + 4567, 0, 45.67f, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const V::WeeklyOwn own = V::WeeklyOwnRecord(c.key, 100);
        EXPECT_NEAR(own.weight, c.weight, 0.001f);
        EXPECT_NEAR(own.length, c.length, 0.001f);
        EXPECT_EQ(own.empty, c.empty);
        EXPECT_EQ(own.malformed, c.malformed);
        // Only a malformed record whose owner is not on the board is cleared; a listed one stays.
        EXPECT_EQ(V::ResetsWeeklyRecord(own, false), c.malformed);
        EXPECT_FALSE(V::ResetsWeeklyRecord(own, true));
    }
    // English: 1234.56 / 453.592 = 2.7218 → 2.72 lbs, 45.67 / 2.54 = 17.980 → 17.98 in.
    const V::WeeklyOwn own = V::WeeklyOwnRecord(14 * kFishWeek + int64_t(123456) * 100000 + 4567, 100);
    EXPECT_NEAR(own.weight / 453.592f, 2.72f, 0.005f);
    EXPECT_NEAR(own.length / 2.54f, 17.98f, 0.005f);
}

}  // namespace
}  // namespace tarn
