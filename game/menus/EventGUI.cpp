/*
 * Opens the event screen in two stages. openEventGUI asks for the ranks and hides the content,
 * OnEnableGUI fills in the texts and pictures, and Update waits until no request is pending before
 * it shows the content, hides the main menu and writes the rank. The badge for the previous event
 * is decided in OnEnableGUI and again in each Update, so a change to one rule has to fit the
 * other.
 */
#include "game/menus/EventGUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/menus/MenuParts.h"
#include "game/menus/OldEventGUI.h"
#include "game/online/EventRules.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManagerTypes::GameStatusNum;
}  // namespace

void EventGUI::openEventGUI() {
    // Lets Update reveal the content once per opening. Without this flag each frame with no
    // pending request would show it again, even after openRanking or openOldEventGUI has hidden
    // it.
    mIsLoading = true;
    GameManager* gm = GameManager::Instance();
    const int current = gm->CurrentEvent();
    eng::Host::Analytics().LogEvent("EVENT", "Event " + std::to_string(current), "Label", 0);
    // Read so that the event record starts a new cycle's values afresh (a new bingo card, too).
    gm->getEventIndexData(current);
    gm->getEventIndexOldData(gm->CurrentEventOld());
    NCMBEventManager* backend = NCMBEventManager::Instance();
    backend->RecieveMyEventRank();
    backend->RecieveMyOldEventRank();
    MenuParts::SetShown(m_EventGUI, false);
    // Activating the object leads to OnEnable and so to OnEnableGUI. An object that is already
    // active gets no such call, so the screen is filled directly.
    if (gameObject()->activeSelf())
        OnEnableGUI();
    else
        gameObject()->SetActive(true);
}

void EventGUI::OnEnableGUI() {
    GameManager* gm = GameManager::Instance();
    const int k = gm->CurrentEvent();
    const int d = NCMBEventManager::EventCourseDay();
    const int64_t s = EventRules::MainScore(k, gm->getEventIndexData(k));
    FillEvent(k, s, d, EventScreenTexts::Screen::Current);
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (mRemainingTime)
        mRemainingTime->set_text(EventScreenTexts::TimeLeftText(
            backend->RemainTimeHour(), backend->RemainTimeMinute(), d, gm->CheckLanguage()));
    switch (EventRules::EvaluatePreviousEvent(*gm, d)) {
        case EventRules::Badge::Hide:
            ShowBadge(false);
            break;
        case EventRules::Badge::Show:
            ShowBadge(true);
            break;
        case EventRules::Badge::Unchanged:
            break;
    }
    // This is an integer division: for d from 0 to EventHoldingPeriod - 1 it gives 0, meaning
    // there is no earlier event to visit. The badge is switched off last in that case, so this
    // overrides whatever the switch above chose.
    const bool pastWeek = d / Tarn3Define::EventHoldingPeriod != 0;
    MenuParts::SetShown(mOldEventButton, pastWeek);
    if (!pastWeek) ShowBadge(false);
}

void EventGUI::ShowBadge(bool shown) {
    MenuParts::SetShown(mCoinIcon, shown);
}

void EventGUI::Update() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // Index into the position pairs: 0 for Japanese, 1 for English. Only x is replaced; y and z
    // keep their values.
    const size_t lang = gm->CheckLanguage() ? 1 : 0;
    if (eng::SpriteText* caption = mRemaining.Get()) {
        eng::Vector3 p = caption->transform()->localPosition();
        p.x = mRemainingPos[lang];
        caption->transform()->set_localPosition(p);
    }
    if (eng::SpriteText* value = mRemainingTime.Get()) {
        eng::Vector3 p = value->transform()->localPosition();
        p.x = mRemainingPosTime[lang];
        value->transform()->set_localPosition(p);
    }
    const int d = NCMBEventManager::EventCourseDay();
    if (mIsLoading && backend->GetSyncConnectingCount() == 0) {
        mIsLoading = false;
        MenuParts::SetShown(m_EventGUI, true);
        MenuParts::SetShown(m_MainMenuGUI, false);
        gm->GameStatus(Status::Event);
        const int k = gm->CurrentEvent();
        ShowRank(gm->EventMyRank, gm->getEventIndexData(k));
    }
    // Only the last digit of the flag matters here, so 12 acts like 2. Digits 0 and 3 remove the
    // badge, 2 shows it once the first holding period is over, and the others leave it as it is.
    switch (gm->getOldEventRewardFlag(gm->CurrentEventOld()) % 10) {
        case 0:
        case 3:
            ShowBadge(false);
            break;
        case 2:
            if (d / Tarn3Define::EventHoldingPeriod != 0) ShowBadge(true);
            break;
        default:
            break;
    }
    // The flag is cleared before the call, so raising it once leads to one attempt, even if that
    // ends at the error window. Pending requests are waited for because openOldEventGUI tests
    // EventMyOldRank.
    if (gm->IsReReceiveEventDataFlag && backend->GetSyncConnectingCount() == 0) {
        gm->IsReReceiveEventDataFlag = false;
        openOldEventGUI();
    }
}

void EventGUI::closeEventGUI() {
    MenuParts::SetShown(m_MainMenuGUI, true);
    MenuParts::SetShown(m_EventGUI, false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
    // Back on the main menu its once-a-day windows may open again.
    GameManager::Instance()->GameStatus(Status::MainMenu);
}

void EventGUI::openRanking() {
    SoundManager::Instance()->PlaySE("seButton");
    // The board sends its own request and shows itself once it has the rows.
    if (EventRankingGUI* board =
            mEventRankingGUI ? mEventRankingGUI->GetComponent<EventRankingGUI>() : nullptr)
        board->OpenEventRanking();
    MenuParts::SetShown(m_EventGUI, false);
}

// With an old rank of -1 the error window opens and this screen's content stays up. Update calls
// this too, so the button sound can play without a press.
void EventGUI::openOldEventGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    if (GameManager::Instance()->EventMyOldRank == -1) {
        NCMBEventManager::Instance()->OpenErrorWindow(NCMBEventManager::RECEIVE_ERROR_EVENT);
        return;
    }
    MenuParts::SetShown(m_EventGUI, false);
    if (OldEventGUI* old = m_OldEventGUI.Get()) old->openEventGUI();
}

// Uses the event kind that is current at the moment of the press, not one kept from when the
// screen was opened.
void EventGUI::OpenEventRewardConfirmation() {
    OpenRewardList(GameManager::Instance()->CurrentEvent());
}

void EventGUI::OpenBingoGUI() {
    OpenBingoCard();
}

}  // namespace tarn
