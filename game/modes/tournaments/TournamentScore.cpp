/*
 * Packs a tournament result into one sortable integer, unpacks it again, and scores the outing
 * that just ended. SetSendTournamentData takes the tournament selected in the game manager, finds
 * its cycle, reads the catch log for the rule's fish and hands the values to the matching packing
 * function. For a fish count it first decodes the stored best and adds it in, then the result is
 * stored and saved.
 */
#include "game/modes/tournaments/TournamentScore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
// Each lower part of a score must stay below the weight of the part above it. A larger one would
// carry over, spoiling both the sort order and Decode, which is why the values are capped before
// packing.
constexpr int64_t kCycleWeight = Tarn3Define::FishNumIndexSort;
constexpr int64_t kFieldWeight = Tarn3Define::FishNum;
}  // namespace

// On day 29 tournament 9 is current and gets cycle 2, while tournament 0 opens the next day and
// gets 30 / 10 = 3. On day 34 the next one, tournament 5, stays in cycle 3.
int TournamentScore::Cycle(int tournamentNum, int day) {
    // A day before the calendar's start would give a negative cycle and a score below every other.
    if (day < 0) day = 0;
    const int n = Tarn3Define::TournamentNum;
    int offset = 0;
    if (tournamentNum != day % n && tournamentNum == (day + 1) % n) offset = 1;
    return (day + offset) / n;
}

int64_t TournamentScore::Hundredths(float value, float cap) {
    if (!(value > 0)) return 0;  // NaN too
    // Capping comes before the cast, so an infinite value ends as the cap instead of an undefined
    // conversion. 12.5 becomes 1250.
    return int64_t(std::trunc(std::min(value, cap) * 100.0f));
}

// The count outranks the weight, which only separates equal counts.
int64_t TournamentScore::FishNumScore(int cycle, int count, int64_t heaviestHundredths) {
    const int64_t maxWeight = Hundredths(Tarn3Define::RankingMaxWeight, Tarn3Define::RankingMaxWeight);
    count = std::clamp(count, 0, Tarn3Define::RankingMaxFishNum);
    heaviestHundredths = std::clamp<int64_t>(heaviestHundredths, 0, maxWeight);
    return int64_t(cycle) * kCycleWeight + int64_t(count) * kFieldWeight + heaviestHundredths;
}

// The weight sum sits directly under the cycle with no second field, so Decode has to be told the
// rule.
int64_t TournamentScore::TotalWeightScore(int cycle, float top3Weight) {
    return int64_t(cycle) * kCycleWeight + Hundredths(top3Weight, Tarn3Define::RankingMaxWeight);
}

int64_t TournamentScore::MaxLengthScore(int cycle, float length, float weightOfLongest) {
    const int64_t lengthPart = int32_t(Hundredths(length, Tarn3Define::RankingMaxLength));
    return int64_t(cycle) * kCycleWeight + lengthPart * kFieldWeight +
           Hundredths(weightOfLongest, Tarn3Define::RankingMaxWeight);
}

TournamentScore::Decoded TournamentScore::Decode(int64_t score, Condition condition) {
    Decoded d;
    d.cycle = score / kCycleWeight;
    const int64_t rest = score % kCycleWeight;
    if (condition == Condition::TotalWeight) {
        d.weightHundredths = rest;
    } else {
        d.count = rest / kFieldWeight;
        d.weightHundredths = rest % kFieldWeight;
    }
    return d;
}

// The tournament number must be selected in the game manager before the call; `day` only settles
// the cycle.
int64_t TournamentScore::SetSendTournamentData(GameManager& gm, PlayerManager& pm, int day) {
    const int n = gm.GetTournamentNum;
    const int cycle = Cycle(n, day);
    const auto row = gm.GetTournamentData();
    const bool any = row.target == FishType::Any;
    int64_t score = 0;
    switch (row.condition) {
        case Condition::MaxLength: {
            const float length = any ? pm.getTournamentMaxLength() : pm.getTournamentMaxLength(row.target);
            const float weight =
                any ? pm.getTournamentMaxWeightOfLength() : pm.getTournamentMaxWeightOfLength(row.target);
            score = MaxLengthScore(cycle, length, weight);
            break;
        }
        case Condition::TotalWeight:
            score = TotalWeightScore(
                cycle, any ? pm.getTournamentTotalWeightTop3() : pm.getTournamentTotalWeightTop3(row.target));
            break;
        case Condition::FishNum: {
            const int count = any ? pm.getFishNum() : pm.getFishNum(row.target);
            const float heaviest = any ? pm.getTournamentMaxWeight() : pm.getTournamentMaxWeight(row.target);
            // The occurrence's earlier outings, kept in the stored best. The heaviest fish stays in
            // whole hundredths: read back through a float it lost one hundredth at every outing.
            const int64_t stored = gm.getTournamentRankingScore(day);
            int64_t storedCount = 0, storedWeight = 0;
            // A best from another cycle is left out, so a new occurrence starts counting from
            // zero.
            if (stored / kCycleWeight == cycle) {
                const Decoded d = Decode(stored, Condition::FishNum);
                storedCount = d.count;
                storedWeight = d.weightHundredths;
            }
            // With 5 fish and 1250 stored, an outing of 3 fish with a heaviest of 900 gives 8 fish
            // and 1250. The sum is capped in 64 bits before it is narrowed to int.
            const int64_t total =
                std::min<int64_t>(int64_t(count) + storedCount, Tarn3Define::RankingMaxFishNum);
            score = FishNumScore(cycle, int(total),
                                 std::max(Hundredths(heaviest, Tarn3Define::RankingMaxWeight), storedWeight));
            break;
        }
        default:
            eng::Log::Error(eng::Format("TournamentScore: tournament {0} has no scoring rule {1}", n,
                                        int(row.condition)));
            break;
    }
    // Stored only after the earlier outings were read above; the other way round this outing would
    // be added to itself.
    gm.setTournamentRankingScore(score);
    gm.Save();
    return score;
}

}  // namespace tarn
