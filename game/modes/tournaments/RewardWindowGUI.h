// The window that pays a finished tournament's reward and shows it: the trophy of the place's band,
// three lines of words, the place and the coins, OK, and a share of a screenshot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class RewardWindowGUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> mFilter, mParent;
    eng::Ref<eng::SpriteText> mDescription00, mDescription01, mDescription02, mRank, mReward;
    eng::Ref<eng::Sprite> mTrophyIcon;
    eng::Ref<eng::GameObject> mShareButton, mShareLogo, mOkButton;

    // Pays the reward of `rank` in tournament `tournamentNum` and shows it. An entry already paid,
    // or a place not known, pays nothing and leaves the window closed; false then.
    bool openRewardWindow(int rank, int tournamentNum);
    void OpenFilter();
    void UpdateFade(float alpha);
    void closeRewardWindow();
    void TouchShareButton();
    bool IsOpen() const { return mParent && mParent->activeInHierarchy(); }

    TARN_METHODS(RewardWindowGUI, closeRewardWindow, TouchShareButton, UpdateFade);

  private:
    eng::Coroutine ShareSequence();
    bool mSharing = false;
};

}  // namespace tarn
