/*
 * Fills the parts common to both event screens from an event kind and a score. FillEvent first
 * writes the texts for the next goal and then replaces them if all goals are reached, so the order
 * of its steps matters. The goal message it activates is remembered in mShownMessage, which lets a
 * later fill or OnDisable hide that object. The rank is written separately by ShowRank, so a
 * screen can call it once the rank has arrived.
 */
#include "game/menus/EventScreenBase.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/EventRewardConfirmation.h"
#include "game/online/EventRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void EventScreenBase::OnDisable() {
    if (eng::GameObject* shown = mShownMessage.Get()) shown->SetActive(false);
}

void EventScreenBase::FillEvent(int kind, int64_t score, int descriptionDay,
                                EventScreenTexts::Screen screen) {
    GameManager* gm = GameManager::Instance();
    const bool english = gm->CheckLanguage();
    const EventInfoTable::EventInfo row = EventRules::Row(*gm, kind);
    const std::vector<int>& goals = row.personalGoalNum;
    const int j = EventRules::NextGoalIndex(goals, score);
    // When j is past the last goal there is no next one and 0 stands in; the all-clear step below
    // then replaces the text made from it.
    const int64_t goal = j < int(goals.size()) ? goals[size_t(j)] : 0;
    if (m_PersonalGoalText)
        m_PersonalGoalText->set_text(EventScreenTexts::GoalText(kind, goal, english, screen));

    // The previous message may be a different child, because the kind or the language can change
    // between fills. Without hiding it first, two messages could show at once.
    if (eng::GameObject* shown = mShownMessage.Get()) shown->SetActive(false);
    mShownMessage = nullptr;
    if (eng::GameObject* parent = m_MessageType.Get()) {
        const std::string name = "MessageType" + row.goalMessageType + (english ? "_EN" : "_JP");
        eng::Transform* child = parent->transform()->Find(name);
        // The child is looked up by message type and language. If it is missing, this is logged
        // and the rest of the screen is still filled.
        if (!child) {
            eng::Log::Error(eng::Format("EventGUI: no goal message \"{0}\"", name));
        } else {
            mShownMessage = child->gameObject();
            // "Num" shows what is still missing: with a next goal of 20 and a score of 12 it reads
            // 8.
            if (eng::Transform* num = child->Find("Num"))
                if (auto* text = num->gameObject()->GetComponent<eng::SpriteText>())
                    text->set_text(std::to_string(goal - score));
            child->gameObject()->SetActive(true);
        }
    }
    const bool allClear = EventRules::AllGoalsReached(goals, score);
    if (mAllClearText) mAllClearText->SetActive(allClear);
    if (allClear) {
        if (eng::GameObject* shown = mShownMessage.Get()) shown->SetActive(false);
        if (m_PersonalGoalText)
            m_PersonalGoalText->set_text(EventScreenTexts::AllClearText(kind, english, screen));
    }

    if (eng::Sprite* icon = mEventIcon.Get())
        icon->SetSprite("event_l_img" + Utility::TwoDigits(kind) + (english ? "_en" : "_jp"));
    if (AutoTextSetter* d = mDescription.Get())
        d->LoadText(4, EventScreenTexts::DescriptionFile(descriptionDay));
    if (m_BingoButton) m_BingoButton->SetActive(kind == EventRules::BingoSheet);
    if (AutoTextSetter* unit = mFishCount.Get()) unit->LoadText(0, EventScreenTexts::UnitFile(kind));
    if (mFishNum) mFishNum->set_text(std::to_string(score));
}

void EventScreenBase::ShowRank(int rank, double packed) {
    const bool english = GameManager::Instance()->CheckLanguage();
    // The remainder below CycleUnit is the score within the cycle. A packed value of exactly three
    // units leaves 0 and hides the rank, while three units plus 5 leaves 5. Testing rank > 0 also
    // rules out values such as -1.
    const bool shown = std::fmod(packed, double(EventRules::CycleUnit)) > 0 && rank > 0;
    if (mRankNum) mRankNum->set_text(EventScreenTexts::RankText(rank, english, shown));
}

void EventScreenBase::OpenBingoCard() {
    EventBingoCardGUI* card = m_BingoGUI.Get();
    if (!card) return;
    // Showing the card draws it; one already up is drawn again.
    if (card->gameObject()->activeSelf())
        card->DrawBingoCard();
    else
        card->gameObject()->SetActive(true);
}

// The button sound is played here because opening the list selects its first tab silently.
void EventScreenBase::OpenRewardList(int kind) {
    if (EventRewardConfirmation* list = m_EventRewardConfirmation.Get())
        list->OpenEventRewardConfirmation(kind);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
