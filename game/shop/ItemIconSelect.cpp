/*
 * Turns a tap on an item's icon into one window or just a sound. ItemUse::IconTap picks the route
 * from the item's state and stock, and PressItemIcon carries it out. The outing is held before the
 * route's window opens on the tapped item.
 */
#include "game/shop/ItemIconSelect.h"

#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/shop/AppealBoosterGUI.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemUse.h"
#include "game/shop/ItemWindowParts.h"
#include "game/shop/PurchaseWindowGUI.h"
#include "game/shop/UseItemConfirmationWindow.h"
#include "game/shop/UseItemWindowGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ItemIconSelect::PressItemIcon() {
    // The touch that closed a small window can reach this icon in the same frame; without this
    // test it would open another window at once.
    if (ItemUse::ReleasedThisFrame()) return;
    const int n = m_IconIndex;
    ItemManager* items = ItemManager::Instance();
    const int stock = GameManager::Instance()->PlayerData().getItemPossessionNum(n);
    const ItemUse::Route route =
        ItemUse::IconTap(n, ItemWindowParts::InTournament(), items->FlagCheckNum(n), stock);
    if (route == ItemUse::Route::Nothing) return;
    if (route == ItemUse::Route::Cancel) {
        SoundManager::Instance()->PlaySE("seCancel");
        return;
    }
    ItemUse::HoldOuting(true);
    switch (route) {
        case ItemUse::Route::Confirmation:
            // Items 0 and 5 keep their aimed kind in separate fields, and only these two reach
            // this route.
            if (UseItemConfirmationWindow* w = m_UseConfirmationGUI.Get())
                w->OpneUseItemWindow(n, n == ItemUse::AppealUpItem ? items->AppealBoosterTargetIndex
                                                                   : items->BigFishSearcherTargetIndex);
            break;
        case ItemUse::Route::Purchase:
            if (PurchaseWindowGUI* w = m_PurchaseGUI.Get()) w->OpenPurchaseWindow(n);
            break;
        case ItemUse::Route::Booster:
            if (AppealBoosterGUI* w = m_AppealBoosterGUI.Get()) {
                w->ItemID(n);
                w->OpneAppealBoosterGUI();
            }
            break;
        // Only UseDialog is left here: Nothing and Cancel returned above, before the outing was
        // held.
        default:
            if (UseItemWindowGUI* w = m_UseItemGUI.Get()) w->OpneUseItemWindow(n);
            break;
    }
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
