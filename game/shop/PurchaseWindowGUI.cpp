/*
 * Shows one item's pack and price and, on a purchase, passes the item on to the window that uses
 * it. OpenPurchaseWindow stores the item index, and the later button press works from that index.
 * Each way out must either release the held outing or open a window that will do so on its close.
 */
#include "game/shop/PurchaseWindowGUI.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/shop/AppealBoosterGUI.h"
#include "game/shop/ItemUse.h"
#include "game/shop/ItemWindowParts.h"
#include "game/shop/UseItemWindowGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

// Without a table this is a default row, not an error.
ItemInfo PurchaseWindowGUI::Row() const {
    const ItemInfoTbl* table = m_ItemInfoTbl.Get();
    return table ? table->getItemInfo(mCurrentItemIndex) : ItemInfo{};
}

void PurchaseWindowGUI::OnEnable() {
    ItemWindowParts::Picture(m_PurchaseButton, ItemWindowParts::LanguageSprite("button_buy"));
    ItemWindowParts::Picture(m_CancelButton, ItemWindowParts::LanguageSprite("button_cancel"));
}

// Refreshes the coins while the window is open, so a change of money shows without reopening it.
void PurchaseWindowGUI::Update() {
    ItemWindowParts::Text(m_CoinNum, std::to_string(GameManager::Instance()->PlayerMoney()));
}

void PurchaseWindowGUI::OpenPurchaseWindow(int itemIndex) {
    // Must come before Row(), which looks the item up by this index.
    mCurrentItemIndex = itemIndex;
    gameObject()->SetActive(true);
    GameManager* gm = GameManager::Instance();
    const ItemInfo row = Row();
    ItemWindowParts::Picture(m_ItemIcon, ItemWindowParts::ItemIcon(itemIndex));
    ItemWindowParts::TextFile(m_ItemName, ItemUse::NameFile(itemIndex));
    ItemWindowParts::TextFile(m_ItemDescription, ItemUse::DescriptionFile(itemIndex, gm->GameStatus()));
    ItemWindowParts::Text(m_CoinNum, std::to_string(gm->PlayerMoney()));
    ItemWindowParts::Text(m_ItemPrice, std::to_string(row.price));
    ItemWindowParts::Text(m_PurchaseNum, ItemWindowParts::Count(row.purchaseNum));
}

// The window hides itself first, whatever the result, so it doesn't stay beneath the one that
// follows.
void PurchaseWindowGUI::PressPurchaseButton() {
    gameObject()->SetActive(false);
    switch (ItemUse::Buy(mCurrentItemIndex, Row())) {
        case ItemUse::Purchase::CoinShortage:
            // The shortage window's close lets the rivals and the clock run.
            ItemWindowParts::Show(m_CoinShortageGUI, true);
            SoundManager::Instance()->PlaySE("seCancel");
            return;
        case ItemUse::Purchase::Refused:
            // No window follows a refusal, so the outing is released here.
            ItemUse::HoldOuting(false);
            SoundManager::Instance()->PlaySE("seCancel");
            return;
        case ItemUse::Purchase::Bought:
            break;
    }
    // The use goes on at once; the outing stays held until that window closes.
    AppealBoosterGUI* booster = m_AppealBoosterGUI.Get();
    UseItemWindowGUI* use = m_UseItemWindowGUI.Get();
    // Booster items go to the kind choice, the others to the use dialog. The booster window gets
    // its item before it opens.
    if (ItemUse::IsBoosterItem(mCurrentItemIndex) && booster) {
        booster->ItemID(mCurrentItemIndex);
        booster->OpneAppealBoosterGUI();
    } else if (!ItemUse::IsBoosterItem(mCurrentItemIndex) && use) {
        use->OpneUseItemWindow(mCurrentItemIndex);
    } else {
        // Without the next window nothing would ever let the outing run again.
        ItemUse::HoldOuting(false);
    }
    SoundManager::Instance()->PlaySE("seButton");
}

// Cancelling buys nothing and lets the outing run again.
void PurchaseWindowGUI::ClosePurchaseWindow() {
    ItemUse::HoldOuting(false);
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
