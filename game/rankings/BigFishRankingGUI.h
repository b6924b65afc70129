// The big-fish boards of one fish kind: the fish-kind picker, which sends the four requests of a
// chosen kind and waits for all of them, and the container with the weekly and the all-time list
// under two tabs. Back from the container is the picker; back from the picker is where it was
// opened (the leaderboard index or the free-fishing conditions).
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/rankings/LeaderBoardTabsGUI.h"

namespace eng {
class Sprite;
}

namespace tarn {

class AutoTextSetter;
class BigFishWeeklyRankingGUI;
class BigFishAllRankingGUI;

class BigFishRankingGUI : public LeaderBoardTabsGUI {
  public:
    eng::Ref<eng::GameObject> m_SelectFishKindGUI;  // the picker, shown again on close
    eng::Ref<BigFishWeeklyRankingGUI> m_BigFishWeeklyRankingGUI;
    eng::Ref<BigFishAllRankingGUI> m_BigFishAllRankingGUI;

    // The back button: the rows go and the picker comes back.
    void CloseBigFishRanking();
    void closeRectangle();

    TARN_METHODS(BigFishRankingGUI, ActiveWeeklyRanking, ActiveAllRanking, CloseBigFishRanking);

  protected:
    LeaderBoardGUI* TabList(bool weekly) const override;
};

class SelectFishKindGUI : public eng::Behaviour {
  public:
    static constexpr int KindNum = 12;  // the small fish have no board

    eng::Ref<eng::GameObject> m_BigFishRanking;  // the container's object
    eng::Ref<BigFishRankingGUI> m_BigFishRankingGUI;
    eng::Ref<eng::Sprite> m_BigFishIcon;  // the chosen kind's picture in the container's title
    eng::Ref<AutoTextSetter> m_FishName;  // and its name
    bool mLoadFlag = false;
    int mFishNum = 0;
    // The screen the picker goes back to, and the one it was opened from (set by its opener).
    eng::Ref<eng::GameObject> mReturnTo;

    void OpenBigFishRanking(int kind);
    void OpenBigFishRanking_LargeMouthBass() { OpenBigFishRanking(0); }
    void OpenBigFishRanking_SmallMouthBass() { OpenBigFishRanking(1); }
    void OpenBigFishRanking_BlueGill() { OpenBigFishRanking(2); }
    void OpenBigFishRanking_Catfish() { OpenBigFishRanking(3); }
    void OpenBigFishRanking_Crappie() { OpenBigFishRanking(4); }
    void OpenBigFishRanking_StripedBass() { OpenBigFishRanking(5); }
    void OpenBigFishRanking_RainbowTrout() { OpenBigFishRanking(6); }
    void OpenBigFishRanking_Carp() { OpenBigFishRanking(7); }
    void OpenBigFishRanking_Pike() { OpenBigFishRanking(8); }
    void OpenBigFishRanking_Tilapia() { OpenBigFishRanking(9); }
    void OpenBigFishRanking_Walleye() { OpenBigFishRanking(10); }
    void OpenBigFishRanking_Snakehead() { OpenBigFishRanking(11); }
    // Opens the picker over `opener`, which comes back when the picker closes.
    void OpenPicker(eng::GameObject* opener);
    // The picker's back button.
    void CloseSelectFishKindGUI();
    void Update() override;

    TARN_METHODS(SelectFishKindGUI, OpenBigFishRanking_LargeMouthBass, OpenBigFishRanking_SmallMouthBass,
                 OpenBigFishRanking_BlueGill, OpenBigFishRanking_Catfish, OpenBigFishRanking_Crappie,
                 OpenBigFishRanking_StripedBass, OpenBigFishRanking_RainbowTrout, OpenBigFishRanking_Carp,
                 OpenBigFishRanking_Pike, OpenBigFishRanking_Tilapia, OpenBigFishRanking_Walleye,
                 OpenBigFishRanking_Snakehead, CloseSelectFishKindGUI);
};

// The free-fishing conditions' button that opens the picker over them; the picker's back button
// returns there.
class FishKindPickerButton : public eng::Behaviour {
  public:
    eng::Ref<SelectFishKindGUI> mPicker;
    eng::Ref<eng::GameObject> mConditions;

    void OpenSelectFishKindGUIToFreeFhising();

    TARN_METHODS(FishKindPickerButton, OpenSelectFishKindGUIToFreeFhising);
};

}  // namespace tarn
