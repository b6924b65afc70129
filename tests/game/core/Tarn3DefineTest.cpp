#include <gtest/gtest.h>

#include "game/core/types/Tarn3Define.h"

namespace {

using tarn::Tarn3Define;

TEST(Tarn3Define, ReelingWindowsAreWidenedInSinglePrecision) {
    volatile float area = 0.015f;  // computed at run time in float, the way the tables must be
    struct Case {
        float value;
        float expected;
        float nearly;
    };
    const Case kCases[] = {
        {Tarn3Define::WidthRange[0][0], 0.455f - area, 0.44f},
        {Tarn3Define::WidthRange[0][1], 0.545f + area, 0.56f},
        {Tarn3Define::WidthRange[1][0], 0.41f - area, 0.395f},
        {Tarn3Define::WidthRange[1][1], 0.59f + area, 0.605f},
        {Tarn3Define::WidthRange[2][0], 0.275f, 0.275f},
        {Tarn3Define::WidthRange[2][1], 0.725f, 0.725f},
        {Tarn3Define::HeightRange[0][0], 0.455f - area, 0.44f},
        {Tarn3Define::HeightRange[1][1], 0.59f + area, 0.605f},
        {Tarn3Define::ProWidthRange[0][0], 0.4375f - area, 0.4225f},
        {Tarn3Define::ProWidthRange[0][1], 0.5625f + area, 0.5775f},
        {Tarn3Define::ProWidthRange[1][0], 0.375f - area, 0.36f},
        {Tarn3Define::ProWidthRange[1][1], 0.625f + area, 0.64f},
        {Tarn3Define::ProWidthRange[2][0], 0.1875f, 0.1875f},
        // Not widened: the vertical professional windows are narrower than the ordinary ones.
        {Tarn3Define::ProHeightRange[0][0], 0.45f, 0.45f},
        {Tarn3Define::ProHeightRange[0][1], 0.55f, 0.55f},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.value, c.expected);
        EXPECT_FLOAT_EQ(c.value, c.nearly);
    }
    EXPECT_GT(Tarn3Define::ProHeightRange[0][0], Tarn3Define::HeightRange[0][0]);
    EXPECT_LT(Tarn3Define::ProWidthRange[0][0], Tarn3Define::WidthRange[0][0]);
}

TEST(Tarn3Define, EventGroupStartsAreTheRunningSumOfTheGroupSizes) {
    int sum = 0;
    for (int g = 0; g < Tarn3Define::EventGroupMax; ++g) {
        EXPECT_EQ(Tarn3Define::EventGroupMaxTbl[g], sum) << g;
        sum += Tarn3Define::EventGroupMaxNum[g];
    }
    EXPECT_EQ(Tarn3Define::EventGroupMaxTbl[7], Tarn3Define::EventNum);
    EXPECT_EQ(Tarn3Define::EventsMaxNumDays, Tarn3Define::EventHoldingPeriod * Tarn3Define::EventGroupMax);
    for (int kind = 0; kind < Tarn3Define::EventNum; ++kind) {
        const auto name = Tarn3Define::NiftyEventClassName[kind];
        // "EventGG_PP": the group of the kind and its place within the group.
        const int group = (name[5] - '0') * 10 + (name[6] - '0');
        const int place = (name[8] - '0') * 10 + (name[9] - '0');
        EXPECT_EQ(Tarn3Define::EventGroupMaxTbl[group] + place, kind) << name;
        EXPECT_EQ(Tarn3Define::MaxEventData01Tbl[kind], kind == 3 || kind == 4 ? 9999999 : 999999) << kind;
    }
}

TEST(Tarn3Define, TablesHoldTheirShapes) {
    for (int n = 0; n < 10; ++n) EXPECT_EQ(Tarn3Define::ItemFlags[n], 1 << n);
    for (int step = 0; step < 32; ++step) {
        EXPECT_EQ(Tarn3Define::IsTutorialActiveWindow[step], step == 11 || step >= 18) << step;
    }
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Tarn3Define::TimesOfDay[i], 6 + i);
    // Each rival's catch times run upwards.
    for (const auto& row : Tarn3Define::NpcFishingTime) {
        for (int i = 1; i < Tarn3Define::NpcFishingTimeIndexMaxX; ++i) EXPECT_LT(row[i - 1], row[i]);
    }
    // Every cell lies on the lines that pass through it: the centre on four, corners on three.
    int onLines[9] = {};
    for (const auto& line : Tarn3Define::BingoLineIndex) {
        for (int cell : line) ++onLines[cell];
    }
    EXPECT_EQ(onLines[4], 4);
    for (int corner : {0, 2, 6, 8}) EXPECT_EQ(onLines[corner], 3);
    for (int edge : {1, 3, 5, 7}) EXPECT_EQ(onLines[edge], 2);
}

TEST(Tarn3Define, PlayerRankByLevel) {
    // The rank is the first j whose highest level is at least the player's level.
    auto rank = [](int level) {
        int j = 0;
        while (Tarn3Define::PlayerRankLV[j] < level) ++j;
        return j;
    };
    struct Case {
        int level;
        int rank;
    };
    const Case kCases[] = {{1, 0},  {5, 0},  {6, 1},  {10, 1}, {11, 2}, {16, 3},
                           {20, 3}, {21, 4}, {30, 4}, {31, 5}, {99, 5}};
    for (const auto& c : kCases) EXPECT_EQ(rank(c.level), c.rank) << c.level;
}

}  // namespace
