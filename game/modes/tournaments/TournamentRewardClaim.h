// Claims the reward of a past tournament: asks the backend for the player's final place on that
// day and, once it is known, has the reward window pay it. A count that fails, no network, or a
// player who leaves before the answer leaves the reward waiting for the next claim.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tarn {

class RewardWindowGUI;

class TournamentRewardClaim : public eng::Behaviour {
  public:
    eng::Ref<RewardWindowGUI> mRewardWindowGUI;
    // Called when the reward is paid (the past index hides its mark); the scene's builder installs it.
    std::function<void()> onPaid;

    // Asks the place of the tournament held on `day`. Nothing when a claim is already asking or
    // the day owes nothing.
    void Claim(int day);
    // Forgets a claim still asking: its answer pays nothing, the reward keeps waiting.
    void Cancel() {
        mAsking = false;
        mRetryDay = -1;
    }
    bool IsAsking() const { return mAsking; }

    void Update() override;

  private:
    void Ask();
    bool mAsking = false;
    int mDay = 0;
    int mRetryDay = -1;  // a failed claim that the error window's retry asks again
};

}  // namespace tarn
