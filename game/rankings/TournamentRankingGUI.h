// The three tournament boards (fish count, total weight, max length): the same rows of the day's
// "TournamentData" class, each reading the packed score its own way, with the entries of the shown
// day's cycle only and the player's saved score of that cycle in the own row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rankings/LeaderBoardGUI.h"
#include "game/rankings/LeaderBoardRules.h"

namespace tarn {

struct TournamentRankingData;

class TournamentRankingGUI : public LeaderBoardGUI {
  public:
    // Opens the board of the tournament of `day` (the lobby passes its day).
    void OpenTournamentRanking(OpenType openType, int day);
    // The same for the current server day.
    void OpenTournamentRanking(OpenType openType);
    LeaderBoardRules::TournamentBoard Board() const { return mBoard; }

    std::vector<RowCell> RowCells() const override;

  protected:
    explicit TournamentRankingGUI(LeaderBoardRules::TournamentBoard board) : mBoard(board) {}

    TARN_LEADERBOARD_RECORD_STEPS;
    LeaderBoardRules::SingleDigit OwnSingleDigit() const override;

  private:
    const TournamentRankingData* Row(int i) const;
    LeaderBoardRules::TournamentValues Values(int i) const;

    LeaderBoardRules::TournamentBoard mBoard;
};

}  // namespace tarn
