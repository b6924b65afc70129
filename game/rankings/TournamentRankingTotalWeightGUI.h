// The board of the total-weight tournaments: the weight of every fish kept.
#pragma once

#include "game/rankings/TournamentRankingGUI.h"

namespace tarn {

class TournamentRankingTotalWeightGUI : public TournamentRankingGUI {
  public:
    TournamentRankingTotalWeightGUI()
        : TournamentRankingGUI(LeaderBoardRules::TournamentBoard::TotalWeight) {}

    void OpenTournamentRankingTotalWeight(OpenType openType, int day) {
        OpenTournamentRanking(openType, day);
    }
    void OpenTournamentRankingTotalWeight(OpenType openType) { OpenTournamentRanking(openType); }
    // The back button sounds its cancel, and the return sounds it again.
    void CloseTournamentRankingTotalWeight();

    TARN_LEADERBOARD_METHODS(TournamentRankingTotalWeightGUI, CloseTournamentRankingTotalWeight);

  protected:
    const char* RowName() const override { return "TournamentRankingTotalWeightLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::TournamentRankingTotalWeight; }
};

}  // namespace tarn
