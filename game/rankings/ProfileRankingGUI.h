// A board whose rows are the players' profile cards (GameManager's SelectProfile, or the weekly
// list's SelectProfileWeekly): the trophy, monster-fish and experience boards. A tapped row opens
// its card at once from the listed profile, the player's own record and the own row the own card.
#pragma once

#include <optional>
#include <string>

#include "game/rankings/LeaderBoardGUI.h"

namespace tarn {

class cTournamentParams;

class ProfileRankingGUI : public LeaderBoardGUI {
  public:
    void OpenProfile(int index) override;

  protected:
    // The weekly list reads the weekly rows and their count.
    virtual bool WeeklyRows() const { return false; }
    const cTournamentParams* Row(int i) const;
    int Received() const override;
    int RowFace(int i) const override;
    int RowClothes(int i) const override;
    std::optional<std::string> RowProfileId(int i) const override;
    // The listed name as plain text.
    void SetRowName(eng::GameObject* row, int i) const;
    // The rows are profile records with an id: "ProfileButton" stays as the row makes it.
    bool ShowsProfileButton() const override { return false; }
};

}  // namespace tarn
