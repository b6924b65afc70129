// The score a computer entrant's catches make under each tournament rule, worked out by hand:
// cycle x 10^12 first, then the rule's value in hundredths; and one refresh of an entrant with
// scripted draws: how many catches, from which entries, at which times, with which noise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/types/FishTypes.h"
#include "game/modes/tournaments/TournamentNpcEntry.h"

namespace tarn {
namespace {

using Rule = GameManagerTypes::TournamentConditionType;
using NpcCatch = TournamentNpcEntry::TournamentSortData;

TEST(TournamentNpcEntry, ScoresTheCatchesUnderEachRule) {
    // Weights and lengths in hundredths: 1500 g 35 cm (kind 1), 2000 g 29 cm, 1200 g 40 cm, 900 g
    // 31 cm, and an empty slot.
    const std::vector<NpcCatch> catches = {
        {150000, 3500, 1}, {200000, 2900, 0}, {120000, 4000, 0}, {90000, 3100, 0}, {-1, -1, 0}};
    const int any = int(FishType::Any);
    constexpr int64_t C = 1000000000000, V = 10000000;
    struct Case {
        Rule rule;
        float keeper;
        int target;
        int64_t score;
    };
    const Case kCases[] = {
        // Three reach 30 cm; the heaviest of them is 1500 g.
        {Rule::FishNum, 30, any, 3 * C + 3 * V + 150000},
        // Only kind 1 counts: one fish.
        {Rule::FishNum, 30, 1, 3 * C + 1 * V + 150000},
        // At 0 cm every landed fish counts, the empty slot not.
        {Rule::FishNum, 0, any, 3 * C + 4 * V + 200000},
        // The three heaviest keepers: 1500 + 1200 + 900 g.
        {Rule::TotalWeight, 30, any, 3 * C + 150000 + 120000 + 90000},
        {Rule::TotalWeight, 36, any, 3 * C + 120000},
        // The longest above the keeper size (strictly): 40 cm with its 1200 g.
        {Rule::MaxLength, 30, any, 3 * C + 4000 * V + 120000},
        {Rule::MaxLength, 30, 1, 3 * C + 3500 * V + 150000},
        {Rule::MaxLength, 40, any, 3 * C},  // 40 cm is not above 40
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(TournamentNpcEntry::Score(c.rule, 3, c.keeper, c.target, catches), c.score)
            << int(c.rule) << " " << c.keeper << " " << c.target;
    }
    // The debug register counts a catch at least as long as the keeper size under every rule.
    EXPECT_EQ(TournamentNpcEntry::Score(Rule::MaxLength, 3, 40, any, catches, true),
              3 * C + 4000 * V + 120000);
    EXPECT_EQ(TournamentNpcEntry::Score(Rule::FishNum, 3, 35, any, catches, true), 3 * C + 2 * V + 150000);
}

using NpcRow = TournamentNpcDataTbl::TournamentNpcData;
constexpr int kTimeRow0[5] = {26, 63, 109, 144, 172};  // row 0 of the catch times
constexpr int64_t kNpcCycle = 1000000000000;

// The shared generator replaced by scripted draws for one refresh.
class ScriptedDraws {
  public:
    ScriptedDraws() {
        auto scripted = std::make_unique<eng::ScriptedRandom>();
        m_Draws = scripted.get();
        m_Previous = eng::Random::SetSource(std::move(scripted));
    }
    ~ScriptedDraws() { eng::Random::SetSource(std::move(m_Previous)); }
    void Ints(std::initializer_list<int> v) {
        for (int x : v) m_Draws->PushInt(x);
    }
    void Floats(std::initializer_list<float> v) {
        for (float x : v) m_Draws->PushFloat(x);
    }

