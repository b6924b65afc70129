// The rewarded-video manager's reward state: a flag word whose bit 0 marks a failed time-up retry
// video and bit 4 (16) a time extension already spent after it. The one video in play, the hook-off
// retry, goes through the advert dispatcher, not through here; Show starts nothing. One instance
// for the run.
#pragma once

namespace tarn {

class AdmobRewardManager {
  public:
    static constexpr int FailedRetryBit = 1;
    static constexpr int SpentRetryBit = 16;

    static AdmobRewardManager& Instance();

    int GetisReward() const { return mRewardFlag; }
    int SetisReward(int flag) {
        mRewardFlag = flag;
        return mRewardFlag;
    }
    // A spent retry's reward is dropped (the flag becomes 0 and 0 is answered); any other state is
    // answered unchanged.
    int ChkisReward();
    int RewardFlag() const { return mRewardFlag; }
    void RewardFlag(int flag) { mRewardFlag = flag; }

    bool IsAdRequest() const { return mAdRequestFailed; }
    void Show() {}
    void OnAdFailedToLoad() { mAdRequestFailed = true; }
    void OnAdRewarded();
    // The video has closed: the word is cleared and the game manager hands the result, earned or
    // not, to the screen that offered it. The desktop host answers videos through the dispatcher
    // instead, so only a host that reports the close calls this.
    void OnAdClosed();
    bool IsRewardEarned() const { return mRewardEarned; }

  private:
    int mRewardFlag = 0;
    bool mAdRequestFailed = false;
    bool mRewardEarned = false;
};

}  // namespace tarn
