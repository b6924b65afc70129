/*
 * Opens a finished tournament by its slot in the index, shows its name in the player's language
 * and, on request, starts the claim of its reward. Closing cancels that claim before it hides the
 * panel and hands control back to the index.
 */
#include "game/modes/tournaments/PastTournamentPanelGUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/modes/tournaments/TournamentRewardClaim.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

void PastTournamentPanelGUI::openPastTournamentGUI(int index, bool rewardFlag) {
    GameManager* gm = GameManager::Instance();
    gm->GameStatus(GameManager::GameStatusNum::Tournament);
    // The slot becomes an absolute day: slot 0 on server day 25 is day 24. The title needs only
    // the tournament number, but the claim takes the day.
    const int day = TournamentReward::DayOfSlot(NCMBEventManager::EventCourseDay(), index);
    const int n = TournamentReward::TournamentOfDay(day);
    gameObject()->SetActive(true);
    if (eng::SpriteText* title = mTitleText.Get())
        title->set_text(std::string(gm->CheckLanguage() ? Tarn3Define::TournamentNameEn[n]
                                                        : Tarn3Define::TournamentNameJp[n]));
    if (rewardFlag)
        if (TournamentRewardClaim* claim = mClaim.Get()) claim->Claim(day);
}

void PastTournamentPanelGUI::closePastTournamentGUI() {
    if (TournamentRewardClaim* claim = mClaim.Get()) claim->Cancel();
    gameObject()->SetActive(false);
    // The index comes back last, once this panel is hidden.
    if (TournamentPastIndexGUI* index = mTournamentPastIndexGUI.Get()) index->ClosePastRanking();
}

}  // namespace tarn
