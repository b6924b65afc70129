/*
 * Gives the release present as the window opens and shows the window only if something was given.
 * DrawReleaseMemorialFlag is cleared on both ways out.
 */
#include "game/shop/ReleaseMemorialGUI.h"

#include "game/core/GameManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ReleaseMemorialGUI::openReleaseMemorialGUI() {
    GameManager* gm = GameManager::Instance();
    const bool given =
        CoinPresent::GiveReleasePresent(*gm, mParams, NCMBEventManager::Instance()->RemainReleaseTime());
    if (mFilter) mFilter->SetActive(given);
    if (mParent) mParent->SetActive(given);
    // With no window there is no OK press to clear the flag, so it is cleared here.
    if (!given) gm->DrawReleaseMemorialFlag = false;
}

void ReleaseMemorialGUI::closeReleaseMemorialGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    if (mFilter) mFilter->SetActive(false);
    if (mParent) mParent->SetActive(false);
    GameManager::Instance()->DrawReleaseMemorialFlag = false;
}

}  // namespace tarn
