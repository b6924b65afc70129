#include "game/ads/AdmobRewardManager.h"

namespace tarn {

AdmobRewardManager& AdmobRewardManager::Instance() {
    static AdmobRewardManager instance;
    return instance;
}

int AdmobRewardManager::ChkisReward() {
    if ((mRewardFlag & SpentRetryBit) != 0) mRewardFlag = 0;
    return mRewardFlag;
}

}  // namespace tarn
