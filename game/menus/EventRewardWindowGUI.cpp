/*
 * Presents a payment that was made elsewhere and offers to share it. openRewardWindow turns the
 * amounts it is given into texts and resets the buttons; after that the window is closed either
 * directly or at the end of ShareSequence. mSharing keeps a second share from starting while one
 * is running.
 */
#include "game/menus/EventRewardWindowGUI.h"

#include <string>

#include "engine/host/Host.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/menus/EventScreenTexts.h"
#include "game/menus/MenuParts.h"
#include "game/online/EventRules.h"
#include "game/screen/WindowFilter.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void SayText(const eng::Ref<eng::SpriteText>& text, const std::string& words) {
    if (eng::SpriteText* t = text.Get()) t->set_text(words);
}
}  // namespace

void EventRewardWindowGUI::OpenFilter() {
    WindowFilter::Open(gameObject(), mFilter.Get());
}

void EventRewardWindowGUI::UpdateFade(float alpha) {
    WindowFilter::SetAlpha(mFilter.Get(), alpha);
}

void EventRewardWindowGUI::openRewardWindow(int rank, int /*fishingData*/, int eventNum, int rankReward,
                                            int oneReward, int oneRewardCount) {
    gameObject()->SetActive(true);
    OpenFilter();
    MenuParts::SetShown(mParent, true);
    GameManager* gm = GameManager::Instance();
    const bool english = gm->CheckLanguage();
    SayText(mRank, EventScreenTexts::RankText(rank, english, rank > 0));
    SayText(mReward, rankReward != 0 ? "×" + std::to_string(rankReward) : "  -  ");
    const EventInfoTable::EventInfo row = EventRules::Row(*gm, eventNum);
    // oneRewardCount is used directly as an index into the goals, so 2 reads entry 2. A value
    // outside the list, negative ones included, gives goal 0 instead of reading past the end.
    const int goal = oneRewardCount >= 0 && oneRewardCount < int(row.personalGoalNum.size())
                         ? row.personalGoalNum[size_t(oneRewardCount)]
                         : 0;
    using Screen = EventScreenTexts::Screen;
    if (oneReward != 0) {
        SayText(mOneReward, "×" + std::to_string(oneReward));
        SayText(m_PersonalGoalText,
                EventScreenTexts::GoalText(eventNum, goal, english, Screen::RewardWindow));
    } else {
        SayText(mOneReward, "  -  ");
        SayText(m_PersonalGoalText,
                english ? "Didn't accomplished the goal." : "目標を達成できませんでした。");
    }
    // ShareSequence ends with the share button hidden, so each opening has to bring the buttons
    // back.
    MenuParts::SetShown(mOkButton, true);
    MenuParts::SetShown(mShareButton, true);
    MenuParts::SetShown(mShareLogo, false);
    // The text is requested in English whatever the player's language is, so the same goal is
    // logged under the same words.
    eng::Host::Analytics().LogEvent(
        "EventReward", EventScreenTexts::GoalText(eventNum, goal, true, Screen::RewardWindow), "Label", 0);
}

void EventRewardWindowGUI::closeRewardWindow() {
    MenuParts::SetShown(mFilter, false);
    MenuParts::SetShown(mParent, false);
    gameObject()->SetActive(false);
}

void EventRewardWindowGUI::TouchShareButton() {
    if (mSharing) return;
    StartCoroutine(ShareSequence());
}

// The logo replaces both buttons before ShareAction is called, so the shared picture can show it
// without them. The two-second wait holds that state before the window closes itself.
eng::Coroutine EventRewardWindowGUI::ShareSequence() {
    mSharing = true;
    SoundManager::Instance()->PlaySE("seButton");
    MenuParts::SetShown(mShareButton, false);
    MenuParts::SetShown(mShareLogo, true);
    MenuParts::SetShown(mOkButton, false);
    GameManager::Instance()->ShareAction();
    co_await eng::WaitForSeconds{2.0f};
    MenuParts::SetShown(mShareButton, false);
    MenuParts::SetShown(mShareLogo, false);
    MenuParts::SetShown(mOkButton, true);
    // Cleared before closeRewardWindow deactivates the object this coroutine runs on, so the next
    // opening can share again.
    mSharing = false;
    closeRewardWindow();
}

}  // namespace tarn
