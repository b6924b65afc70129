/*
 * Pins down how a date is packed into 64 bits: 100-nanosecond ticks since 0001-01-01 in the low
 * 62, the kind in the top two. Building from parts, parsing text and loading a stored value each
 * give a result that is empty for bad input, so it must be tested before it is dereferenced. The
 * tests go from parts to ticks and back, then to the packed form, the text form and the limits of
 * stored values.
 */
#include <gtest/gtest.h>

#include "game/core/save/DateTime.h"

namespace {

using tarn::DateTime;

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    struct Case {
        int y, m, d, h, mi, s, ms;
        int64_t ticks;
    };
    // Days before 2016-01-01: 365 × 2015 + 488 leap days = 735963; April 1st adds 31 + 29 + 31.
    const Case kCases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 0, 0, 864000000000},
        {2016, 1, 1, 0, 0, 0, 0, 735963LL * 864000000000},
        {2016, 4, 1, 0, 0, 0, 0, 635950656000000000},
        {2016, 4, 1, 13, 5, 7, 250, 635950656000000000 + ((13LL * 60 + 5) * 60 + 7) * 10000000 + 2500000},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999},
    };
    // For 13:05:07.250 the time adds 47107 s × 10000000 + 2500000 ticks. The last case ends at 999
    // ms, which leaves 9999 ticks before MaxTicks.
    for (const auto& c : kCases) {
        auto t = DateTime::FromParts(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms);
        ASSERT_TRUE(t) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t->Ticks(), c.ticks);
        EXPECT_EQ(t->Year(), c.y);
        EXPECT_EQ(t->Month(), c.m);
        EXPECT_EQ(t->Day(), c.d);
        EXPECT_EQ(t->Hour(), c.h);
        EXPECT_EQ(t->Minute(), c.mi);
        EXPECT_EQ(t->Second(), c.s);
        EXPECT_EQ(t->Millisecond(), c.ms);
    }
}

TEST(DateTime, KindSitsInTheTopTwoBits) {
    auto utc = DateTime::FromParts(2016, 4, 1, 0, 0, 0, 0, DateTime::Kind::Utc);
    auto local = DateTime::FromParts(2016, 4, 1, 0, 0, 0, 0, DateTime::Kind::Local);
    EXPECT_EQ(utc->DateData(), 635950656000000000ull | (1ull << 62));
    EXPECT_EQ(local->DateData(), 635950656000000000ull | (1ull << 63));
    EXPECT_EQ(utc->Ticks(), local->Ticks());
    EXPECT_EQ(utc->GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(local->GetKind(), DateTime::Kind::Local);
    // Equality takes in the kind, so values with the same ticks still differ.
    EXPECT_FALSE(*utc == *local);
}

TEST(DateTime, ParsesTheRecordFormatOnly) {
    auto t = DateTime::Parse("2016/04/01 00:00:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->DateData(), 635950656000000000ull);
    for (const char* bad :
         {"2016-04-01 00:00:00", "2016/04/31 00:00:00", "2016/13/01 00:00:00", "2015/02/29 00:00:00",
          "2016/04/01 24:00:00", "2016/04/01 00:00", "2016/0a/01 00:00:00", "0000/01/01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_TRUE(DateTime::Parse("2016/02/29 23:59:59"));
}

TEST(DateTime, StoredValuesBeyondTheLastDayAreRefused) {
    EXPECT_TRUE(DateTime::FromDateData(uint64_t(DateTime::MaxTicks)));
    EXPECT_FALSE(DateTime::FromDateData(uint64_t(DateTime::MaxTicks) + 1));
    // The limit applies to the tick bits alone, so a kind bit on top is accepted. All 62 tick bits
    // set, as below, still exceed MaxTicks and are refused.
    EXPECT_TRUE(DateTime::FromDateData(uint64_t(DateTime::MaxTicks) | (1ull << 63)));
    EXPECT_FALSE(DateTime::FromDateData(0x3fffffffffffffffull));
}

}  // namespace
