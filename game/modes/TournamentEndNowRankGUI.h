// The window that closes a tournament outing: once the entry is sent it asks for the player's
// place, then shows the place with its ordinal and the record that counts for the tournament (the
// better of this outing and the entry saved in the same cycle). Its OK leaves the outing, or closes
// the window over the catch list when no caller set a message.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class AutoTextSetter;

class TournamentEndNowRankGUI : public Singleton<TournamentEndNowRankGUI> {
  public:
    static constexpr const char* ReturnMenuMessage = "ReturnMenu";

    // The entry has been sent: ask for the own place once no blocking request is open.
    bool SendTournamentDataFlag = false;
    // The message its OK button sends ("ReturnMenu": back to the menu). Without one the OK closes the
    // window, so what it stood over (the end's catch list) leads on.
    std::string OkButtonMessage;
    // Scene references: the darkening filter, the window panel, its texts, the catch list hidden
    // when leaving, and the OK button.
    eng::Ref<eng::GameObject> m_Filter, mParent, m_LogObject, m_OKButton;
    eng::Ref<eng::SpriteText> mRank, mResult;
    eng::Ref<AutoTextSetter> mResultText;

    bool GetPlayerRankFlag() const { return mGetPlayerRankFlag; }
    void GetPlayerRankFlag(bool flag) { mGetPlayerRankFlag = flag; }
    bool IsOpenFishLog() const { return mIsOpenFishLog; }
    void IsOpenFishLog(bool flag) { mIsOpenFishLog = flag; }

    // Shows the filter at the filter alpha and waits to be filled.
    virtual void OpenFilter();
    void UpdateFade(float alpha);
    void CloseTournamentNowRank();
    void CloseFilter() { CloseTournamentNowRank(); }
    // The OK with "ReturnMenu": the outing ends and the main menu follows.
    void ReturnMenu();
    int OpenCount() const { return mOpenCount; }
    bool IsOpen() const { return m_Filter && m_Filter->activeSelf(); }
    bool IsFilled() const { return mFilled; }
    void Update() override;

  private:
    void Fill();
    // The OK button says what its press does now.
    void BindOkButton();

    bool mGetPlayerRankFlag = false;
    bool mIsOpenFishLog = false;
    bool mFilled = false;
    int mOpenCount = 0;

    TARN_METHODS(TournamentEndNowRankGUI, OpenFilter, CloseFilter, CloseTournamentNowRank, ReturnMenu);
};

}  // namespace tarn
