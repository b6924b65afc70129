// The reward list of an event kind, opened from the current and the previous event screens: a rank
// tab with the coins of the five rank bands and a personal tab with each goal and its coins.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class EventRewardConfirmation : public eng::Behaviour {
  public:
    static constexpr float PersonalRewardHeight = 72.0f;

    eng::Ref<eng::GameObject> m_RankReward, m_PersonalReward;
    std::array<eng::Ref<eng::SpriteText>, 5> m_RankRewardNum;
    // One line per personal reward; lines beyond the kind's goals are hidden.
    std::vector<eng::Ref<eng::SpriteText>> m_PersonalRewardNum, m_PersonalGoalNum;
    std::vector<eng::Ref<eng::GameObject>> m_PersonalLine;
    eng::Ref<eng::Sprite> m_RankButton, m_PersonalButton, m_RankPersonalReward;
    eng::Ref<eng::GameObject> m_ContentRectTrans;
    eng::Ref<AutoTextSetter> m_RewardDescription;

    void OpenEventRewardConfirmation(int currentEvent);
    void PressRankButton();
    void PressPersonalButton();
    void CloseEventRewardConfirmation();
    int CurrentEvent() const { return mCurrentEvent; }
    // The personal content's height at the design scale: lines × 72.
    float PersonalContentHeight() const { return mPersonalContentHeight; }

    TARN_METHODS(EventRewardConfirmation, PressRankButton, PressPersonalButton, CloseEventRewardConfirmation);

  private:
    void RankTab();
    void FillNumbers();
    int mCurrentEvent = 0;
    float mPersonalContentHeight = 0;
};

}  // namespace tarn
