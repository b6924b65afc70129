/*
 * Fills and shows the window for one item, then hides it from either button, the two differing
 * only in their sound.
 */
#include "game/shop/UseItemConfirmationWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/shop/ItemUse.h"
#include "game/shop/ItemWindowParts.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void UseItemConfirmationWindow::OpneUseItemWindow(int itemIndex, int fishIndex) {
    gameObject()->SetActive(true);
    // A kind outside the fish kinds (the booster's -255 once it ran out) keeps the item's icon.
    const bool kind = fishIndex >= 0 && fishIndex < ItemUse::AimKindNum;
    ItemWindowParts::Picture(
        m_ItemIcon, kind ? ItemWindowParts::FishIcon(fishIndex) : ItemWindowParts::ItemIcon(itemIndex));
    if (kind) ItemWindowParts::TextFile(m_ItemName, ItemUse::FishNameFile(fishIndex));
    // The text depends on the game status as well as the item, so it is chosen anew at each
    // opening.
    ItemWindowParts::TextFile(m_ItemDescription,
                              ItemUse::DescriptionFile(itemIndex, GameManager::Instance()->GameStatus()));
    mCurrentItemIndex = itemIndex;
}

void UseItemConfirmationWindow::PressUseItemButton() {
    // Opening the window does not set this hold, so whoever opens it must do so if the outing is
    // to stand still.
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

void UseItemConfirmationWindow::CloseItemUseWindow() {
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
