// The standings board of versus missions and tournaments. For now its show and hide; the board
// itself comes with the mission screens.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class MissionMoveGUI : public Singleton<MissionMoveGUI> {
  public:
    virtual void RenderEnabled(bool valFlag) { mShown = valFlag; }
    bool IsShown() const { return mShown; }

    // Stand-in until the standings board: the rows snap to the current order.
    virtual void SetForcingRanking() { ++mForcingRankingCount; }
    int ForcingRankingCount() const { return mForcingRankingCount; }

  private:
    bool mShown = true;
    int mForcingRankingCount = 0;
};

}  // namespace tarn
