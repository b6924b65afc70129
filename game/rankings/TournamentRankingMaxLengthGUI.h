// The board of the max-length tournaments: the longest fish, its weight the second key; the own record in the
// list opens the own card at once.
#pragma once

#include "game/rankings/TournamentRankingGUI.h"

namespace tarn {

class TournamentRankingMaxLengthGUI : public TournamentRankingGUI {
  public:
    TournamentRankingMaxLengthGUI() : TournamentRankingGUI(LeaderBoardRules::TournamentBoard::MaxLength) {}

    void OpenTournamentRankingMaxLength(OpenType openType, int day) { OpenTournamentRanking(openType, day); }
    void OpenTournamentRankingMaxLength(OpenType openType) { OpenTournamentRanking(openType); }
    // The back button.
    void CloseTournamentRankingMaxLength() { CloseBoard(); }

    TARN_LEADERBOARD_METHODS(TournamentRankingMaxLengthGUI, CloseTournamentRankingMaxLength);

  protected:
    const char* RowName() const override { return "TournamentRankingMaxLengthLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::TournamentRankingMaxLength; }
};

}  // namespace tarn
