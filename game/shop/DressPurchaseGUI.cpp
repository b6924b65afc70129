/*
 * Draws a list of boats, faces or clothes and carries out the presses on its rows. Row states are
 * worked out afresh from the player record plus one piece of local state, the tried index, so
 * whatever changes either has to call PurchaseGUIUpdate afterwards. Trying changes only what the
 * scene shows, using changes the record and saves it, and purchasing is handed to the dialog,
 * which calls back into the list when it closes.
 */
#include "game/shop/DressPurchaseGUI.h"

#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/BoatManager.h"
#include "game/rivals/NPCManager.h"
#include "game/shop/DressPurchaseDialogGUI.h"
#include "game/shop/ShopGUIManager.h"
#include "game/shop/ShopListRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
void DressShow(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}

// The result is compared with row numbers, so a boat's BoatType value has to equal its row index,
// just as Use casts the index back to BoatType.
int EquippedOf(ShopPurchase::Goods goods) {
    const SaveData::PlayerData& p = GameManager::Instance()->PlayerData();
    switch (goods) {
        case ShopPurchase::Goods::Boat:
            return int(p.getEquipBoat());
        case ShopPurchase::Goods::Face:
            return p.getEquipFace();
        case ShopPurchase::Goods::Clothes:
            return p.getEquipClothes();
    }
    return 0;
}

bool OwnedOf(ShopPurchase::Goods goods, int i) {
    const SaveData::PlayerData& p = GameManager::Instance()->PlayerData();
    switch (goods) {
        case ShopPurchase::Goods::Boat:
            return p.getBoatPurchased(i);
        case ShopPurchase::Goods::Face:
            return p.getFacePurchased(i);
        case ShopPurchase::Goods::Clothes:
            return p.getClothesPurchased(i);
    }
    return false;
}

// Repaints whichever boats exist in the current scene and leaves the player record alone.
// NPCManager is asked for its instance only once it is known to be alive.
void PaintBoat(int boat) {
    if (BoatManager* boats = BoatManager::Find()) boats->setBoatTextureChange(boat);
    if (NPCManager::IsAlive()) NPCManager::Instance()->setBoatTextureChange(0, boat);
}
}  // namespace

int DressPurchaseGUI::Count() const {
    return ShopPurchase::Count(m_Goods);
}

// Sets every part of a row on or off explicitly, so nothing is left over from its previous state.
// For example, with mTried at 4 and rows 4 and 5 both for sale, row 4 shows the purchase button
// and row 5 the try button.
void DressPurchaseGUI::PurchaseGUIUpdate() {
    const int equipped = EquippedOf(m_Goods);
    ShopPurchase prices(m_ShopInfoTbl ? m_ShopInfoTbl->getShopInfo() : ShopInfoTbl::ShopInfo{});
    // Bounded by both the linked rows and the number of goods: spare row parts are left untouched,
    // and goods without row parts are not drawn.
    for (int i = 0; i < int(m_RowParts.size()) && i < Count(); ++i) {
        const RowParts& row = m_RowParts[size_t(i)];
        const ShopListRules::RowState state = ShopListRules::RowStateOf(i, equipped, OwnedOf(m_Goods, i));
        const bool forSale = state == ShopListRules::RowState::ForSale;
        DressShow(row.inUse, state == ShopListRules::RowState::InUse);
        DressShow(row.useButton, state == ShopListRules::RowState::Owned);
        DressShow(row.tryButton, forSale && i != mTried);
        DressShow(row.purchaseButton, forSale && i == mTried);
        DressShow(row.coinIcon, forSale);
        if (eng::SpriteText* price = row.price.Get()) {
            price->gameObject()->SetActive(forSale);
            price->set_text(std::to_string(prices.Price(m_Goods, i)));
        }
    }
}

// The start position follows the equipped goods, not the tried one, and each kind has its own rule
// for turning that index into an offset.
float DressPurchaseGUI::DefaultOffset() const {
    const int equipped = EquippedOf(m_Goods);
    switch (m_Goods) {
        case ShopPurchase::Goods::Boat:
            return ShopListRules::BoatDefaultOffset(equipped, 540.0f);
        case ShopPurchase::Goods::Face:
            return ShopListRules::FaceDefaultOffset(equipped, 540.0f);
        case ShopPurchase::Goods::Clothes:
            return ShopListRules::ClothesDefaultOffset(equipped, 540.0f);
    }
    return 0.0f;
}

void DressPurchaseGUI::CloseEndDialog() {
    if (DressPurchaseDialogGUI* dialog = m_Dialog.Get()) dialog->CloseEndDialog();
}

// Ends a preview. The boat's number is read from the record at the time of the call, so a new
// choice must be stored before calling this, as Use does.
void DressPurchaseGUI::WearEquipped() const {
    if (m_Goods == ShopPurchase::Goods::Boat) {
        PaintBoat(EquippedOf(m_Goods));
        return;
    }
    if (ShopGUIManager* shop = ShopGUIManager::Find()) shop->ResetTryon();
    if (PlayerManager* players = PlayerManager::Find()) players->ChangeDressTexture(false);
}

// Previews goods without touching the record or saving. One index holds the try, so trying row 5
// after row 4 gives row 4 its try button back.
void DressPurchaseGUI::Try(int index) {
    switch (m_Goods) {
        case ShopPurchase::Goods::Boat:
            PaintBoat(index);
            break;
        case ShopPurchase::Goods::Face:
        case ShopPurchase::Goods::Clothes:
            // The shop manager gets the index first, since ChangeDressTexture is passed only a
            // flag and no goods number.
            if (ShopGUIManager* shop = ShopGUIManager::Find()) {
                if (m_Goods == ShopPurchase::Goods::Face)
                    shop->TryonFace(index);
                else
                    shop->TryonClothes(index);
            }
            if (PlayerManager* players = PlayerManager::Find()) players->ChangeDressTexture(true);
            break;
    }
    mTried = index;
    PurchaseGUIUpdate();
}

// Equips owned goods. The record is written first because both the redraw and WearEquipped read
// it, and the save comes last. Any try is dropped as well: using row 2 while row 6 is tried
// returns row 6 to its try button.
void DressPurchaseGUI::Use(int index) {
    SaveData::PlayerData& p = GameManager::Instance()->PlayerData();
    switch (m_Goods) {
        case ShopPurchase::Goods::Boat:
            p.setEquipBoat(BoatType(index));
            break;
        case ShopPurchase::Goods::Face:
            p.setEquipFace(index);
            break;
        case ShopPurchase::Goods::Clothes:
            p.setEquipClothes(index);
            break;
    }
    mTried = -1;
    PurchaseGUIUpdate();
    WearEquipped();
    GameManager::Instance()->Save();
}

// Entry point for the row buttons. A press that is rejected, by its index, by an unknown action or
// by using goods not owned, returns before the button sound.
void DressPurchaseGUI::RowPressed(int index, RowAction action) {
    if (index < 0 || index >= Count()) return;
    switch (action) {
        case RowAction::Try:
            Try(index);
            break;
        case RowAction::Use:
            if (!OwnedOf(m_Goods, index)) return;
            Use(index);
            break;
        case RowAction::Purchase:
            if (DressPurchaseDialogGUI* dialog = m_Dialog.Get()) dialog->OpenDialog(index);
            break;
        default:
            return;
    }
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
