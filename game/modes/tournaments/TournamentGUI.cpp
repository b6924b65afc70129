#include "game/modes/tournaments/TournamentGUI.h"

#include "engine/core/Log.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/language/LanguageManager.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TournamentGUI::Open(int index, bool direction) {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    gm->TournamentIndex = index;
    if (NCMBEventManager::EventCourseDay() <= 0) backend->GetNiftyTime();
    if (NCMBEventManager::IsMissingId(gm->NiftyCloudData().ProfileId())) backend->SetProfileData(false);
    if (mTitleText) {
        const bool jp = LanguageManager::Instance().IsJapanese();
        mTitleText->set_text(index == 0 ? (jp ? "今日の大会" : "Today's tournament")
                                        : (jp ? "明日の大会" : "Tomorrow's tournament"));
    }
    if (mMainMenu) mMainMenu->SetActive(false);
    gm->GameStatus(GameManager::GameStatusNum::Tournament);
    // With its title the lobby shows when the title ends; without, at once.
    if (direction && startDirection)
        startDirection();
    else if (mLobby)
        mLobby->SetActive(true);
}

void TournamentGUI::closeTournamentGUI() {
    SoundManager::Instance()->PlaySE("seCancel");
    if (mLobby) mLobby->SetActive(false);
    if (m_RewardConfirmationGUI) m_RewardConfirmationGUI->SetActive(false);
    if (mMainMenu) mMainMenu->SetActive(true);
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::MainMenu);
}

void TournamentGUI::openRewardConfirmationGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    if (m_RewardConfirmationGUI) m_RewardConfirmationGUI->SetActive(true);
}

void TournamentGUI::openRanking() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        return;
    }
    GameManager* gm = GameManager::Instance();
    const int serverDay = NCMBEventManager::EventCourseDay();
    // The lobby's tournament gives the board its number, title and condition.
    if (!TournamentCalendar::LoadLobby(*gm, serverDay, gm->TournamentIndex)) return;
    if (!openRankingBoard) {
        eng::Log::Error("TournamentGUI: no leaderboard is set up for the lobby");
        return;
    }
    openRankingBoard(int(gm->GetTournamentData().condition),
                     TournamentCalendar::TournamentDay(serverDay, gm->TournamentIndex));
}

}  // namespace tarn
