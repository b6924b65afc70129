// The tournament record ("tournament.dat"): trophies, best scores, replay level ids and join flags
// of the ten tournaments.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/save/SaveData.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class SaveData::TournamentData {
  public:
    static constexpr int TournamentNum = 10;
    // A score is cycle × 10^12 + the rule's value.
    static constexpr int64_t CycleOffset = 1000000000000;

    std::array<int32_t, TournamentNum> mGoldTrophyNum{};
    std::array<int32_t, TournamentNum> mSilverTrophyNum{};
    std::array<int32_t, TournamentNum> mBoronzeTrophyNum{};
    std::array<int64_t, TournamentNum> mTournamentRankingScore{};
    std::array<int64_t, TournamentNum> mTournamentRankingScore2{};
    std::array<int32_t, TournamentNum> mplayDataLvID{};
    std::array<int32_t, TournamentNum> mTournamentJoinFlag{};

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("mGoldTrophyNum", s.mGoldTrophyNum);
        v("mSilverTrophyNum", s.mSilverTrophyNum);
        v("mBoronzeTrophyNum", s.mBoronzeTrophyNum);
        v("mTournamentRankingScore", s.mTournamentRankingScore);
        v("mTournamentRankingScore2", s.mTournamentRankingScore2);
        v("mplayDataLvID", s.mplayDataLvID);
        v("mTournamentJoinFlag", s.mTournamentJoinFlag);
    }

    // -255 (with a debug log line) for a tournament outside 0 to 9; a count of 1000 or more reads 999.
    int getGoldTrophyNum(int t) const;
    int getSilverTrophyNum(int t) const;
    int getBronzeTrophyNum(int t) const;
    int getSumGoldTrophy() const;
    int getSumSilverTrophy() const;
    int getSumBronzeTrophy() const;
    // One more trophy of the type, up to 9999.
    void addTrophyNum(TrophyType type, int t);
    void setGoldTrophyNum(int t, int n);
    void setSilverTrophyNum(int t, int n);
    void setBronzeTrophyNum(int t, int n);

    // The score of the tournament on show (the game manager's tournament number). Reading starts
    // the day's cycle afresh when the stored score belongs to an older one; a new score replaces
    // the stored one of another cycle, and beats it within the same cycle only when larger.
    int64_t getTournamentRankingScore(int day);
    void setTournamentRankingScore(int64_t score);

    int64_t getTournamentRankingScore2(int t) const;
    void setTournamentRankingScore2(int t, int64_t score);
    int64_t getTournamentRankingScoreIndex(int t) const;
    void setTournamentRanfkingScoreIndex(int t, int64_t score);
    int GetPlayDataLvID(int t) const;
    void SetPlayDataLvID(int t, int id);
    int getTournamentJoinFlag(int t) const;
    void setTournamentJoinFlag(int t, int flag);

    bool operator==(const TournamentData&) const = default;

  private:
    int ReadTrophy(const std::array<int32_t, TournamentNum>& table, int t) const;
    static int Sum(const std::array<int32_t, TournamentNum>& table);
    int64_t* ScoreOnShow();
};

}  // namespace tarn
