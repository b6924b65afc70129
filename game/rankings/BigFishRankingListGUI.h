// The two big-fish lists of one fish kind, the weekly and the all-time one: rows of GameManager's
// WeeklyRanking or AllRanking ranked by weight and length, the own row from the local save, and a
// tapped player's card fetched from the store. The fish-kind picker sends their requests and waits;
// the container builds both lists at once, and their rows live until the container closes.
#pragma once

#include "game/rankings/LeaderBoardGUI.h"

namespace tarn {

class RankingParams;

class BigFishRankingListGUI : public LeaderBoardGUI {
  public:
    // The list starts at its top at every build.
    void ActiveRanking() override;
    // Hiding a tab page keeps its rows.
    void OnDisable() override {}
    void OpenProfile(int index) override;

    std::vector<RowCell> RowCells() const override;

  protected:
    explicit BigFishRankingListGUI(bool weekly) : mWeekly(weekly) {}

    void SendRequests() override {}
    int Received() const override;
    bool IsValid(int i) const override;
    bool SamePlace(int i, int j) const override;
    void FillCells(eng::GameObject* row, int i) const override;
    int RowFace(int i) const override;
    int RowClothes(int i) const override;
    std::optional<std::string> RowProfileId(int i) const override;
    bool ShowsProfileButton() const override { return false; }
    // The fetched card, or the absent-profile notice when no profile came back.
    void ProfileArrived() override;

    const RankingParams* Row(int i) const;
    float Weight(int i) const;
    float Length(int i) const;
    static int Kind();
    LeaderBoardRules::SingleDigit OwnSingleDigit() const override {
        return LeaderBoardRules::SingleDigit::TowardTens;
    }

    bool mWeekly;
};

class BigFishWeeklyRankingGUI : public BigFishRankingListGUI {
  public:
    // The player's weekly values as the store's list holds them, -1 when the player is not listed.
    float mServerMyWeight = -1.0f, mServerMyLength = -1.0f;

    BigFishWeeklyRankingGUI() : BigFishRankingListGUI(true) {}
    void WeeklyRankingInstantiate() { ActiveRanking(); }

    TARN_LEADERBOARD_METHODS(BigFishWeeklyRankingGUI, WeeklyRankingInstantiate);

  protected:
    const char* RowName() const override { return "WeeklyRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::WeeklyRanking; }
    int OwnRank(int listPlace) const override;
    bool OwnHasNoRecord() const override;
    void FillOwnTexts() override;
};

class BigFishAllRankingGUI : public BigFishRankingListGUI {
  public:
    BigFishAllRankingGUI() : BigFishRankingListGUI(false) {}
    void AllRankingInstantiate() { ActiveRanking(); }

    TARN_LEADERBOARD_METHODS(BigFishAllRankingGUI, AllRankingInstantiate);

  protected:
    const char* RowName() const override { return "AllRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::AllRanking; }
    int OwnRank(int listPlace) const override;
    bool OwnHasNoRecord() const override;
    void FillOwnTexts() override;
};

}  // namespace tarn
