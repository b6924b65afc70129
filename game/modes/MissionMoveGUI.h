// The standings board of versus missions and tournaments. For now its show and hide; the board
// itself comes with the mission screens.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class MissionMoveGUI : public Singleton<MissionMoveGUI> {
  public:
    virtual void RenderEnabled(bool valFlag) { mShown = valFlag; }
    bool IsShown() const { return mShown; }

    // The rivals' catches meet the board here: each update re-evaluates the standings (counted for
    // the board's tests); until the board lands, the reorder flag and the rival icon queue replayed
    // each frame the board is not reordering.
    bool IsAnimetion() const { return mIsAnimetion; }
    void IsAnimetion(bool animating) { mIsAnimetion = animating; }
    virtual void UpdateFlag();
    void SetUpdateRankingFlag(bool flag) { mUpdateRankingFlag = flag; }
    int UpdateCount() const { return mUpdateCount; }
    void Update() override;
    // Stand-in until the standings board: the rows snap to the current order.
    virtual void SetForcingRanking() { ++mForcingRankingCount; }
    int ForcingRankingCount() const { return mForcingRankingCount; }

  private:
    bool mShown = true;
    // Rival catches' stand-in state.
    bool mIsAnimetion = false;
    bool mUpdateRankingFlag = false;
    int mUpdateCount = 0;
    int mForcingRankingCount = 0;
};

}  // namespace tarn
