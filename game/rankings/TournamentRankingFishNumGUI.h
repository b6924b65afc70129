// The board of the fish-count tournaments: the number of fish, the heaviest one's weight the second key.
#pragma once

#include "game/rankings/TournamentRankingGUI.h"

namespace tarn {

class TournamentRankingFishNumGUI : public TournamentRankingGUI {
  public:
    TournamentRankingFishNumGUI() : TournamentRankingGUI(LeaderBoardRules::TournamentBoard::FishNum) {}

    void OpenTournamentRankingFishNum(OpenType openType, int day) { OpenTournamentRanking(openType, day); }
    void OpenTournamentRankingFishNum(OpenType openType) { OpenTournamentRanking(openType); }
    // The back button.
    void CloseTournamentRankingFishNum() { CloseBoard(); }

    TARN_LEADERBOARD_METHODS(TournamentRankingFishNumGUI, CloseTournamentRankingFishNum);

  protected:
    const char* RowName() const override { return "TournamentRankingFishNumLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::TournamentRankingFishNum; }
};

}  // namespace tarn
