// What the current and the previous event screens share: the goal, its message and the all-clear
// line, the event's picture, description, score and unit, the bingo button and the own rank, filled
// from the event record for one event kind.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/EventScreenTexts.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class EventBingoCardGUI;
class EventRewardConfirmation;

class EventScreenBase : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteText> m_PersonalGoalText;
    eng::Ref<eng::GameObject> m_MessageType;  // parent of the goal message objects
    eng::Ref<eng::GameObject> mAllClearText;
    eng::Ref<eng::Sprite> mEventIcon;
    eng::Ref<AutoTextSetter> mDescription, mFishCount;
    eng::Ref<eng::SpriteText> mFishNum, mRankNum;
    eng::Ref<eng::GameObject> m_BingoButton;
    eng::Ref<EventBingoCardGUI> m_BingoGUI;
    eng::Ref<EventRewardConfirmation> m_EventRewardConfirmation;

    // The goal message now shown; hidden when the screen is disabled.
    eng::GameObject* ShownMessage() const { return mShownMessage.Get(); }
    bool IsLoading() const { return mIsLoading; }
    void OnDisable() override;

  protected:
    // Next goal, goal text, goal message with its "Num", the all-clear line, picture, description,
    // unit, bingo button and score of kind `kind` with main score `score`.
    void FillEvent(int kind, int64_t score, int descriptionDay, EventScreenTexts::Screen screen);
    // The own rank, shown only when the player has a score in the cycle and a fetched rank.
    void ShowRank(int rank, double packed);
    void OpenBingoCard();
    void OpenRewardList(int kind);

    bool mIsLoading = false;
    eng::Ref<eng::GameObject> mShownMessage;
};

}  // namespace tarn
