// The two monster-fish boards, one per bass kind: the 25 profiles with the most monster-size catches
// of the kind (the best weight breaking ties), the player's own count and best weight from the local
// fish record, and the card of a listed profile at once. Both return to the leaderboard index.
#pragma once

#include "game/rankings/ProfileRankingGUI.h"

namespace tarn {

class MonsterRankingGUI : public ProfileRankingGUI {
  public:
    std::vector<RowCell> RowCells() const override;
    // The fish kind of the board (FishType: largemouth 0, smallmouth 1).
    int Kind() const { return mKind; }

  protected:
    explicit MonsterRankingGUI(int kind) : mKind(kind) {}

    void SendRequests() override;
    bool IsValid(int i) const override;
    bool SamePlace(int i, int j) const override;
    void FillCells(eng::GameObject* row, int i) const override;
    int OwnRank(int listPlace) const override;
    bool OwnHasNoRecord() const override;
    void FillOwnTexts() override;

  private:
    int RowCount(int i) const;
    float RowWeight(int i) const;
    int OwnCount() const;
    float OwnWeight() const;

    int mKind;
};

class LMBMonsterRankingGUI : public MonsterRankingGUI {
  public:
    LMBMonsterRankingGUI() : MonsterRankingGUI(0) {}
    void OpenLMBMonsterRanking(OpenType openType) { BeginOpen(openType, 0); }
    void CloseLMBMoncterRanking() { CloseBoard(); }
    TARN_LEADERBOARD_METHODS(LMBMonsterRankingGUI, CloseLMBMoncterRanking);

  protected:
    const char* RowName() const override { return "LMBMonsterRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::LMBMonsterRanking; }
};

class SMBMonsterRankingGUI : public MonsterRankingGUI {
  public:
    SMBMonsterRankingGUI() : MonsterRankingGUI(1) {}
    void OpenSMBMonsterRanking(OpenType openType) { BeginOpen(openType, 0); }
    void CloseSMBMoncterRanking() { CloseBoard(); }
    TARN_LEADERBOARD_METHODS(SMBMonsterRankingGUI, CloseSMBMoncterRanking);

  protected:
    const char* RowName() const override { return "SMBMonsterRankingLog"; }
    OpenProfileNum CardNumber() const override { return OpenProfileNum::SMBMonsterRanking; }
};

}  // namespace tarn
