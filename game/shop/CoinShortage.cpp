/*
 * Closing ends the outing's hold, hides the window and plays the button sound; no coins change
 * here.
 */
#include "game/shop/CoinShortage.h"

#include "engine/core/GameObject.h"
#include "game/shop/ItemUse.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void CoinShortage::closeCoinShortageWindow() {
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
