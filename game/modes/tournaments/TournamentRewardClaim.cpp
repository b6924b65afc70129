#include "game/modes/tournaments/TournamentRewardClaim.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/modes/tournaments/RewardWindowGUI.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

void TournamentRewardClaim::Claim(int day) {
    if (mAsking) return;
    GameManager* gm = GameManager::Instance();
    if (!TournamentReward::IsPending(*gm, day)) return;
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        return;
    }
    mDay = day;
    mAsking = true;
    Ask();
}

void TournamentRewardClaim::Ask() {
    GameManager* gm = GameManager::Instance();
    // The count compares with the stored best of the slot on show.
    gm->GetTournamentNum = TournamentReward::TournamentOfDay(mDay);
    // A request that is never sent leaves the place as it was: a place from another board must
    // not choose this reward's band.
    gm->TournamentPlayerRank = -1;
    NCMBEventManager::Instance()->GetTournamentRankingDataOwnRank(mDay, 0);
}

void TournamentRewardClaim::Update() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!mAsking) {
        // The error window's retry after a failed count asks again for the claim it failed.
        if (mRetryDay >= 0 && gm->IsReReceiveFlag) {
            gm->IsReReceiveFlag = false;
            mDay = mRetryDay;
            mRetryDay = -1;
            if (TournamentReward::IsPending(*gm, mDay)) {
                mAsking = true;
                Ask();
            }
        }
        return;
    }
    if (backend->GetSyncConnectingCount() != 0) return;
    mAsking = false;
    const int rank = gm->TournamentPlayerRank;
    const int n = TournamentReward::TournamentOfDay(mDay);
    if (rank <= 0) {
        eng::Log::Info(eng::Format("TournamentRewardClaim: no place for day {0}; the reward waits", mDay));
        mRetryDay = mDay;
        return;
    }
    RewardWindowGUI* window = mRewardWindowGUI.Get();
    if (!window) {
        eng::Log::Error("TournamentRewardClaim: the reward window is not in the scene; the reward waits");
        return;
    }
    window->OpenFilter();
    if (window->openRewardWindow(rank, n) && onPaid) onPaid();
}

}  // namespace tarn
