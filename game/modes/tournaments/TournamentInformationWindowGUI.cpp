#include "game/modes/tournaments/TournamentInformationWindowGUI.h"

#include "game/core/GameManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TournamentInformationWindowGUI::OpenWindow() {
    gameObject()->SetActive(true);
    if (mFilter) mFilter->SetActive(true);
}

void TournamentInformationWindowGUI::TouchYes() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager::Instance()->OpenTournamentRewardWindowFlag = false;
    if (mFilter) mFilter->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace tarn
