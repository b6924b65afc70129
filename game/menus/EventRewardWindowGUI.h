// The window that shows last week's event rewards once they are paid: the final rank, the rank
// reward, the personal reward with the highest goal reached, OK, and a share of a screenshot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class EventRewardWindowGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mFilter, mParent;
    eng::Ref<eng::SpriteText> mRank, mReward, mOneReward, m_PersonalGoalText;
    eng::Ref<eng::GameObject> mShareButton, mShareLogo, mOkButton;

    // Shows what was paid (the coins are already added and saved by the payment). `fishingData`,
    // the score, is not shown.
    void openRewardWindow(int rank, int fishingData, int eventNum, int rankReward, int oneReward,
                          int oneRewardCount);
    void closeRewardWindow();
    void TouchShareButton();
    void UpdateFade(float alpha);
    void OpenFilter();
    bool IsSharing() const { return mSharing; }

    TARN_METHODS(EventRewardWindowGUI, closeRewardWindow, TouchShareButton, UpdateFade);

  private:
    eng::Coroutine ShareSequence();
    bool mSharing = false;
};

}  // namespace tarn
