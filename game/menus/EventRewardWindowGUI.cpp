#include "game/menus/EventRewardWindowGUI.h"

#include <string>

#include "engine/host/Host.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/menus/EventScreenTexts.h"
#include "game/menus/EventWindowFilter.h"
#include "game/online/EventRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void ShowIt(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get()) g->SetActive(shown);
}
void Say(const eng::Ref<eng::SpriteText>& text, const std::string& words) {
    if (eng::SpriteText* t = text.Get()) t->set_text(words);
}
}  // namespace

void EventRewardWindowGUI::OpenFilter() {
    EventWindowFilter::Open(gameObject(), mFilter.Get());
}

void EventRewardWindowGUI::UpdateFade(float alpha) {
    EventWindowFilter::SetAlpha(mFilter.Get(), alpha);
}

void EventRewardWindowGUI::openRewardWindow(int rank, int /*fishingData*/, int eventNum, int rankReward,
                                            int oneReward, int oneRewardCount) {
    gameObject()->SetActive(true);
    OpenFilter();
    ShowIt(mParent, true);
    GameManager* gm = GameManager::Instance();
    const bool english = gm->CheckLanguage();
    Say(mRank, EventScreenTexts::RankText(rank, english, rank > 0));
    Say(mReward, rankReward != 0 ? "×" + std::to_string(rankReward) : "  -  ");
    const EventInfoTable::EventInfo row = EventRules::Row(*gm, eventNum);
    const int goal = oneRewardCount >= 0 && oneRewardCount < int(row.personalGoalNum.size())
                         ? row.personalGoalNum[size_t(oneRewardCount)]
                         : 0;
    using Screen = EventScreenTexts::Screen;
    if (oneReward != 0) {
        Say(mOneReward, "×" + std::to_string(oneReward));
        Say(m_PersonalGoalText, EventScreenTexts::GoalText(eventNum, goal, english, Screen::RewardWindow));
    } else {
        Say(mOneReward, "  -  ");
        Say(m_PersonalGoalText, english ? "Didn't accomplished the goal." : "目標を達成できませんでした。");
    }
    ShowIt(mOkButton, true);
    ShowIt(mShareButton, true);
    ShowIt(mShareLogo, false);
    eng::Host::Analytics().LogEvent(
        "EventReward", EventScreenTexts::GoalText(eventNum, goal, true, Screen::RewardWindow), "Label", 0);
}

void EventRewardWindowGUI::closeRewardWindow() {
    ShowIt(mFilter, false);
    ShowIt(mParent, false);
    gameObject()->SetActive(false);
}

void EventRewardWindowGUI::TouchShareButton() {
    if (mSharing) return;
    StartCoroutine(ShareSequence());
}

eng::Coroutine EventRewardWindowGUI::ShareSequence() {
    mSharing = true;
    SoundManager::Instance()->PlaySE("seButton");
    ShowIt(mShareButton, false);
    ShowIt(mShareLogo, true);
    ShowIt(mOkButton, false);
    GameManager::Instance()->ShareAction();
    co_await eng::WaitForSeconds{2.0f};
    ShowIt(mShareButton, false);
    ShowIt(mShareLogo, false);
    ShowIt(mOkButton, true);
    mSharing = false;
    closeRewardWindow();
}

}  // namespace tarn
