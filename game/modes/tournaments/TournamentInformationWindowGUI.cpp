#include "game/modes/tournaments/TournamentInformationWindowGUI.h"

#include "game/core/GameManager.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/online/NCMBEventManager.h"
#include "game/screen/WindowFilter.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TournamentInformationWindowGUI::OpenWindow() {
    gameObject()->SetActive(true);
    if (mParent) mParent->SetActive(true);
    OpenFilter();
}

void TournamentInformationWindowGUI::OpenFilter() {
    WindowFilter::Open(gameObject(), mFilter.Get());
}

void TournamentInformationWindowGUI::UpdateFade(float alpha) {
    WindowFilter::SetAlpha(mFilter.Get(), alpha);
}

void TournamentInformationWindowGUI::Close() {
    if (mFilter) mFilter->SetActive(false);
    if (mParent) mParent->SetActive(false);
    gameObject()->SetActive(false);
}

void TournamentInformationWindowGUI::TouchYesButton() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    const int day = NCMBEventManager::EventCourseDay();
    const int slot = TournamentReward::FirstPendingSlot(*gm, day);
    Close();
    gm->OpenTournamentRewardWindowFlag = false;
    TournamentPastIndexGUI* index = mTournamentPastIndexGUI.Get();
    // The reward keeps waiting until the payment itself marks it paid: a failed count or a player
    // who leaves before the place arrives can claim it again from the index.
    if (slot >= 0) {
        if (index) {
            index->mSaveIndex = TournamentReward::TournamentOfDay(TournamentReward::DayOfSlot(day, slot));
            index->mSaveFlagIndex = slot;
            if (index->openPastTournament) index->openPastTournament(slot, true);
        }
    } else if (index && index->openPastTournament) {
        index->openPastTournament(0, false);
    }
}

void TournamentInformationWindowGUI::TouchNoButton() {
    Close();
    // The tournament's notice stays the one of the day: only the event's may come up now.
    if (GameManager::Instance()->CheckEventReward() && openEventNotice) openEventNotice();
}

}  // namespace tarn
