/*
 * Holds the reward state between a video's callbacks and reports the outcome once the video
 * closes.
 */
#include "game/ads/AdmobRewardManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace tarn {

AdmobRewardManager& AdmobRewardManager::Instance() {
    static AdmobRewardManager instance;
    return instance;
}

int AdmobRewardManager::ChkisReward() {
    // Bit 16 drops the whole word: 17 becomes 0, while 1 stays 1.
    if ((mRewardFlag & SpentRetryBit) != 0) mRewardFlag = 0;
    return mRewardFlag;
}

void AdmobRewardManager::OnAdRewarded() {
    mRewardEarned = true;
    eng::Log::Info("リワード成功");
}

void AdmobRewardManager::OnAdClosed() {
    mRewardFlag = 0;
    GameManager* gm = GameManager::Instance();
    if (mRewardEarned)
        gm->RewardSucces();
    else
        gm->RewardFailure();
    // Reset after reporting, so the next video starts as unearned.
    mRewardEarned = false;
    eng::Log::Info("リワード終了");
}

}  // namespace tarn
