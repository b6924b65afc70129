// The board of mission points: the 25 profiles with the most points (then clears), the player's
// own place, points and clears, and a card opened at once from the listed profile. It returns to
// the mission screen when it was opened from there, else to the leaderboard index.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rankings/LeaderBoardGUI.h"

namespace tarn {

class cTournamentParams;

class MissionRankingGUI : public LeaderBoardGUI {
  public:
    // Hands back (and clears) the mission screen's mark that it opened the board, showing the mission
    // screen again when it was set; installed by the scene's builder.
    std::function<bool()> returnToMissionScreen;

    void OpenMissionRanking(OpenType openType);
    // The back button.
    void CloseMissionRanking() { CloseBoard(); }
    void OpenProfile(int index) override;
    void closeRectangle() override;

    std::vector<RowCell> RowCells() const override;

    TARN_LEADERBOARD_METHODS(MissionRankingGUI, CloseMissionRanking);

  protected:
    const char* RowName() const override { return "TotalMissionRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::MissionRanking; }
    TARN_LEADERBOARD_RECORD_STEPS;
    bool ShowsProfileButton() const override { return false; }

  private:
    const cTournamentParams* Row(int i) const;
};

}  // namespace tarn
