#include "game/menus/MainMenuGUI.h"

#include <string>

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/debug/DebugParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/EventGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/ProfileGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManagerTypes::GameStatusNum;
}  // namespace

int MainMenuGUI::RankTitleIndex(int level) {
    for (int i = 0; i < 6; ++i)
        if (Tarn3Define::PlayerRankLV[i] >= level) return i;
    return 5;
}

void MainMenuGUI::Start() {
    mOldLv = 0;
    CheckPlayerRank();
    GameManager::Instance()->OldDay = NCMBEventManager::EventCourseDay();
}

void MainMenuGUI::OnEnable() {
    CheckPlayerRank();
    GameManager::Instance()->setAllDirectionGUIDisp(false);
    ShowButtonFilter(false);
}

void MainMenuGUI::CheckPlayerRank() {
    GameManager* gm = GameManager::Instance();
    m_PlayerLv = gm->PlayerLV();
    if (m_PlayerLvText) m_PlayerLvText->set_text(std::to_string(m_PlayerLv));
    if (m_PlayerLv != mOldLv) {
        if (m_PlayerRank)
            m_PlayerRank->LoadText(0, "common/player_rank_" + Utility::TwoDigits(RankTitleIndex(m_PlayerLv)));
        mOldLv = m_PlayerLv;
    }
    // Other players' names and the player's own are drawn as they are, never as markup.
    if (mPlayerName) mPlayerName->set_text(Utility::PlainText(gm->PlayerName(), 24));
}

void MainMenuGUI::ShowButtonFilter(bool shown) {
    if (m_ButtonFilter) m_ButtonFilter->SetActive(shown);
}

bool MainMenuGUI::IsTournamentEntryRunning() const {
    return mGetNiftyTimeFlag || mGetNiftyTimeFlagUnder || mGetTournamentRankingDataFlag ||
           mGetTournamentRankingDataUnderFlag || mSendNpcDataflag;
}

// --- simple buttons ---

void MainMenuGUI::openProfileGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    if (ProfileGUI* profile = m_ProfileGUI ? m_ProfileGUI->GetComponent<ProfileGUI>() : nullptr)
        profile->openProfileGUI();
    gameObject()->SetActive(false);
}

void MainMenuGUI::moveShopScene() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    for (int list = 0; list < 5; ++list) gm->SetShopScrollBarPosY(GameManager::ShopNum(list), -1.0f);
    gm->GameStatus(Status::Shop);
    gm->LoadNextScene("Shop");
}

void MainMenuGUI::openOptionGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    gameObject()->SetActive(false);
    if (m_OptionGUI) m_OptionGUI->SetActive(true);
    GameManager::Instance()->GameStatus(Status::Option);
}

// --- the tournament entry ---

void MainMenuGUI::openTournamentGUI() {
    TapTournament(0);
}

void MainMenuGUI::openTournamentUnderGUI() {
    TapTournament(1);
}

void MainMenuGUI::TapTournament(int index) {
    // A second tap while the first one's chain runs is kept out by the filter; a tap by name too.
    if (IsTournamentEntryRunning()) return;
    SoundManager::Instance()->PlaySE("seButton");
    GameManager::Instance()->TournamentIndex = index;
    (index == 0 ? mGetNiftyTimeFlag : mGetNiftyTimeFlagUnder) = true;
    mTapIndex = index;
    mSendNpcDataLoopNum = 0;
    mIsNpcUpdate = false;
    NCMBEventManager::Instance()->GetNiftyTime();
    ShowButtonFilter(true);
}

bool MainMenuGUI::EndOfService() const {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    return backend->GetState() == 4 || NCMBEventManager::EventCourseDay() > backend->EventLastDay() + 1;
}

void MainMenuGUI::Update() {
    bool stopped = false;
    if (mGetNiftyTimeFlag || mGetNiftyTimeFlagUnder) TournamentFirstStage(stopped);
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!stopped && (mGetTournamentRankingDataFlag || mGetTournamentRankingDataUnderFlag) &&
        backend->GetSyncConnectingCount() == 0)
        TournamentBoardAnswered(stopped);
    if (!stopped && mSendNpcDataflag && mIsNpcUpdate && backend->GetSyncConnectingCount() == 0)
        NpcEntriesAnswered();
    if (!stopped && m_CoinText) m_CoinText->set_text(std::to_string(GameManager::Instance()->PlayerMoney()));
}

bool MainMenuGUI::TournamentFirstStage(bool& stopped) {
    mGetNiftyTimeFlag = mGetNiftyTimeFlagUnder = false;
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (EndOfService()) {
        backend->OpenErrorWindow(NCMBEventManager::END_GAME);
        ShowButtonFilter(false);
        stopped = true;
        return false;
    }
    if (!backend->ErrorCheck()) {
        ShowButtonFilter(false);
        stopped = true;
        return false;
    }
    GameManager* gm = GameManager::Instance();
    (mTapIndex == 0 ? mGetTournamentRankingDataFlag : mGetTournamentRankingDataUnderFlag) = true;
    backend->GetTournamentRankingData(NCMBEventManager::EventCourseDay() + gm->TournamentIndex);
    return true;
}

