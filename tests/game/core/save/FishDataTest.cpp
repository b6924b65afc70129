#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/save/SaveData_FishData.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Fish = SaveData::FishData;

constexpr int64_t E = 100000000000;  // a week in the weekly record

TEST(FishRecord, BestWeightAndLengthAreHundredthsInSinglePrecision) {
    struct Case {
        float value;
        int32_t stored;
    };
    // 4.35f is 4.3499999046...; × 100 rounds to 435.0f in single precision (434.99999 in double).
    // 0.29f is 0.2899999916...; likewise 29.0f. 5.678f × 100 is 567.79999f.
    const Case kCases[] = {{5.678f, 567},
                           {4.35f, 435},
                           {0.29f, 29},
                           {0.0f, 0},
                           {500.0f, 50000},
                           {-1.234f, -123},
                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : kCases) {
        Fish f;
        f.setMaxWeight(0, c.value);
        f.setMaxLength(12, c.value);
        EXPECT_EQ(f.maxWeight[0], c.stored) << c.value;
        EXPECT_EQ(f.maxLength[12], c.stored) << c.value;
    }
    Fish f;
    f.setMaxWeight(0, 5.678f);
    EXPECT_FLOAT_EQ(f.getMaxWeight(0), 5.67f);
}

TEST(FishRecord, MonsterCatchesStopAt99999) {
    struct Case {
        int before;
        int after;
    };
    const Case kCases[] = {{0, 1}, {99998, 99999}, {99999, 99999}, {120000, 120000}};
    for (const auto& c : kCases) {
        Fish f;
        f.setMonsterSizeFishing(4, c.before);
        f.addMonsterSizeFishing(4);
        EXPECT_EQ(f.getMonsterSizeFishing(4), c.after) << c.before;
    }
}

TEST(FishRecord, IndexesOutsideTheTablesWriteNothing) {
    eng::LogCapture log;
    Fish f;
    f.setMaxWeight(13, 1.0f);
    f.setMaxLength(-1, 1.0f);
    f.setFishFlag(6, 0, true);
    f.setFishFlag(0, 5, true);
    f.setWeeklyFishDataIndex(7, 0, 5);
    f.addMonsterSizeFishing(13);
    EXPECT_EQ(f, Fish());
    EXPECT_EQ(f.getWeeklyFishData(0, 7), 0);
    EXPECT_FALSE(f.getFishFlag(-1, 0));
    EXPECT_FALSE(f.setWeeklyFishData(13, 1.0f, 1.0f));
    EXPECT_GE(log.Count("index"), 9u);
}

TEST(FishRecord, CaughtFlagsByCourseAndSlot) {
    Fish f;
    f.setFishFlag(5, 4, true);
    f.setFishFlag(0, 0, true);
    f.setFishFlag(0, 0, false);
    EXPECT_TRUE(f.getFishFlag(5, 4));
    EXPECT_FALSE(f.getFishFlag(0, 0));
    EXPECT_FALSE(f.getFishFlag(4, 5 - 1));
}

TEST(FishRecord, WeeklyRecordPartPacksWeightAndLength) {
    EXPECT_EQ(Fish::WeeklyRecordPart(500.0f, 32.0f), 50000LL * 100000 + 3200);
    EXPECT_EQ(Fish::WeeklyRecordPart(4.35f, 0.29f), 435LL * 100000 + 29);
}

