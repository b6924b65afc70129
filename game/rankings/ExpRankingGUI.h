// The experience boards: the container sends the four requests (all-time and weekly lists, both own
// places), waits for them and shows the weekly and the all-time list under two tabs. Both lists
// draw the same columns: rank title, level, experience (the week's on the weekly list) and name,
// and open a listed player's card at once.
#pragma once

#include "engine/core/MethodTable.h"
#include "game/rankings/LeaderBoardTabsGUI.h"
#include "game/rankings/ProfileRankingGUI.h"

namespace tarn {

class ExpRankingListGUI : public ProfileRankingGUI {
  public:
    // The own rank title.
    eng::Ref<AutoTextSetter> m_PlayerClassNum;

    // Hiding a tab page keeps its rows.
    void OnDisable() override {}

    std::vector<RowCell> RowCells() const override;

  protected:
    void SendRequests() override {}
    bool IsValid(int i) const override;
    bool SamePlace(int i, int j) const override;
    void FillCells(eng::GameObject* row, int i) const override;
    bool OwnHasNoRecord() const override;
    void FillOwnTexts() override;
    // The row's experience: all-time, or this week's part of the weekly key.
    int64_t RowExp(int i) const;
    int64_t OwnExp() const;
    LeaderBoardRules::SingleDigit OwnSingleDigit() const override {
        return LeaderBoardRules::SingleDigit::TowardTens;
    }
};

class AllExpRankingGUI : public ExpRankingListGUI {
  public:
    void AllExpRankingInstantiate() { ActiveRanking(); }
    // A button of the list's page: the list alone closes, back to the leaderboard index.
    void CloseAllExpRanking() { CloseBoard(); }
    TARN_LEADERBOARD_METHODS(AllExpRankingGUI, CloseAllExpRanking);

  protected:
    const char* RowName() const override { return "AllExpRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::AllExpRanking; }
    int OwnRank(int listPlace) const override;
};

class WeeklyExpRankingGUI : public ExpRankingListGUI {
  public:
    void CloseExpWeeklyRanking() { CloseBoard(); }
    TARN_LEADERBOARD_METHODS(WeeklyExpRankingGUI, CloseExpWeeklyRanking);

  protected:
    bool WeeklyRows() const override { return true; }
    const char* RowName() const override { return "ExpWeeklyRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::ExpWeeklyRanking; }
    int OwnRank(int listPlace) const override;
};

class ExpRankingGUI : public LeaderBoardTabsGUI {
  public:
    eng::Ref<WeeklyExpRankingGUI> m_ExpWeeklyRankingGUI;
    eng::Ref<AllExpRankingGUI> m_ExpAllRankingGUI;
    eng::Ref<eng::GameObject> mLeaderBoardIndexGUI;  // hidden while the container is shown
    eng::Ref<eng::GameObject> m_GUI;                 // the visible panel, once the lists are ready
    bool mLoading = false;

    void OpenExpRanking();
    void Update() override;
    // The back button: the rows go and the leaderboard index comes back.
    void CloseExpRanking();
    void closeRectangle();

    TARN_METHODS(ExpRankingGUI, ActiveWeeklyRanking, ActiveAllRanking, CloseExpRanking);

  protected:
    LeaderBoardGUI* TabList(bool weekly) const override;
};

}  // namespace tarn
