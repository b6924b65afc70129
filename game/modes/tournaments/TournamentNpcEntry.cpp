/*
 * Builds the scores and records of computer entrants from their table rows. Register scores the
 * row's own figures and makes a new record from them, while Regenerate has Generate draw varied
 * catches and writes the result over an existing record. Both paths end in Score, which packs
 * cycle, result and tie-breaking weight into one integer, so that a larger number is a better
 * entry and a later cycle outranks an earlier one.
 */
#include "game/modes/tournaments/TournamentNpcEntry.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/LanguageManager.h"
#include "game/online/TournamentEntryRecord.h"

namespace tarn {

namespace {
// These units must match the ones TournamentLobby uses to take scores apart; changing them on one
// side alone would make entries read with a wrong cycle or value.
constexpr int64_t kCycleUnit = 1000000000000;
constexpr int64_t kValueUnit = 10000000;

// Row n of the tournament table as the designer wrote it (no course substitution).
TournamentDataTbl::TournamentData RuleOf(const GameManager& gm, int n) {
    // A number outside the table yields a default row rather than an invalid access.
    const auto& rows = gm.m_TournamentDataTbl.rows;
    return n >= 0 && n < int(rows.size()) ? rows[size_t(n)] : TournamentDataTbl::TournamentData{};
}
}  // namespace

int64_t TournamentNpcEntry::Score(GameManagerTypes::TournamentConditionType condition, int cycle,
                                  float keeper, int target, const std::vector<TournamentSortData>& catches,
                                  bool atLeastKeeper) {
    using Condition = GameManagerTypes::TournamentConditionType;
    // The cycle fills the top digits. In cycle 2, three counting fish with a heaviest of 1500
    // score 2000000000000 + 30000000 + 1500 = 2000030001500.
    const int64_t base = int64_t(cycle) * kCycleUnit;
    auto counts = [&](const TournamentSortData& f) {
        return target == int(FishType::Any) || f.sortFishKind == target;
    };
    switch (condition) {
        case Condition::FishNum: {
            int64_t count = 0, heaviest = 0;
            for (const auto& f : catches) {
                // Lengths are hundredths of the keeper's unit. A fish exactly at the keeper size
                // counts, and only counted fish can supply the heaviest weight.
                if (!counts(f) || float(f.sortLength) * 0.01f < keeper) continue;
                ++count;
                heaviest = std::max<int64_t>(heaviest, f.sortWeight);
            }
            return base + count * kValueUnit + heaviest;
        }
        case Condition::TotalWeight: {
            std::vector<int64_t> weights;
            for (const auto& f : catches)
                if (counts(f) && float(f.sortLength) * 0.01f >= keeper) weights.push_back(f.sortWeight);
            // Heaviest first, so that the sum takes the best three: 500, 900, 300 and 700 give 900
            // + 700 + 500 = 2100. With fewer than three fish it adds what there is.
            std::sort(weights.begin(), weights.end(), std::greater<>());
            int64_t sum = 0;
            for (size_t i = 0; i < weights.size() && i < 3; ++i) sum += weights[i];
            return base + sum;
        }
        case Condition::MaxLength: {
            std::vector<TournamentSortData> byLength = catches;
            // Sorts a copy, leaving the caller's order alone. Being stable, it lets the earlier of
            // two equally long fish supply the weight.
            std::stable_sort(byLength.begin(), byLength.end(),
                             [](const auto& a, const auto& b) { return a.sortLength > b.sortLength; });
            for (const auto& f : byLength) {
                const float length = float(f.sortLength) * 0.01f;
                // atLeastKeeper decides only whether a fish exactly at the keeper size is
                // accepted, and only for this condition; the other two always accept it.
                if (!counts(f) || !(atLeastKeeper ? length >= keeper : length > keeper)) continue;
                // A length below 1 earns no more than the bare cycle, so its weight is not added
                // either.
                if (f.sortLength < 1) return base;
                return base + int64_t(f.sortLength) * kValueUnit + f.sortWeight;
            }
            return base;
        }
    }
    return 0;
}

TournamentNpcEntry::Generated TournamentNpcEntry::Generate(const TournamentNpcDataTbl::TournamentNpcData& row,
                                                           const int (&timeRow)[5],
                                                           const TournamentDataTbl::TournamentData& rule,
                                                           int cycle) {
    auto fishAt = [&](int e) {
        return e < int(row.mTournamentNpcFishData.size()) ? row.mTournamentNpcFishData[size_t(e)]
                                                          : TournamentNpcDataTbl::TournamentNpcFishData{};
    };
    // Counts the used entries, where a weight of -1 marks an unused one, up to the five times a
    // time row offers. The count later serves as a range from entry 0, so used entries are
    // expected at the front of the row.
    int m = 0;
    for (int e = 0; e < ReplayDataNum && m < 5; ++e)
        if (fishAt(e).playDataWeight != -1) ++m;
    // Half of the time a flagged row loses one catch. With no used entries this gives -1, which
    // the clamp below brings back to 0.
    if (row.mSubFishNumFlag && Utility::Random(0, 100) < 50) --m;
    m = std::clamp(m, 0, 5);
    std::array<int, ReplayDataNum> order{};
    for (int j = 0; j < ReplayDataNum; ++j) order[size_t(j)] = j;
    // Only the first m positions trade places, so unused entries stay behind them. After a dropped
    // catch, the last used entry falls outside the shuffle and gets no time.
    if (m >= 2)
        for (int j = 0; j < m; ++j) std::swap(order[size_t(j)], order[size_t(Utility::Random(0, m))]);
    Generated g;
    g.times.assign(ReplayDataNum, -1);
    if (m > 0) {
        std::vector<int> shuffled(timeRow, timeRow + 5);
        // Used as an index into five elements, so Random must leave out its upper bound.
        for (int j = 0; j < 5; ++j) std::swap(shuffled[size_t(j)], shuffled[size_t(Utility::Random(0, 5))]);
        // Sorting just the first m keeps a random choice of times but puts them in ascending
        // order: 40, 10, 50, 20, 30 with m = 3 becomes 10, 40, 50.
        std::sort(shuffled.begin(), shuffled.begin() + m);
        for (int j = 0; j < m; ++j) g.times[size_t(j)] = shuffled[size_t(j)];
    }
    std::vector<TournamentSortData> catches;
    for (int j = 0; j < ReplayDataNum; ++j) {
        const float r1 = Utility::Random(0.0f, 1.0f), r2 = Utility::Random(0.0f, 1.0f),
                    r3 = Utility::Random(0.0f, 1.0f);
        const auto e = fishAt(order[size_t(j)]);
        // The offsets run from about -10 to 110 percent of the range, so a catch can fall slightly
        // below its table figure. Slots without a time keep weight and length -1.
        int wn = 0, ln = 0, w = -1, l = -1;
        if (g.times[size_t(j)] >= 1) {
            // One draw drives both, so a heavy catch is a long one too.
            if (e.weightRange != 0) wn = int((r1 + r2 * 0.2f - 0.1f) * float(e.weightRange * 100));
            if (e.lengthRange != 0) ln = int((r1 + r3 * 0.2f - 0.1f) * float(e.lengthRange * 100));
            // Table figures are whole units and the offsets hundredths: a weight of 300 with an
            // offset of 3000 gives 33000.
            w = e.playDataWeight * 100 + wn;
            l = e.playDataLength * 100 + ln;
        }
        g.kinds.push_back(int32_t(e.playDataFishKind));
        g.weights.push_back(w);
        g.lengths.push_back(l);
        g.rangeWeights.push_back(wn);
        g.rangeLengths.push_back(ln);
        catches.push_back({w, l, int(e.playDataFishKind)});
    }
    // Empty slots have a length of -1, which is below any keeper size of zero or more, so they add
    // nothing to the score.
    g.sort = Score(rule.condition, cycle, rule.KeeperSize_cm, int(rule.target), catches);
    return g;
}

bool TournamentNpcEntry::Regenerate(GameManager& gm, eng::net::Record& record, int n, int cycle) {
    // NPCNum counts from 1, so a record lacking the field reads 0 and is refused below, before
    // anything in the record has changed.
    const int npcNum = int(record.GetInteger("NPCNum").value_or(0));
    const ::tarn::TournamentNpcDataTbl* table = gm.GetTournamentNpcDataTbl(n);
    if (npcNum < 1 || npcNum > TournamentNpcDataTbl::NpcNum || !table) {
        eng::Log::Error(eng::Format(
            "TournamentData{0}: a computer entrant with number {1} cannot be made anew", n, npcNum));
        return false;
    }
    const int k = npcNum - 1;
    const TournamentNpcDataTbl::TournamentNpcData row = table->getTournamentNpcData(k);
    // Clamped because it picks a row of the fixed time table.
    const int timeRow = std::clamp(gm.NpcFishingTimeIndex(k), 0, GameManager::NpcFishingTimeIndexMax - 1);
    const Generated g = Generate(row, Tarn3Define::NpcFishingTime[timeRow], RuleOf(gm, n), cycle);
    // Name and avatar come from the same position in a randomly chosen tournament's table, or from
    // the entrant's own row if that table is absent. The catches always follow the own row.
    const ::tarn::TournamentNpcDataTbl* names = gm.GetTournamentNpcDataTbl(Utility::Random(0, 10));
    const TournamentNpcDataTbl::TournamentNpcData who = names ? names->getTournamentNpcData(k) : row;
    record.Set("PlayerName", who.mPlayerName);
    record.Set("avatarFace", int32_t(who.mAvatarFace));
    record.Set("avatarBody", int32_t(who.mAvatarBody));
    record.Set("avatarBoat", int32_t(who.mAvatarBoat));
    // The lists run in parallel: position j describes the same catch in each, including the -1
    // placeholders.
    record.Set("playDataTime", g.times);
    record.Set("playDataFishKind", g.kinds);
    record.Set("playDataWeight", g.weights);
    record.Set("playDataLength", g.lengths);
    record.Set("DebugRangeWeight", g.rangeWeights);
    record.Set("DebugRangeLength", g.rangeLengths);
    record.Set("sort", g.sort);
    return true;
}

std::optional<eng::net::Record> TournamentNpcEntry::Register(GameManager& gm, int n, int k, int cycle) {
    const ::tarn::TournamentNpcDataTbl* table = gm.GetTournamentNpcDataTbl(n);
    // Here k counts from 0, unlike the stored NPCNum. The check comes before the row is read, and
    // a refusal returns no record.
    if (k < 0 || k >= TournamentNpcDataTbl::NpcNum || !table) {
        eng::Log::Error(eng::Format("TournamentData{0}: no computer entrant {1} to register", n, k));
        return std::nullopt;
    }
    const TournamentNpcDataTbl::TournamentNpcData row = table->getTournamentNpcData(k);
    std::vector<TournamentSortData> catches;
    for (int e = 0; e < ReplayDataNum; ++e) {
        const auto fish = e < int(row.mTournamentNpcFishData.size())
                              ? row.mTournamentNpcFishData[size_t(e)]
                              : TournamentNpcDataTbl::TournamentNpcFishData{};
        catches.push_back({fish.playDataWeight, fish.playDataLength, int(fish.playDataFishKind)});
    }
    const TournamentDataTbl::TournamentData rule = RuleOf(gm, n);
    const float keeper = LanguageManager::Instance().IsJapanese() ? rule.KeeperSize_cm : rule.KeeperSize_in;
    // Passing true lets a fish exactly at the keeper size count under MaxLength too.
    const int64_t sort = Score(rule.condition, cycle, keeper, int(rule.target), catches, true);
    return TournamentEntryRecord::NpcRecord(n, k, row, sort);
}

}  // namespace tarn
