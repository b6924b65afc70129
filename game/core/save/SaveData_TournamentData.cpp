/*
 * Reads and changes the ten-slot tables of the tournament record. Indices are checked before a
 * slot is touched: a bad one makes a reader return a fixed value and a writer change nothing.
 * Trophy counts are limited to 999 as they are read, while the tables may hold more. The score
 * calls without an index take their slot from SaveDataLink and share their table with the Index
 * pair; the cycle number sits in the score's upper digits.
 */
#include "game/core/save/SaveData_TournamentData.h"

#include "game/core/save/SaveDataIndex.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/types/DebugLogHook.h"

namespace tarn {

using TD = SaveData::TournamentData;

int TD::ReadTrophy(const std::array<int32_t, TournamentNum>& table, int t) const {
    if (t < 0 || t >= TournamentNum) {
        DebugLogHook::Write("取得できないトーナメントインデックスが指定されました");
        return -255;
    }
    const int n = table[size_t(t)];
    return n >= 1000 ? 999 : n;
}

// Each count is capped before it is added, as in ReadTrophy, so the sum matches the single
// readings and ten full tables slots give at most 9990.
int TD::Sum(const std::array<int32_t, TournamentNum>& table) {
    int sum = 0;
    for (int32_t n : table) sum += n >= 1000 ? 999 : n;
    return sum;
}

int TD::getGoldTrophyNum(int t) const {
    return ReadTrophy(mGoldTrophyNum, t);
}
int TD::getSilverTrophyNum(int t) const {
    return ReadTrophy(mSilverTrophyNum, t);
}
int TD::getBronzeTrophyNum(int t) const {
    return ReadTrophy(mBoronzeTrophyNum, t);
}
int TD::getSumGoldTrophy() const {
    return Sum(mGoldTrophyNum);
}
int TD::getSumSilverTrophy() const {
    return Sum(mSilverTrophyNum);
}
int TD::getSumBronzeTrophy() const {
    return Sum(mBoronzeTrophyNum);
}

void TD::addTrophyNum(TrophyType type, int t) {
    std::array<int32_t, TournamentNum>* table = nullptr;
    switch (type) {
        case TrophyType::Gold:
            table = &mGoldTrophyNum;
            break;
        case TrophyType::Silver:
            table = &mSilverTrophyNum;
            break;
        case TrophyType::Boronze:
            table = &mBoronzeTrophyNum;
            break;
        default:
            return;
    }
    if (!SaveDataIndex::Check(t, TournamentNum, "addTrophyNum")) return;
    // 9998 still goes up to 9999, and from there the count stays put.
    if ((*table)[size_t(t)] <= 9998) ++(*table)[size_t(t)];
}

void TD::setGoldTrophyNum(int t, int n) {
    if (SaveDataIndex::Check(t, TournamentNum, "setGoldTrophyNum")) mGoldTrophyNum[size_t(t)] = n;
}
void TD::setSilverTrophyNum(int t, int n) {
    if (SaveDataIndex::Check(t, TournamentNum, "setSilverTrophyNum")) mSilverTrophyNum[size_t(t)] = n;
}
void TD::setBronzeTrophyNum(int t, int n) {
    if (SaveDataIndex::Check(t, TournamentNum, "setBronzeTrophyNum")) mBoronzeTrophyNum[size_t(t)] = n;
}

// Points into the record itself, so callers change the stored score through it; null when the
// current tournament number has no slot.
int64_t* TD::ScoreOnShow() {
    const int t = SaveDataLink::GetTournamentNum();
    if (!SaveDataIndex::Check(t, TournamentNum, "tournament ranking score")) return nullptr;
    return &mTournamentRankingScore[size_t(t)];
}

int64_t TD::getTournamentRankingScore(int day) {
    int64_t* stored = ScoreOnShow();
    if (!stored) return 0;
    const int64_t cycle = day / TournamentNum;
    // A read can change the record. On day 25 the cycle is 2, so a stored 1 × 10^12 + 500 becomes
    // 2 × 10^12, a zero result in the new cycle.
    if (int(*stored / CycleOffset) < cycle) *stored = cycle * CycleOffset;
    return *stored;
}

void TD::setTournamentRankingScore(int64_t score) {
    int64_t* stored = ScoreOnShow();
    if (!stored) return;
    // Clearing first lets a score from another cycle win whatever its size. With 2 × 10^12 + 500
    // stored, 3 × 10^12 + 40 replaces it, but 2 × 10^12 + 40 is dropped.
    if (int(*stored / CycleOffset) != int(score / CycleOffset)) *stored = 0;
    if (score > *stored) *stored = score;
}

int64_t TD::getTournamentRankingScore2(int t) const {
    return SaveDataIndex::Check(t, TournamentNum, "getTournamentRankingScore2")
               ? mTournamentRankingScore2[size_t(t)]
               : 0;
}
void TD::setTournamentRankingScore2(int t, int64_t score) {
    if (SaveDataIndex::Check(t, TournamentNum, "setTournamentRankingScore2"))
        mTournamentRankingScore2[size_t(t)] = score;
}
int64_t TD::getTournamentRankingScoreIndex(int t) const {
    return SaveDataIndex::Check(t, TournamentNum, "getTournamentRankingScoreIndex")
               ? mTournamentRankingScore[size_t(t)]
               : 0;
}
// Overwrites the slot directly, with neither the cycle test nor the larger-score test of
// setTournamentRankingScore.
void TD::setTournamentRanfkingScoreIndex(int t, int64_t score) {
    if (SaveDataIndex::Check(t, TournamentNum, "setTournamentRanfkingScoreIndex")) {
        mTournamentRankingScore[size_t(t)] = score;
    }
}
int TD::GetPlayDataLvID(int t) const {
    return SaveDataIndex::Check(t, TournamentNum, "GetPlayDataLvID") ? mplayDataLvID[size_t(t)] : 0;
}
void TD::SetPlayDataLvID(int t, int id) {
    if (SaveDataIndex::Check(t, TournamentNum, "SetPlayDataLvID")) mplayDataLvID[size_t(t)] = id;
}
int TD::getTournamentJoinFlag(int t) const {
    return SaveDataIndex::Check(t, TournamentNum, "getTournamentJoinFlag") ? mTournamentJoinFlag[size_t(t)]
                                                                           : 0;
}
void TD::setTournamentJoinFlag(int t, int flag) {
    if (SaveDataIndex::Check(t, TournamentNum, "setTournamentJoinFlag"))
        mTournamentJoinFlag[size_t(t)] = flag;
}

}  // namespace tarn
