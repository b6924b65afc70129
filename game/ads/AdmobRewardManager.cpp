#include "game/ads/AdmobRewardManager.h"

#include "engine/core/Log.h"

namespace tarn {

AdmobRewardManager& AdmobRewardManager::Instance() {
    static AdmobRewardManager instance;
    return instance;
}

int AdmobRewardManager::ChkisReward() {
    if ((mRewardFlag & SpentRetryBit) != 0) mRewardFlag = 0;
    return mRewardFlag;
}

void AdmobRewardManager::OnAdRewarded() {
    mRewardEarned = true;
    eng::Log::Info("リワード成功");
}

}  // namespace tarn