// The weekly best is a rolling best of seven days: a catch stands for the seven days from the day it
// was made, and a smaller catch within them does not replace it.
TEST(FishRecord, WeeklyBestIsARollingSevenDayBest) {
    const int64_t r1 = Fish::WeeklyRecordPart(500.0f, 32.0f);
    const int64_t small = Fish::WeeklyRecordPart(400.0f, 30.0f);
    const int64_t big = Fish::WeeklyRecordPart(600.0f, 10.0f);
    struct Catch {
        int day;
        float weight;
        float length;
        bool stored;
    };
    struct Case {
        const char* what;
        std::vector<Catch> catches;
        std::array<int64_t, 7> slots;
    };
    // Day 100 is slot 2 of week 14; days 105 and 106 (slots 0, 1) belong to week 15.
    const std::array<int64_t, 7> fromDay100 = {15 * E + r1, 15 * E + r1, 14 * E + r1, 14 * E + r1,
                                               14 * E + r1, 14 * E + r1, 14 * E + r1};
    const Case kCases[] = {
        {"first catch", {{100, 500.0f, 32.0f, true}}, fromDay100},
        {"smaller the same day", {{100, 500.0f, 32.0f, true}, {100, 400.0f, 30.0f, false}}, fromDay100},
        {"equal the same day", {{100, 500.0f, 32.0f, true}, {100, 500.0f, 32.0f, false}}, fromDay100},
        {"smaller the next day", {{100, 500.0f, 32.0f, true}, {101, 400.0f, 30.0f, false}}, fromDay100},
        {"smaller on the last day of the seven",
         {{100, 500.0f, 32.0f, true}, {106, 400.0f, 30.0f, false}},
         fromDay100},
        {"bigger the same day",
         {{100, 500.0f, 32.0f, true}, {100, 600.0f, 10.0f, true}},
         {15 * E + big, 15 * E + big, 14 * E + big, 14 * E + big, 14 * E + big, 14 * E + big, 14 * E + big}},
        // Days 101..104 are slots 3..6 of week 14, 105..107 slots 0..2 of week 15.
        {"bigger the next day",
         {{100, 500.0f, 32.0f, true}, {101, 600.0f, 10.0f, true}},
         {15 * E + big, 15 * E + big, 15 * E + big, 14 * E + big, 14 * E + big, 14 * E + big, 14 * E + big}},
        // Day 107 (slot 2 of week 15): the catch of day 100 has run out, so any catch counts.
        {"smaller a week later",
         {{100, 500.0f, 32.0f, true}, {107, 400.0f, 30.0f, true}},
         {16 * E + small, 16 * E + small, 15 * E + small, 15 * E + small, 15 * E + small, 15 * E + small,
          15 * E + small}},
        // Day 102 covers days 102..108; on 108 its record still stands.
        {"smaller on day 108 after a catch on 102",
         {{102, 500.0f, 32.0f, true}, {108, 400.0f, 30.0f, false}},
         {15 * E + r1, 15 * E + r1, 15 * E + r1, 15 * E + r1, 14 * E + r1, 14 * E + r1, 14 * E + r1}},
        // On day 109 it no longer does: the smaller catch takes days 109..115.
        {"smaller on day 109 after a catch on 102",
         {{102, 500.0f, 32.0f, true}, {109, 400.0f, 30.0f, true}},
         {16 * E + small, 16 * E + small, 16 * E + small, 16 * E + small, 15 * E + small, 15 * E + small,
          15 * E + small}},
        // A fresh record holds no week-14 value on day 100, so even an empty catch stamps the days.
        {"empty catch on a fresh record",
         {{100, 0.0f, 0.0f, true}},
         {15 * E, 15 * E, 14 * E, 14 * E, 14 * E, 14 * E, 14 * E}},
        // On day 0 the fresh zeros already read as week 0 with nothing caught.
        {"empty catch on day 0", {{0, 0.0f, 0.0f, false}}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        InstallOwnerLinks();
        Fish f;
        for (const auto& k : c.catches) {
            NCMBEventManager::SetEventCourseDay(k.day);
            EXPECT_EQ(f.setWeeklyFishData(3, k.weight, k.length), k.stored) << c.what << ", day " << k.day;
        }
        for (int slot = 0; slot < 7; ++slot) {
            EXPECT_EQ(f.getWeeklyFishData(3, slot), c.slots[size_t(slot)]) << c.what << ", slot " << slot;
            EXPECT_EQ(f.getWeeklyFishData(4, slot), 0) << "other kinds stay as they were";
        }
    }
    NCMBEventManager::SetEventCourseDay(0);
    SaveDataLink::Reset();
}

TEST(FishRecord, InitWeeklyFishDataClearsOneKind) {
    Fish f;
    for (int slot = 0; slot < 7; ++slot) {
        f.setWeeklyFishDataIndex(slot, 3, 100 + slot);
        f.setWeeklyFishDataIndex(slot, 4, 200 + slot);
    }
    f.InitWeeklyFishData(3);
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(f.getWeeklyFishData(3, slot), 0);
        EXPECT_EQ(f.getWeeklyFishData(4, slot), 200 + slot);
    }
}