  private:
    eng::ScriptedRandom* m_Draws = nullptr;
    std::unique_ptr<eng::RandomSource> m_Previous;
};

// A row whose entry e weighs (e + 1) kg, is 30 + e cm long and of kind e mod 12; entries from
// `usable` on are empty.
NpcRow RowOf(int usable, bool subFish = false, int weightRange = 0, int lengthRange = 0) {
    NpcRow row;
    row.mSubFishNumFlag = subFish;
    for (int e = 0; e < 20; ++e) {
        auto& f = row.mTournamentNpcFishData[size_t(e)];
        f.playDataFishKind = FishType(e % 12);
        f.playDataWeight = e < usable ? (e + 1) * 1000 : -1;
        f.playDataLength = 30 + e;
        f.weightRange = weightRange;
        f.lengthRange = lengthRange;
    }
    return row;
}

TournamentDataTbl::TournamentData FishNumRule() {
    TournamentDataTbl::TournamentData rule;
    rule.condition = Rule::FishNum;
    rule.target = FishType::Any;
    rule.KeeperSize_cm = 0;
    return rule;
}

TEST(TournamentNpcEntry, SevenUsableEntriesGiveFiveCatchesAtAscendingTimesFromTheFirstFive) {
    ScriptedDraws draws;
    // Order swaps j = 0..4 with 4, 0, 0, 0, 0: 0..4 become 4 1 2 3 0, 1 4 2 3 0, 2 4 1 3 0,
    // 3 4 1 2 0, 0 4 1 2 3. The time shuffle with 0s only rotates; all five are taken and sorted.
    draws.Ints({4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto g = TournamentNpcEntry::Generate(RowOf(7), kTimeRow0, FishNumRule(), 6);
    EXPECT_EQ(std::vector<int32_t>(g.times.begin(), g.times.begin() + 5),
              (std::vector<int32_t>{26, 63, 109, 144, 172}));
    const int entries[5] = {0, 4, 1, 2, 3};
    for (int j = 0; j < 5; ++j) {
        const int e = entries[j];
        EXPECT_EQ(g.weights[size_t(j)], (e + 1) * 100000) << "no spread: exactly the row's weight";
        EXPECT_EQ(g.lengths[size_t(j)], (30 + e) * 100);
        EXPECT_EQ(g.kinds[size_t(j)], e % 12);
        EXPECT_EQ(g.rangeWeights[size_t(j)], 0);
    }
    for (int j = 5; j < 20; ++j) {
        EXPECT_EQ(g.times[size_t(j)], -1);
        EXPECT_EQ(g.weights[size_t(j)], -1);
        EXPECT_EQ(g.lengths[size_t(j)], -1);
        EXPECT_EQ(g.kinds[size_t(j)], j % 12) << "the kind of entry " << j << " stays";
    }
    // Five keepers at 0 cm, the heaviest entry 4's 5 kg.
    EXPECT_EQ(g.sort, 6 * kNpcCycle + 5 * 10000000 + 500000);
}

TEST(TournamentNpcEntry, OneUsableEntryLandsOnceWithItsSpread) {
    ScriptedDraws draws;
    // No order swaps for one catch; the shuffle 2, 0, 0, 0, 0 of 26 63 109 144 172 gives
    // 109 63 26 144 172, 63 109 26 .., 26 109 63 .., 144 109 63 26 172, 172 109 63 26 144: 172 first.
    draws.Ints({2, 0, 0, 0, 0});
    // r1 = r2 = r3 = 0.5: weight noise (0.5 + 0.1 - 0.1) x 10 g x 100 = 500, length 0.5 x 200 = 100.
    draws.Floats({0.5f, 0.5f, 0.5f});
    const auto g = TournamentNpcEntry::Generate(RowOf(1, false, 10, 2), kTimeRow0, FishNumRule(), 2);
    EXPECT_EQ(g.times[0], 172);
    EXPECT_EQ(g.times[1], -1);
    EXPECT_EQ(g.weights[0], 100000 + 500);
    EXPECT_EQ(g.lengths[0], 3000 + 100);
    EXPECT_EQ(g.rangeWeights[0], 500);
    EXPECT_EQ(g.rangeLengths[0], 100);
    EXPECT_EQ(g.rangeWeights[1], 0) << "no noise without a catch";
    EXPECT_EQ(g.sort, 2 * kNpcCycle + 1 * 10000000 + 100500);
}

TEST(TournamentNpcEntry, TheSubFishFlagTakesTheOnlyCatchOnHalfOfTheDraws) {
    struct Case {
        int draw;
        bool lands;
    };
    const Case kCases[] = {{0, false}, {49, false}, {50, true}, {99, true}};
    for (const Case& c : kCases) {
        ScriptedDraws draws;
        draws.Ints({c.draw, 0, 0, 0, 0, 0});
        const auto g = TournamentNpcEntry::Generate(RowOf(1, true), kTimeRow0, FishNumRule(), 3);
        EXPECT_EQ(g.times[0] >= 1, c.lands) << c.draw;
        EXPECT_EQ(g.sort, c.lands ? 3 * kNpcCycle + 10000000 + 100000 : 3 * kNpcCycle) << c.draw;
    }
}

}  // namespace
}  // namespace tarn
