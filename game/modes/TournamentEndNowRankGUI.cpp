/*
 * Steps through a closing sequence polled from Update: wait for the sent entry, ask for the
 * player's place, wait for the answer, then fill the window. Two flags and the backend's count of
 * open sync requests hold the progress, so a step moves on only when nothing is being waited for.
 * OpenFilter darkens the screen and arms the fill, Fill writes the texts or closes everything when
 * the panel may not be shown, and the OK button is kept in step with the message a caller has set.
 */
#include "game/modes/TournamentEndNowRankGUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "game/modes/tournaments/TournamentEndRank.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

void TournamentEndNowRankGUI::OpenFilter() {
    ++mOpenCount;
    if (eng::GameObject* filter = m_Filter.Get()) filter->SetActive(true);
    // The filter's fade is a tween of no length: the alpha is there at once, paused or not.
    UpdateFade(Tarn3Define::FilterAlphaRate);
    // Arms one fill: Update clears the flag before it calls Fill, so each opening fills the texts
    // afresh, and mFilled stays false until then.
    mIsOpenFishLog = true;
    mFilled = false;
}

void TournamentEndNowRankGUI::UpdateFade(float alpha) {
    eng::GameObject* filter = m_Filter.Get();
    eng::Sprite* sprite = filter ? filter->GetComponent<eng::Sprite>() : nullptr;
    if (!sprite) return;
    // Only the alpha changes; the colour set in the scene is kept.
    eng::Color c = sprite->color();
    c.a = alpha;
    sprite->set_color(c);
}

void TournamentEndNowRankGUI::CloseTournamentNowRank() {
    if (eng::GameObject* filter = m_Filter.Get()) filter->SetActive(false);
    if (eng::GameObject* window = mParent.Get()) window->SetActive(false);
}

void TournamentEndNowRankGUI::ReturnMenu() {
    GameManager::Instance()->LoadGameToTitle();
    CloseTournamentNowRank();
    // The catch list lies outside the window, so CloseTournamentNowRank leaves it alone; leaving
    // the outing must hide it too.
    if (eng::GameObject* log = m_LogObject.Get()) log->SetActive(false);
}

void TournamentEndNowRankGUI::Update() {
    // Checked every frame because OkButtonMessage is a public field that a caller may set before
    // or after the window opens.
    BindOkButton();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // The count is read afresh at each step: a request sent in the first step is waited for.
    if (SendTournamentDataFlag && backend->GetSyncConnectingCount() == 0) {
        // Cleared before the request goes out, so one sent entry leads to one question for the
        // place.
        SendTournamentDataFlag = false;
        mGetPlayerRankFlag = true;
        backend->GetTournamentRankingDataOwnRank(TournamentEndRank::PlayedDay(*GameManager::Instance()), 1);
    }
    // While the request is open the count is above zero and the flag stays up, which holds the
    // fill back until a later frame.
    if (mGetPlayerRankFlag && backend->GetSyncConnectingCount() == 0) mGetPlayerRankFlag = false;
    if (mIsOpenFishLog && !mGetPlayerRankFlag && backend->GetSyncConnectingCount() == 0) {
        mIsOpenFishLog = false;
        Fill();
    }
}

void TournamentEndNowRankGUI::Fill() {
    GameManager* gm = GameManager::Instance();
    const bool jp = LanguageManager::Instance().IsJapanese();
    const int t = TournamentEndRank::PlayedDay(*gm);
    const int n = gm->GetTournamentNum;
    const int cycle = TournamentCalendar::Cycle(t);
    const int64_t saved = gm->getTournamentRankingScore(t);
    // The saved score belongs to the cycle in which the player last took part; in another cycle it
    // must not compete with this outing.
    const bool sameCycle = gm->PlayerData().getTournamentParticipationIndex(n) == cycle;
    const auto row = gm->GetTournamentData();
    TournamentEndRank::Outing outing;
    if (PlayerManager* pm = PlayerManager::Find()) outing = TournamentEndRank::ReadOuting(*pm, row.target);
    const TournamentEndRank::Record record =
        TournamentEndRank::CountedRecord(row.condition, saved, sameCycle, outing, jp);
    if (eng::SpriteText* rank = mRank.Get())
        rank->set_text(TournamentEndRank::PlaceText(gm->TournamentPlayerRank, jp));
    if (eng::SpriteText* result = mResult.Get()) result->set_text(record.value);
    if (AutoTextSetter* label = mResultText.Get()) {
        label->setTextFileName(record.label, 0);
        label->LoadText(0, record.label);
    }
    const bool open = TournamentEndRank::PanelShown(n, NCMBEventManager::EventCourseDay());
    if (eng::GameObject* window = mParent.Get()) window->SetActive(open);
    // A closed tournament shows no window; without it the filter would only stand in the way of
    // the catch list (and of the window that says the tournament has ended).
    if (!open) {
        eng::Log::Info("TournamentEndNowRankGUI: tournament " + std::to_string(n) +
                       " has closed; no place is shown");
        if (eng::GameObject* filter = m_Filter.Get()) filter->SetActive(false);
        // From the weigh-in question nothing else is left on screen: leave as its OK would.
        if (OkButtonMessage == ReturnMenuMessage && !NCMBEventManager::Instance()->ErrorLogCheckActive())
            ReturnMenu();
    }
    // Set for a closed tournament as well: it says that Fill has run, not that a window is
    // visible.
    mFilled = true;
}

void TournamentEndNowRankGUI::BindOkButton() {
    eng::GameObject* ok = m_OKButton.Get();
    auto* button = ok ? ok->GetComponent<eng::SpriteButton>() : nullptr;
    if (!button) return;
    // Both branches yield a temporary string, and the const reference keeps it alive until the
    // function ends.
    const std::string& message = OkButtonMessage.empty() ? std::string("CloseFilter") : OkButtonMessage;
    // A button that already carries the wanted message is left untouched, so the per-frame call
    // costs only a comparison.
    if (button->messageName() != message) {
        button->set_targetObject(gameObject());
        button->set_messageName(message);
    }
}

}  // namespace tarn
