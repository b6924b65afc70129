/*
 * Shows the previous event in two steps. Open hides the content, chooses what the back button
 * calls and has the event's data filled in; Update then waits for the event manager's requests to
 * finish before it shows the content, the rank and any reward. mIsLoading links the two steps and
 * makes the second run once per opening.
 */
#include "game/menus/OldEventGUI.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteButton.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/menus/EventRewardWindowGUI.h"
#include "game/menus/MenuParts.h"
#include "game/online/EventRules.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManagerTypes::GameStatusNum;
}  // namespace

// The method name is sent to this object by the back button, so it must be one of those listed in
// TARN_METHODS.
void OldEventGUI::Open(const char* backMethod) {
    mIsLoading = true;
    if (eng::SpriteButton* back = mBackButton.Get())
        back->SetTarget(eng::SpriteButton::Event::Pressed, gameObject(), backMethod);
    MenuParts::SetShown(m_OldGUI, false);
    // Activating an object that is already active does not call OnEnable again, so in that case
    // the fill is called directly.
    if (gameObject()->activeSelf())
        OnEnableGUI();
    else
        gameObject()->SetActive(true);
}

void OldEventGUI::openEventGUI() {
    Open("closeOldEventGUI");
}

void OldEventGUI::openEventRewardWindow() {
    Open("returnMainMenu");
}

// Fills in what is known locally: the score is computed from the saved event data. The final rank
// has to wait for Update.
void OldEventGUI::OnEnableGUI() {
    GameManager* gm = GameManager::Instance();
    const int p = gm->CurrentEventOld();
    const int oldDay = SaveData::EventData::OldDay(NCMBEventManager::EventCourseDay());
    const int64_t s = EventRules::MainScore(p, gm->getEventIndexData(p));
    FillEvent(p, s, oldDay, EventScreenTexts::Screen::Previous);
}

void OldEventGUI::Update() {
    // A count other than zero means a request is still running; the screen stays in its loading
    // state and looks again next frame.
    if (!mIsLoading || NCMBEventManager::Instance()->GetSyncConnectingCount() != 0) return;
    mIsLoading = false;
    MenuParts::SetShown(m_OldGUI, true);
    GameManager* gm = GameManager::Instance();
    const int p = gm->CurrentEventOld();
    // The payment result is optional: when nothing is due it is empty and no reward window opens.
    ShowRank(gm->EventMyOldRank, gm->getEventIndexOldData(p));
    // Paid only now, with the previous rank as it answered, never with one still being fetched.
    if (auto pay = EventRules::PayPreviousEvent(*gm, NCMBEventManager::EventCourseDay())) {
        if (EventRewardWindowGUI* window = mEventRewardWindowGUI.Get())
            window->openRewardWindow(pay->rank, int(pay->score), pay->kind, pay->rankReward, pay->oneReward,
                                     pay->oneRewardCount);
    }
}

// Back to the current event's content; the game status is left alone, unlike in returnMainMenu,
// which sets it to MainMenu.
void OldEventGUI::closeOldEventGUI() {
    MenuParts::SetShown(m_OldGUI, false);
    MenuParts::SetShown(m_NowEventGUI, true);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

void OldEventGUI::returnMainMenu() {
    MenuParts::SetShown(m_MainMenuGUI, true);
    MenuParts::SetShown(m_OldGUI, false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
    GameManager::Instance()->GameStatus(Status::MainMenu);
}

void OldEventGUI::openRanking() {
    // The board sends its own request and shows itself once it has the rows.
    if (EventRankingGUI* board =
            mEventRankingGUI ? mEventRankingGUI->GetComponent<EventRankingGUI>() : nullptr)
        board->OpenOldEventRanking();
    MenuParts::SetShown(m_OldGUI, false);
    SoundManager::Instance()->PlaySE("seButton");
}

void OldEventGUI::OpenEventRewardConfirmation() {
    OpenRewardList(GameManager::Instance()->CurrentEventOld());
}

void OldEventGUI::OpenBingoGUI() {
    OpenBingoCard();
}

}  // namespace tarn
