/*
 * Shows what an event kind pays, on two tabs that share one description and one heading sprite.
 * Opening stores the kind, selects the rank tab and fills the numbers of both tabs at once, so the
 * tab buttons only swap objects, sprites and texts. The stored kind also picks the description of
 * the personal tab, so it has to be set before anything else is filled.
 */
#include "game/menus/EventRewardConfirmation.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/EventRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
std::string Lang() {
    return GameManager::Instance()->CheckLanguage() ? "en" : "jp";
}
void SetSpriteOf(const eng::Ref<eng::Sprite>& sprite, const std::string& name) {
    if (eng::Sprite* s = sprite.Get()) s->SetSprite(name);
}
}  // namespace

void EventRewardConfirmation::OpenEventRewardConfirmation(int currentEvent) {
    gameObject()->SetActive(true);
    mCurrentEvent = currentEvent;
    // RankTab is called rather than PressRankButton, so the button sound is left to whoever opens
    // the list.
    RankTab();
    const EventInfoTable::EventInfo row = EventRules::Row(*GameManager::Instance(), mCurrentEvent);
    // Five personal rewards, for example, give a height of 5 * 72 = 360. The content then goes
    // back to its origin, so a position left from an earlier opening does not carry over.
    mPersonalContentHeight = float(row.personalReward.size()) * PersonalRewardHeight;
    if (eng::GameObject* content = m_ContentRectTrans.Get())
        content->transform()->set_localPosition({0, 0, 0});
    FillNumbers();
}

void EventRewardConfirmation::RankTab() {
    const std::string l = Lang();
    SetSpriteOf(m_RankButton, "button_rank_on_" + l);
    SetSpriteOf(m_PersonalButton, "button_personal_off_" + l);
    if (m_RankReward) m_RankReward->SetActive(true);
    if (m_PersonalReward) m_PersonalReward->SetActive(false);
    if (AutoTextSetter* d = m_RewardDescription.Get()) d->LoadText(0, "common/event_description");
    SetSpriteOf(m_RankPersonalReward, "moji_rankreward_" + l);
}

void EventRewardConfirmation::FillNumbers() {
    const EventInfoTable::EventInfo row = EventRules::Row(*GameManager::Instance(), mCurrentEvent);
    // All five bands are read without a size test, so rankReward needs at least five entries.
    for (size_t i = 0; i < m_RankRewardNum.size(); ++i)
        if (eng::SpriteText* t = m_RankRewardNum[i].Get())
            t->set_text("×" + std::to_string(row.rankReward[i]));
    const bool english = GameManager::Instance()->CheckLanguage();
    for (size_t i = 0; i < m_PersonalLine.size(); ++i) {
        // Reward i belongs to goal i + 1; entry 0 of personalGoalNum has no line. Five rewards
        // with six goal entries fill five lines, while five goal entries would fill only four. The
        // test also guards both reads below.
        const bool used = i < row.personalReward.size() && i + 1 < row.personalGoalNum.size();
        if (eng::GameObject* line = m_PersonalLine[i].Get()) line->SetActive(used);
        if (!used) continue;
        // The lines, reward texts and goal texts are separate lists that may differ in length, so
        // each is checked against its own size.
        if (i < m_PersonalRewardNum.size())
            if (eng::SpriteText* t = m_PersonalRewardNum[i].Get())
                t->set_text("×" + std::to_string(row.personalReward[i]));
        if (i < m_PersonalGoalNum.size())
            if (eng::SpriteText* t = m_PersonalGoalNum[i].Get())
                t->set_text(std::to_string(row.personalGoalNum[i + 1]) + row.unitText[english ? 1 : 0]);
    }
}

void EventRewardConfirmation::PressRankButton() {
    RankTab();
    SoundManager::Instance()->PlaySE("seButton");
}

// Mirrors RankTab: whatever one of them switches on, the other has to switch off, or both tabs
// would show together.
void EventRewardConfirmation::PressPersonalButton() {
    const std::string l = Lang();
    SetSpriteOf(m_RankButton, "button_rank_off_" + l);
    SetSpriteOf(m_PersonalButton, "button_personal_on_" + l);
    if (m_RankReward) m_RankReward->SetActive(false);
    if (m_PersonalReward) m_PersonalReward->SetActive(true);
    if (AutoTextSetter* d = m_RewardDescription.Get())
        d->LoadText(0, "event/event_personal_goal_description_" + Utility::TwoDigits(mCurrentEvent));
    SetSpriteOf(m_RankPersonalReward, "moji_personalreward_" + l);
    SoundManager::Instance()->PlaySE("seButton");
}

void EventRewardConfirmation::CloseEventRewardConfirmation() {
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
