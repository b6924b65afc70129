// The board of tournament trophies: the 25 profiles with the highest packed total (gold, then
// silver, then bronze), their three counts, the player's own counts and place. It returns to the
// tournament lobby when it was opened in the tournament mode, else to the leaderboard index.
#pragma once

#include "game/rankings/ProfileRankingGUI.h"

namespace tarn {

class TrophyRankingGUI : public ProfileRankingGUI {
  public:
    // The tournament lobby, shown back instead of the index in the tournament mode.
    eng::Ref<eng::GameObject> m_TournamentGUI;

    void OpenTrophyRanking(OpenType openType);
    // The back button.
    void CloseTrophyRanking() { CloseBoard(); }
    void closeRectangle() override;

    std::vector<RowCell> RowCells() const override;

    TARN_LEADERBOARD_METHODS(TrophyRankingGUI, CloseTrophyRanking);

  protected:
    const char* RowName() const override { return "TrophyRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::TrophyRanking; }
    void SendRequests() override;
    bool IsValid(int i) const override;
    bool SamePlace(int i, int j) const override;
    void FillCells(eng::GameObject* row, int i) const override;
    int OwnRank(int listPlace) const override;
    bool OwnHasNoRecord() const override;
    void FillOwnTexts() override;

  private:
    // Where the board goes back to: the lobby in the tournament mode, else the index.
    void PickReturn();
    eng::Ref<eng::GameObject> mIndexReturn;
};

}  // namespace tarn
