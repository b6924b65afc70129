/*
 * Fills and runs the buy dialog for one piece of goods. The list behind m_PurchaseGUI supplies the
 * kind of goods and calls OpenDialog with a row index, which stays in mCurrentIndex until the buy
 * button uses it. A purchase goes through ShopPurchase, and its result decides which window
 * follows; the list is then told to drop its try and redraw. Both ways out hide this dialog's own
 * object, while the purchase-done window is a separate object closed later through CloseEndDialog.
 */
#include "game/shop/DressPurchaseDialogGUI.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/shop/DressPurchaseGUI.h"
#include "game/shop/ShopListRules.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
std::string Two(int i) {
    return ShopListRules::Padded(i, 2);
}
std::string Three(int i) {
    return ShopListRules::Padded(i, 3);
}
}  // namespace

std::string DressPurchaseDialogGUI::NameText(ShopPurchase::Goods goods, int i) {
    switch (goods) {
        case ShopPurchase::Goods::Boat:
            return "shop/boat_name_" + Two(i);
        case ShopPurchase::Goods::Face:
            return "shop/face_icon_" + Two(i);
        case ShopPurchase::Goods::Clothes:
            return "shop/clothes_" + Two(i);
    }
    return {};
}

std::string DressPurchaseDialogGUI::DescriptionText(ShopPurchase::Goods goods, int i) {
    switch (goods) {
        case ShopPurchase::Goods::Boat:
            // Boats have no description text. OpenDialog takes the empty name as the sign to hide
            // the description object instead of loading a text.
            return {};
        case ShopPurchase::Goods::Face:
            return "shop/face_description_" + Two(i);
        case ShopPurchase::Goods::Clothes:
            return "shop/clothes_description_" + Two(i);
    }
    return {};
}

std::string DressPurchaseDialogGUI::IconSprite(ShopPurchase::Goods goods, int i) {
    switch (goods) {
        case ShopPurchase::Goods::Boat:
            return "boat_icon" + Two(i);
        case ShopPurchase::Goods::Face:
            return "icon_l_character" + Three(i);
        case ShopPurchase::Goods::Clothes:
            return "icon_l_character_shop_body" + Three(i);
    }
    return {};
}

// The kind is read from the list at each call and not stored here, so dialog and list can't
// disagree. With no list linked it falls back to Face.
ShopPurchase::Goods DressPurchaseDialogGUI::Goods() const {
    const DressPurchaseGUI* list = m_PurchaseGUI.Get();
    return list ? list->Goods() : ShopPurchase::Goods::Face;
}

// Shows goods number index of the list's kind. Each linked part is optional and skipped when its
// reference is empty, and the price shown is display only: the buy passes the goods and index to
// ShopPurchase again.
void DressPurchaseDialogGUI::OpenDialog(int index) {
    const ShopPurchase::Goods goods = Goods();
    mCurrentIndex = index;
    if (AutoTextSetter* name = m_Name.Get()) name->LoadText(0, NameText(goods, index));
    if (AutoTextSetter* text = m_Description.Get()) {
        const std::string file = DescriptionText(goods, index);
        text->gameObject()->SetActive(!file.empty());
        if (!file.empty()) text->LoadText(0, file);
    }
    if (eng::Sprite* icon = m_Icon.Get()) icon->SetSprite(IconSprite(goods, index));
    // Without a table the prices come from a default-constructed ShopInfo.
    const ShopPurchase prices(m_ShopInfoTbl ? m_ShopInfoTbl->getShopInfo() : ShopInfoTbl::ShopInfo{});
    if (eng::SpriteText* price = m_Price.Get()) price->set_text(std::to_string(prices.Price(goods, index)));
    if (goods == ShopPurchase::Goods::Boat) {
        // Only the main bars are stretched here, along x; LateUpdate derives the right end pieces
        // from the result.
        const ShopPurchase::BoatBars bars = prices.BoatBarScales(index);
        for (const auto& [bar, length] :
             {std::pair{m_SpeedBarMain, bars.speed}, std::pair{m_AccelBarMain, bars.accel},
              std::pair{m_SteeringBarMain, bars.steering}})
            if (eng::Transform* t = bar.Get()) t->set_localScale({length, 1, 1});
    }
    // Shown last, once the texts, picture and bars belong to the new index.
    gameObject()->SetActive(true);
}

void DressPurchaseDialogGUI::PurchaseButtonPressed() {
    const ShopPurchase::Goods goods = Goods();
    ShopPurchase purchase(m_ShopInfoTbl ? m_ShopInfoTbl->getShopInfo() : ShopInfoTbl::ShopInfo{});
    const ShopPurchase::Result result = purchase.Buy(goods, mCurrentIndex);
    DressPurchaseGUI* list = m_PurchaseGUI.Get();
    if (result == ShopPurchase::Result::Bought) {
        if (list) {
            // The try is cleared before the redraw because PurchaseGUIUpdate reads the tried index
            // to choose between try and purchase buttons.
            list->ClearTried();
            list->PurchaseGUIUpdate();
        }
        if (AutoTextSetter* name = m_NameEndDialog.Get()) name->LoadText(0, NameText(goods, mCurrentIndex));
        if (eng::Sprite* icon = m_IconEndDialog.Get()) icon->SetSprite(IconSprite(goods, mCurrentIndex));
        if (eng::GameObject* done = m_PurchaseEndDialog.Get()) done->SetActive(true);
        // The bought boat is the one test-driven: its paint stays.
        if (goods != ShopPurchase::Goods::Boat)
            if (PlayerManager* players = PlayerManager::Find()) players->ChangeDressTexture(false);
        SoundManager::Instance()->PlaySE("seButton");
    } else {
        // Too few coins, or a save that could not be made: nothing was bought.
        if (result == ShopPurchase::Result::CoinShortage)
            if (eng::GameObject* shortage = m_CoinShortageGUI.Get()) shortage->SetActive(true);
        SoundManager::Instance()->PlaySE("seCancel");
    }
    // Closes whatever the result was, so after a shortage the player has to press the row's
    // purchase button again to return here.
    gameObject()->SetActive(false);
}

void DressPurchaseDialogGUI::CloseDialog() {
    if (DressPurchaseGUI* list = m_PurchaseGUI.Get()) {
        // A boat keeps its test-drive paint; a face or clothes goes back to what is worn.
        if (list->Goods() != ShopPurchase::Goods::Boat) {
            // With the try cleared, the redrawn row goes from its purchase button back to its try
            // button, and WearEquipped then undoes the look. For a boat all three are skipped, so
            // its row keeps the purchase button.
            list->ClearTried();
            list->PurchaseGUIUpdate();
            list->WearEquipped();
        }
    }
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlaySE("seCancel");
}

// Recomputes each end piece from its bar's current x scale every frame, so it follows the bar
// whoever changes its length. A pair with either reference empty is left alone.
void DressPurchaseDialogGUI::LateUpdate() {
    for (const auto& [bar, end] :
         {std::pair{m_SpeedBarMain, m_SpeedBarRight}, std::pair{m_AccelBarMain, m_AccelBarRight},
          std::pair{m_SteeringBarMain, m_SteeringBarRight}})
        if (eng::Transform* b = bar.Get())
            if (eng::Transform* e = end.Get())
                e->set_localScale({ShopListRules::EndPieceScale(b->localScale().x), 1, 1});
}

void DressPurchaseDialogGUI::CloseEndDialog() {
    if (eng::GameObject* done = m_PurchaseEndDialog.Get()) done->SetActive(false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
