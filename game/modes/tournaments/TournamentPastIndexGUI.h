// The index of the eight tournaments before today, yesterday first: each picture carries a mark
// while its reward waits, and a tap opens that day's tournament (with its reward when one waits).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/types/Tarn3Define.h"

namespace eng {
class Sprite;
}

namespace tarn {

class TournamentPastIndexGUI : public eng::Behaviour {
  public:
    static constexpr int SlotNum = Tarn3Define::PastTournamentNum;

    eng::Ref<eng::GameObject> mParent;
    std::array<eng::Ref<eng::Sprite>, SlotNum> mTournamentIcon;
    std::array<eng::Ref<eng::GameObject>, SlotNum> mRewardIcon;
    std::vector<int> mTournamentIndex;  // the tournament number of each slot, made at the first opening
    int mSaveIndex = 0;                 // the tournament whose reward is being claimed
    int mSaveFlagIndex = 0;             // its slot
    // Opens the tournament of server day - 1 - slot, paying its reward when `reward`; the scene's
    // builder installs it.
    std::function<void(int slot, bool reward)> openPastTournament;

    void OpenTournamentPastIndex();
    void CloseTournamentPastIndex();
    void OpenPastRanking(int index, int flagIndex);
    void OpenPastRanking0() { OpenSlot(0); }
    void OpenPastRanking1() { OpenSlot(1); }
    void OpenPastRanking2() { OpenSlot(2); }
    void OpenPastRanking3() { OpenSlot(3); }
    void OpenPastRanking4() { OpenSlot(4); }
    void OpenPastRanking5() { OpenSlot(5); }
    void OpenPastRanking6() { OpenSlot(6); }
    void OpenPastRanking7() { OpenSlot(7); }
    // Back from a past tournament: the index again, rebuilt.
    void ClosePastRanking();
    // The claimed reward is paid: its mark goes. The payment itself clears the entry's unpaid mark,
    // in the same save as the coins.
    void EndReward();
    bool IsOpen() const { return mParent && mParent->activeInHierarchy(); }

    void Update() override;

    TARN_METHODS(TournamentPastIndexGUI, OpenTournamentPastIndex, CloseTournamentPastIndex, OpenPastRanking0,
                 OpenPastRanking1, OpenPastRanking2, OpenPastRanking3, OpenPastRanking4, OpenPastRanking5,
                 OpenPastRanking6, OpenPastRanking7, ClosePastRanking);

  private:
    void OpenSlot(int slot);
    // Pictures and marks for the server day; held back while the server clock is still asked.
    void Fill();
    bool mFillWaiting = false;
};

}  // namespace tarn
