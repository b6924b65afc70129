/*
 * Opens and closes the quit dialog and leads the player out of the outing. Outside a tournament,
 * MainMenuReturn loads the title at once. In a tournament it only asks for the network time, and
 * Update carries the rest across frames: the profile check, sending the entry, then opening the
 * standings. Three flags mark the current step, and each step raises the next flag as it lowers
 * its own.
 */
#include "game/hud/LogGUI.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void PlayQuitSE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
bool InTournament() {
    return GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tournament;
}
}  // namespace

void LogGUI::Start() {
    if (InTournament()) m_ConfirmationDialogText = "tournament/tournament_weight_in 1";
}

void LogGUI::OpenConfirmationDialog() {
    if (m_ConfirmationDialog) m_ConfirmationDialog->SetActive(true);
    PlayQuitSE("seButton");
}

void LogGUI::CloseConfirmationDialog() {
    if (m_ConfirmationDialog) m_ConfirmationDialog->SetActive(false);
    PlayQuitSE("seCancel");
}

void LogGUI::MainMenuReturn() {
    // A second press, before the touch areas are gone, starts nothing twice.
    if (mPressed) return;
    // Nothing in this class lowers the flag again, so one LogGUI object accepts a single return.
    mPressed = true;
    // The time scale is global, so a paused value would otherwise carry over into the title scene.
    eng::Time::set_timeScale(1.0f);
    for (const auto& collider : m_QuitBoxCollider)
        if (collider) collider->set_enabled(false);
    PlayQuitSE("seButton");
    GameManager* gm = GameManager::Instance();
    gm->InitRanking();
    if (m_ConfirmationDialog) m_ConfirmationDialog->SetActive(false);
    if (InTournament()) {
        mIsGetTime = true;
        mClockWait = 0.0f;
        NCMBEventManager::Instance()->GetNiftyTime();
    } else {
        gm->LoadGameToTitle();
    }
}

void LogGUI::DelayMainMenuReturn() {
    GameManager::Instance()->LoadGameToTitle();
}

void LogGUI::Update() {
    if (!mIsGetTime && !mCheckTournamentProfileId && !mIsSendTournamentData) return;
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (mIsGetTime) {
        // The entry check works on the day of the clock's answer: wait for it, for a while.
        mClockWait += eng::Time::unscaledDeltaTime();
        if (backend->IsNiftyTimePending() && mClockWait < NiftyTimeWaitSeconds) return;
        mCheckTournamentProfileId = true;
        mIsGetTime = false;
        backend->CheckTournamentProfileIdSame();
    } else if (mCheckTournamentProfileId && backend->GetSyncConnectingCount() == 0) {
        // The else-if chain runs at most one step per frame, so the connection count is first read
        // on the frame after the profile check was started.
        mIsSendTournamentData = true;
        mCheckTournamentProfileId = false;
        backend->setIsFishLogFlag(false);
        backend->SetTournamentData();
    } else if (mIsSendTournamentData && backend->GetSyncConnectingCount() == 0 &&
               backend->IsPreparedNetwork() && !backend->ErrorLogCheckActive()) {
        if (m_ConfirmationDialog) m_ConfirmationDialog->SetActive(false);
        TournamentEndNowRankGUI* standings =
            m_TournamentEndNowRankGUI ? m_TournamentEndNowRankGUI.Get() : TournamentEndNowRankGUI::Instance();
        standings->SendTournamentDataFlag = true;
        standings->OpenFilter();
        standings->OkButtonMessage = "ReturnMenu";
        // With the last flag down, Update returns at its first line again.
        mIsSendTournamentData = false;
    }
}

}  // namespace tarn
