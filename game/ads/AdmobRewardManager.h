// The rewarded-video manager's reward state as the item code needs it: a flag word whose bit 16
// marks a reward that a time-up retry has already spent. One instance for the run.
#pragma once

namespace tarn {

class AdmobRewardManager {
  public:
    static constexpr int SpentRetryBit = 16;

    static AdmobRewardManager& Instance();

    // A spent retry's reward is dropped (the flag becomes 0 and 0 is answered); any other state is
    // answered unchanged.
    int ChkisReward();
    int RewardFlag() const { return mRewardFlag; }
    void RewardFlag(int flag) { mRewardFlag = flag; }

  private:
    int mRewardFlag = 0;
};

}  // namespace tarn