void MainMenuGUI::TournamentBoardAnswered(bool& stopped) {
    mGetTournamentRankingDataFlag = mGetTournamentRankingDataUnderFlag = false;
    NCMBEventManager* backend = NCMBEventManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        ShowButtonFilter(false);
        stopped = true;
        return;
    }
    const int d = NCMBEventManager::EventCourseDay();
    if (gm->OldDay == d && gm->TournamentRank >= 10 && !gm->IsCheckNPCUpdataFlag) {
        OpenTappedLobby();
        // Today's lobby lets the filter go when the main menu shows again.
        if (mTapIndex == 1) ShowButtonFilter(false);
        stopped = true;
        return;
    }
    if (!backend->ErrorCheck()) {
        ShowButtonFilter(false);
        stopped = true;
        return;
    }
    const DebugParams* debug =
        DebugManager::IsCreateAlive() ? DebugManager::Instance()->DebugParams() : nullptr;
    const bool suppressed = debug && debug->IsDebugMode() && debug->IsTournamentNPCRegister();
    if (suppressed) {
        // The debug tools register the entrants by hand: the lobby opens as after a refresh.
        mIsNpcUpdate = true;
        mSendNpcDataLoopNum = 2;
        mSendNpcDataflag = true;
        return;
    }
    if (!mIsNpcUpdate) {
        mIsNpcUpdate = true;
        gm->TournamentIndex = 0;
        backend->UpdateNPCEventData(mSendNpcDataLoopNum);
        mSendNpcDataLoopNum = 1;
        mSendNpcDataflag = true;
    }
}

void MainMenuGUI::NpcEntriesAnswered() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (mSendNpcDataLoopNum == 1) {
        gm->TournamentIndex = 1;
        backend->UpdateNPCEventData(1);
        mSendNpcDataLoopNum = 2;
        return;
    }
    const int d = NCMBEventManager::EventCourseDay();
    if (gm->OldDay == d) {
        gm->TournamentIndex = mTapIndex;
        OpenTappedLobby();
    } else {
        backend->OpenErrorWindow(NCMBEventManager::DAYS_UPDATE);
        if (GameGUIManager::IsCreateAlive()) GameGUIManager::Instance()->ChangeTournamentIcon();
    }
    ShowButtonFilter(false);
    mSendNpcDataflag = false;
    gm->IsCheckNPCUpdataFlag = false;
    gm->OldDay = d;
}

void MainMenuGUI::OpenTappedLobby() {
    if (!m_TournamentGUI) return;
    if (mTapIndex == 1)
        m_TournamentGUI->openTournamentUnderGUI(true);
    else
        m_TournamentGUI->openTournamentGUI(true);
}

// --- the event entry ---

void MainMenuGUI::openEventGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager* backend = NCMBEventManager::Instance();
    backend->CheckConnectNifty();
    backend->GetNiftyTime();
    if (backend->IsSendErrorEventDataFlag()) {
        backend->IsSendErrorEventDataFlag(false);
        backend->SendEventData();
    }
    if (EndOfService()) {
        backend->OpenErrorWindow(NCMBEventManager::END_GAME);
        return;
    }
    if (!backend->ErrorCheck()) return;
    if (!backend->IsPreparedNetwork()) {
        backend->OpenErrorWindow(backend->IsNetworkErrorNum() ==
                                         NCMBEventManager::NetworkErrorNum::ConnectError
                                     ? NCMBEventManager::CONNECT
                                     : NCMBEventManager::OFFLINE_NETWORK_ERROR);
        return;
    }
    using State = NCMBEventManager::GET_NIFTY_STATE;
    if (backend->IsGetNiftyTimeState() == State::FAILURE_TIME ||
        backend->IsGetNiftyTimeState() == State::NOT_CONNECTED_NETWORK) {
        backend->OpenErrorWindow(NCMBEventManager::CONNECT);
        return;
    }
    GameManager* gm = GameManager::Instance();
    const int d = NCMBEventManager::EventCourseDay();
    if (gm->OldDay == d) {
        // The screen hides the menu once its requests have answered.
        if (EventGUI* screen = m_EventGUI.Get()) screen->openEventGUI();
    } else {
        gm->OldDay = d;
        backend->OpenErrorWindow(NCMBEventManager::DAYS_UPDATE);
        if (GameGUIManager::IsCreateAlive()) GameGUIManager::Instance()->ChangeTournamentIcon();
    }
}

}  // namespace tarn