TEST(FishRecord, RawFormRoundTripsAndRefusesOtherSizes) {
    Fish f;
    f.setMaxWeight(2, 123.45f);
    f.setMaxLength(2, 45.6f);
    f.setMonsterSizeFishing(11, 99999);
    f.setFishFlag(3, 2, true);
    f.setWeeklyFishDataIndex(5, 9, 15 * Fish::offsetWeek + 50000 * Fish::offsetWeight + 3200);
    Bytes bytes;
    f.Save(bytes);
    EXPECT_EQ(bytes.size(), 914u);
    Fish back;
    ASSERT_TRUE(back.Load(bytes));
    EXPECT_EQ(back, f);

    Fish untouched = f;
    EXPECT_FALSE(untouched.Load(Bytes(913, 0xff)));
    EXPECT_FALSE(untouched.Load(Bytes(915, 0xff)));
    EXPECT_EQ(untouched, f);
}

TEST(FishRecord, NumbersOutsideTheirRangesTakeTheirFirstRunValuesAndTheRestIsKept) {
    // Hand-written: kind 0 holds 500.00 g and 32.00 cm; the odd numbers sit beside it.
    Bytes bytes(914, 0x00);
    auto le = [&](size_t at, uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    le(0, 50000, 4);         // maxWeight[0]
    le(4, uint32_t(-1), 4);  // maxWeight[1] = -1
    le(52, 3200, 4);         // maxLength[0]
    le(56, 100000, 4);       // maxLength[1]: 1000.00 cm, past five digits
    le(104, 99999, 4);       // monsterSizeNum[0]
    le(108, 100000, 4);      // monsterSizeNum[1]
    bytes[156] = 1;          // course 0 slot 0 caught
    bytes[157] = 2;          // course 0 slot 1: neither 0 nor 1
    le(186, 14 * 100000000000ULL + 50000ULL * 100000 + 3200, 8);  // weekly slot 0, kind 0
    le(186 + 8, uint64_t(-5), 8);                                 // weekly slot 0, kind 1 = -5
    eng::LogCapture log;
    Fish f;
    ASSERT_TRUE(f.Load(bytes));
    EXPECT_EQ(f.maxWeight[0], 50000);
    EXPECT_EQ(f.maxWeight[1], 0);
    EXPECT_EQ(f.maxLength[0], 3200);
    EXPECT_EQ(f.maxLength[1], 0);
    EXPECT_EQ(f.monsterSizeNum[0], 99999);
    EXPECT_EQ(f.monsterSizeNum[1], 0);
    EXPECT_TRUE(f.getFishFlag(0, 0));
    EXPECT_FALSE(f.getFishFlag(0, 1));
    EXPECT_EQ(f.weeklyFishData[0][0], 14 * 100000000000LL + 50000LL * 100000 + 3200);
    EXPECT_EQ(f.weeklyFishData[0][1], 0);
    const char* lines[] = {"fish.dat: maxWeight[1] holds -1, outside 0..9999999",
                           "fish.dat: maxLength[1] holds 100000, outside 0..99999",
                           "fish.dat: monsterSizeNum[1] holds 100000, outside 0..99999",
                           "fish.dat: the caught flag of course 0 slot 1 holds 2, outside 0 or 1",
                           "fish.dat: weeklyFishData[0][1] holds -5, outside 0 and above"};
    for (const char* line : lines) EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, line)) << line;
    EXPECT_EQ(log.Count("fish.dat:"), 5u);
}

}  // namespace
