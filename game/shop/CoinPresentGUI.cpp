/*
 * A showing runs from OnEnable, which keeps the picked present in mShown, to
 * CloseCoinPresentWindow, which pays it and empties mShown. CoinPresentFlag on GameManager drops
 * when the window closes, or at once when there is nothing to show.
 */
#include "game/shop/CoinPresentGUI.h"

#include <string>

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

void CoinPresentGUI::OpenFilter() {
    // It blocks the touches behind the window without darkening the screen.
    if (mFilter) mFilter->SetActive(true);
}

void CoinPresentGUI::closeFilter() {
    if (mFilter) mFilter->SetActive(false);
}

void CoinPresentGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    mShown = CoinPresent::Open(*gm, mParams, NCMBEventManager::Instance()->RemainReleaseTime());
    if (!mShown) {
        gm->CoinPresentFlag = false;
        // The window hides itself while being enabled; the filter is not up yet, so it needs no
        // closing.
        gameObject()->SetActive(false);
        return;
    }
    OpenFilter();
    if (mCoinText) mCoinText->set_text(std::to_string(mShown->code.coins) + "coin");
    if (mDescription && !mShown->descriptionFile.empty())
        mDescription->set_text(
            AutoTextSetter::GetLocalizationText(mShown->descriptionFile, 0, 0, false, false).value_or(""));
}

void CoinPresentGUI::CloseCoinPresentWindow() {
    closeFilter();
    GameManager* gm = GameManager::Instance();
    // mShown is emptied right after paying, so a second press pays nothing.
    if (mShown) CoinPresent::Close(*gm, *mShown);
    mShown.reset();
    gameObject()->SetActive(false);
    gm->CoinPresentFlag = false;
}

}  // namespace tarn
