/*
 * Fills the item list with prices, pack sizes and stock, and passes a pressed row on to the buy
 * dialog. The redraw hook leads to ItemPurchaseGUIUpdate, which reads the table and the player's
 * data anew each time and keeps no copy. Buying itself happens in ItemPurchaseDialogGUI.
 */
#include "game/shop/ItemPurchaseGUI.h"

#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/shop/ItemPurchaseDialogGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ItemPurchaseGUI::ItemPurchaseGUIUpdate() {
    const SaveData::PlayerData& player = GameManager::Instance()->PlayerData();
    for (int n = 0; n < ItemNum; ++n) {
        const ItemInfo info = m_ItemInfoTbl ? m_ItemInfoTbl->getItemInfo(n) : ItemInfo{};
        const size_t k = size_t(n);
        if (eng::SpriteText* t = m_CoinNumText[k].Get()) t->set_text(std::to_string(info.price));
        if (eng::SpriteText* t = m_PurchaseNumText[k].Get())
            t->set_text("×" + std::to_string(info.purchaseNum));
        // The stock comes from the player's data and not the table, so it is right even when the
        // table is absent.
        if (eng::SpriteText* t = m_PossessionNumText[k].Get())
            t->set_text(std::to_string(player.getItemPossessionNum(n)));
    }
}

void ItemPurchaseGUI::RowPressed(int index, RowAction) {
    // An index outside 0 to 9 is dropped before the sound, so it has no effect at all.
    if (index < 0 || index >= ItemNum) return;
    SoundManager::Instance()->PlaySE("seButton");
    if (ItemPurchaseDialogGUI* dialog = m_ItemPurchaseDialog.Get()) dialog->OpenItemPurchaseDialog(index);
}

void ItemPurchaseGUI::CloseItemPurchaseEndDialog() {
    if (eng::GameObject* done = m_ItemPurchaseEndDialogGUI.Get()) done->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
