// The main menu panel: the player's level, rank title, name and coins, and the buttons to the
// profile, today's and tomorrow's tournament, the event, the shop and the options. Entering a
// tournament is a chain over several frames (end of service, network, the tournament's board, the
// computer entrants of both tournaments) behind a filter that blocks the menu meanwhile.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class AutoTextSetter;
class EventGUI;
class TournamentGUI;

class MainMenuGUI : public eng::Behaviour {
  public:
    eng::Ref<AutoTextSetter> m_PlayerRank;
    eng::Ref<eng::SpriteText> m_PlayerLvText, m_CoinText, mPlayerName;
    eng::Ref<eng::GameObject> m_ProfileGUI;  // the profile screen
    eng::Ref<TournamentGUI> m_TournamentGUI;
    eng::Ref<EventGUI> m_EventGUI;          // the current event screen
    eng::Ref<eng::GameObject> m_OptionGUI;  // the options screen
    eng::Ref<eng::GameObject> m_ButtonFilter;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The rank title's text for a level: "common/player_rank_" + the title's number.
    static int RankTitleIndex(int level);
    void CheckPlayerRank();
    eng::GameObject* ButtonFilter() const { return m_ButtonFilter.Get(); }
    void ShowButtonFilter(bool shown);

    // --- buttons ---
    void openProfileGUI();
    void openTournamentGUI();
    void openTournamentUnderGUI();
    void openEventGUI();
    void moveShopScene();
    void openOptionGUI();

    // The tournament entry is waiting for one of its answers.
    bool IsTournamentEntryRunning() const;

    TARN_METHODS(MainMenuGUI, openProfileGUI, openTournamentGUI, openTournamentUnderGUI, openEventGUI,
                 moveShopScene, openOptionGUI);

  private:
    void TapTournament(int index);
    // The stages of the tournament entry; false when the step stopped (the coins are not redrawn).
    bool TournamentFirstStage(bool& stopped);
    void TournamentBoardAnswered(bool& stopped);
    void NpcEntriesAnswered();
    void OpenTappedLobby();
    bool EndOfService() const;

    int mOldLv = 0;
    int m_PlayerLv = 0;
    bool mGetNiftyTimeFlag = false, mGetNiftyTimeFlagUnder = false;
    bool mGetTournamentRankingDataFlag = false, mGetTournamentRankingDataUnderFlag = false;
    bool mIsNpcUpdate = false;
    int mSendNpcDataLoopNum = 0;
    bool mSendNpcDataflag = false;
    int mTapIndex = 0;
};

}  // namespace tarn
