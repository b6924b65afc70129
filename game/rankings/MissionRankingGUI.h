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
    void SendRequests() override;
    int Received() const override;
    bool IsValid(int i) const override;
    bool SamePlace(int i, int j) const override;
    void FillCells(eng::GameObject* row, int i) const override;
    int RowFace(int i) const override;
    int RowClothes(int i) const override;
    std::optional<std::string> RowProfileId(int i) const override;
    int OwnRank(int listPlace) const override;
    bool OwnHasNoRecord() const override;
    void FillOwnTexts() override;
    bool ShowsProfileButton() const override { return false; }

  private:
    const cTournamentParams* Row(int i) const;
};

}  // namespace tarn
