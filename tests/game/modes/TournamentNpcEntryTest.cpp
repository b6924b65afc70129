// The score a computer entrant's catches make under each tournament rule, worked out by hand:
// cycle x 10^12 first, then the rule's value in hundredths.
#include <gtest/gtest.h>

#include <vector>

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
}

}  // namespace
}  // namespace tarn
