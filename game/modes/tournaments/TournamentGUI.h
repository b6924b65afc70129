// The tournament lobby of the main menu: today's, tomorrow's or a past tournament with its picture,
// time left, fishing day, conditions, descriptions, course, keeper size, the three best entrants
// and the player's own place and record. From today's or tomorrow's the player goes fishing against
// two replay rivals; from any the tournament's board opens; a past one pays its pending reward once
// the own place is known. The rules are TournamentLobby's; this screen draws and forwards.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/outing/FreeFishingInitTransTbl.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class TournamentGUI : public eng::Behaviour {
  public:
    static constexpr int TopSlotNum = 3;
    // Where the time-left label stands on the design grid, for the open and the finished kinds.
    static constexpr float EndTextOpenX = 70.0f, EndTextPastX = 160.0f;

    // Scene references.
    eng::Ref<eng::GameObject> mLobby;                   // the lobby panel (m_TournamentGUI of the layout)
    eng::Ref<eng::GameObject> mMainMenu;                // hidden while the lobby is open
    eng::Ref<eng::GameObject> m_RewardConfirmationGUI;  // the reward list panel
    eng::Ref<eng::GameObject> m_SettingGUI, m_ItemPurchaseGUI;
    eng::Ref<eng::SpriteText> m_TournamentEndTime, m_TournamentGameStartTime, m_TournamentGameEndTime;
    eng::Ref<eng::SpriteText> m_PlayerRank, m_PlayerRankUnit, m_PlayerRecord, m_KeeperSize;
    std::array<eng::Ref<eng::SpriteText>, TopSlotNum> m_TopRankerName;
    eng::Ref<AutoTextSetter> m_TournamentEndText, m_SeasonText, m_WeatherText, m_WaterTemperatureText;
    eng::Ref<AutoTextSetter> m_Description00, m_Description01, m_StageName;
    eng::Ref<AutoTextSetter> m_PlayerRecordKind, m_PlayerRecordUnit, m_PlayerRecordTotalWeight,
        m_KeeperSizeUnit;
    eng::Ref<eng::Sprite> m_TournamentIcon, m_StageIcon;
    std::array<eng::Ref<eng::Sprite>, TopSlotNum> m_TopRankerFace, m_TopRankerClothes, mTopRankerNum;
    eng::Ref<eng::GameObject> mGoFishingButton, mBackButton;
    FreeFishingInitTransTbl m_FreeFishingTransInfoTbl = FreeFishingInitTransTbl::Load();

    // Hooks the scene's builder installs: the mode title of the menu scene; the board of a
    // tournament condition on a day, to come back to the lobby; the top-ranker request; the return
    // to the past index; the reward window of a past tournament (place, tournament number), which
    // clears the pending mark and pays.
    std::function<void()> startDirection;
    std::function<void(int condition, int day)> openRankingBoard;
    std::function<void(int day)> requestTopRankers;
    std::function<void()> returnToPastIndex;
    std::function<void(int place, int tournamentNum)> payPastReward;

    // --- openings ---
    void openTournamentGUI(bool DirectionDisp) { Open(0, DirectionDisp, false, 0, false); }
    void openTournamentUnderGUI(bool DirectionDisp) { Open(1, DirectionDisp, false, 0, false); }
    // The past tournament of server day - index - 1 (0 yesterday .. 7).
    void openPastTournamentGUI(int index, bool rewardFlag) { Open(0, false, true, index, rewardFlag); }

    // --- buttons ---
    void OpenSettingGUI();
    // The setup screen's start: the rivals, the start point, and the fade toward the outing.
    void GoFishingPress();
    void openRanking();
    void openRewardConfirmationGUI();
    void closeTournamentGUI();
    void closePastTournamentGUI();

    void Update() override;

    bool IsOpen() const { return mLobby && mLobby->activeSelf(); }
    bool IsLoading() const { return mIsLoading; }
    bool IsTopRankerLoading() const { return mIsTopRankerLoading; }
    bool IsPast() const { return !mIsPastTournamentFlag; }
    int LobbyDay() const { return mIndexNum; }
    bool RewardFlag() const { return mRewardFlag; }

    TARN_METHODS(TournamentGUI, OpenSettingGUI, GoFishingPress, openRanking, openRewardConfirmationGUI,
                 closeTournamentGUI, closePastTournamentGUI);

  private:
    void Open(int index, bool direction, bool past, int pastIndex, bool rewardFlag);
    // The first frame in which the server day is known: the lobby's tournament and its texts.
    void Build(int serverDay);
    void SendRequests();
    void ClearTopSlots();
    // The answers are in: the top three, the own place and record, and a pending reward.
    void DrawResults();
    void Blink();

    bool mIsLoading = false;
    bool mIsTopRankerLoading = false;
    int mIndex = 0;
    bool mIsPastTournamentFlag = true;
    int mPastIndex = 0;
    int mIndexNum = 0;
    int m_EventDay = 0;
    bool mRewardFlag = false;
    float alpha = 0.0f;
    bool mBuilt = false;        // built in this opening: a re-request may follow
    bool mShowOnBuild = false;  // no mode title shows the panel for it
};

}  // namespace tarn
