/*
 * Opens the boards from the buttons of the leaderboard index. A handler plays the button sound,
 * tests what it needs, tells the board which object to return to and only then calls its open
 * method, so the way back is in place before the board starts. The tournament handler first loads
 * the day's tournament into GameManager, because the condition found there chooses one of the
 * three boards. The boards of profile records share one template helper, which takes the call that
 * differs as a lambda.
 */
#include "game/rankings/LeaderBoardIndexGUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/BigFishRankingGUI.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TournamentRankingFishNumGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "game/rankings/TournamentRankingTotalWeightGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// The index and the lobby check the network before a board opens; without it the backend says so.
bool IndexNetworkReady() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (backend && backend->IsPreparedNetwork()) return true;
    // Only a backend that exists can report the problem; without one the caller just gets false.
    if (backend) backend->ErrorCheck();
    return false;
}
}  // namespace

TournamentRankingGUI* TournamentRankingBoards::ForCondition(int condition) const {
    switch (condition) {
        case 0:
            return fishNum.Get();
        case 1:
            return totalWeight.Get();
        case 2:
            return maxLength.Get();
        default:
            eng::Log::Error(eng::Format("Leaderboards: no tournament board has condition {0}", condition));
            return nullptr;
    }
}

// A null board ends the call before anything is changed, and false tells the caller that no board
// opened.
bool TournamentRankingBoards::Open(int condition, int day, eng::GameObject* opener) const {
    TournamentRankingGUI* board = ForCondition(condition);
    if (!board) return false;
    board->mReturnTo = opener;
    board->OpenTournamentRanking(LeaderBoardGUI::OpenType::PauseState, day);
    return true;
}

void LeaderBoardIndexGUI::OpenTournamentRanking() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    if (!gm || !IndexNetworkReady()) return;
    // Read once, so the tournament loaded and the day handed to the board agree even if the day
    // changes in between.
    const int serverDay = NCMBEventManager::EventCourseDay();
    // Today's tournament gives the board its number, title and condition; the menu stays in the
    // leaderboards.
    const bool loaded = TournamentCalendar::LoadLobby(*gm, serverDay, 0);
    // Set before the result of the load is tested, so a failed load leaves this status too.
    gm->GameStatus(GameManager::GameStatusNum::Ranking);
    if (!loaded) return;
    // The condition must be read after LoadLobby, which fills the tournament data it comes from.
    mTournamentBoards.Open(int(gm->GetTournamentData().condition),
                           TournamentCalendar::TournamentDay(serverDay, 0), gameObject());
}

namespace {
void PlayIndexSE() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
}
// A board of profile records opened from the index comes back to it.
template <class Board, class Open>
void OpenProfileBoard(const eng::Ref<Board>& board, eng::GameObject* index, Open open) {
    PlayIndexSE();
    // The board is tested first, so a board that is not set never triggers the backend's error
    // report.
    if (!board || !IndexNetworkReady()) return;
    board->mReturnTo = index;
    open(*board.Get());
}
}  // namespace

void LeaderBoardIndexGUI::OpenTrophyRanking() {
    OpenProfileBoard(mTrophyRanking, gameObject(),
                     [](TrophyRankingGUI& b) { b.OpenTrophyRanking(LeaderBoardGUI::OpenType::PauseState); });
}

void LeaderBoardIndexGUI::OpenLMBMonsterRanking() {
    OpenProfileBoard(mLMBMonsterRanking, gameObject(), [](LMBMonsterRankingGUI& b) {
        b.OpenLMBMonsterRanking(LeaderBoardGUI::OpenType::PauseState);
    });
}

void LeaderBoardIndexGUI::OpenSMBMonsterRanking() {
    OpenProfileBoard(mSMBMonsterRanking, gameObject(), [](SMBMonsterRankingGUI& b) {
        b.OpenSMBMonsterRanking(LeaderBoardGUI::OpenType::PauseState);
    });
}

void LeaderBoardIndexGUI::OpenSelectFishKindGUI() {
    PlayIndexSE();
    if (mSelectFishKindGUI && IndexNetworkReady()) mSelectFishKindGUI->OpenPicker(gameObject());
}

void LeaderBoardIndexGUI::OpenExpRanking() {
    PlayIndexSE();
    if (!mExpRanking || !IndexNetworkReady()) return;
    // This board keeps its way back in a field of its own, so the helper that writes mReturnTo
    // does not fit it.
    mExpRanking->mLeaderBoardIndexGUI = gameObject();
    mExpRanking->OpenExpRanking();
}

void LeaderBoardIndexGUI::OpenMissionRanking() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE("seButton");
    if (!mMissionRanking) return;
    mMissionRanking->mReturnTo = gameObject();
    mMissionRanking->OpenMissionRanking(LeaderBoardGUI::OpenType::PauseState);
}

}  // namespace tarn
