/*
 * Shows one item's pack for sale and carries out the purchase. OpenItemPurchaseDialog fills the
 * texts and remembers the item; the buy button then runs OpenItemPurchaseEndDialogGUI, which pays
 * through ShopPurchase and opens the window that fits the result. mCurrentIndex links the two
 * steps, so the dialog must have been opened for an item before the button is pressed.
 */
#include "game/shop/ItemPurchaseDialogGUI.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/language/AutoTextSetter.h"
#include "game/shop/ShopListRules.h"
#include "game/shop/ShopPurchase.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void ItemDialogShow(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void ItemPurchaseDialogGUI::OpenItemPurchaseDialog(int index) {
    // Without a table the dialog still opens, with the values of a default ItemInfo.
    const ItemInfo info = m_ItemInfoTbl ? m_ItemInfoTbl->getItemInfo(index) : ItemInfo{};
    // The same padded number completes the name, description and icon keys, so all three follow
    // the item index.
    const std::string nn = ShopListRules::Padded(index, 2);
    if (AutoTextSetter* t = m_ItemNameText.Get()) t->LoadText(0, "common/item_name_" + nn);
    if (AutoTextSetter* t = m_ItemDescription.Get()) t->LoadText(0, "common/item_description_" + nn);
    if (eng::SpriteText* t = m_PurchaseNum.Get()) t->set_text("×" + std::to_string(info.purchaseNum));
    if (eng::SpriteText* t = m_ItemPrice.Get()) t->set_text(std::to_string(info.price));
    if (eng::Sprite* icon = m_ItemIcon.Get()) icon->SetSprite("item_icon" + nn);
    // The buy button passes no argument; this index is all that tells it which item to buy.
    mCurrentIndex = index;
    gameObject()->SetActive(true);
}

// Despite its name this makes the purchase: BuyItemPack runs here, and the end dialog appears only
// for Bought.
void ItemPurchaseDialogGUI::OpenItemPurchaseEndDialogGUI() {
    // The row is read again at the press rather than kept from the opening, and the same copy
    // supplies both the purchase and the pack size shown afterwards.
    const ItemInfo info = m_ItemInfoTbl ? m_ItemInfoTbl->getItemInfo(mCurrentIndex) : ItemInfo{};
    // Item packs need no shop prices: the item table carries them.
    ShopPurchase purchase(ShopInfoTbl::ShopInfo{});
    switch (purchase.BuyItemPack(mCurrentIndex, info)) {
        case ShopPurchase::Result::Bought: {
            const std::string nn = ShopListRules::Padded(mCurrentIndex, 2);
            if (AutoTextSetter* t = m_ItemPurchaseEndDialogItemName.Get())
                t->LoadText(0, "common/item_name_" + nn);
            if (eng::Sprite* icon = m_ItemPurchaseEndDialogItemIcon.Get()) icon->SetSprite("item_icon" + nn);
            if (eng::SpriteText* t = m_ItemPurchaseEndDialogItemPurchaseNum.Get())
                t->set_text("×" + std::to_string(info.purchaseNum));
            ItemDialogShow(m_ItemPurchaseEndDialogGUI, true);
            SoundManager::Instance()->PlaySE("seButton");
            break;
        }
        case ShopPurchase::Result::CoinShortage:
            ItemDialogShow(m_CoinShortageGUI, true);
            SoundManager::Instance()->PlaySE("seCancel");
            break;
        case ShopPurchase::Result::StockFull:
            ItemDialogShow(m_PurchaseWarningGUI, true);
            SoundManager::Instance()->PlaySE("seCancel");
            break;
        // Any other result opens no window; the cancel sound is the only sign that nothing was
        // bought.
        default:
            SoundManager::Instance()->PlaySE("seCancel");
            break;
    }
    // The buy dialog closes whatever the result, leaving the result window, if there is one, on
    // its own.
    gameObject()->SetActive(false);
}

void ItemPurchaseDialogGUI::CloseItemPurchaseDialogGUI() {
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
