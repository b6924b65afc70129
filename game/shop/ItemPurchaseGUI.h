// The item list of the shop and the setup screen: per item its pack price, pack size and the
// player's stock, redrawn every frame so a purchase shows at once; a row opens the item buy dialog.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/shop/ShopListGUI.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class ItemPurchaseDialogGUI;

class ItemPurchaseGUI : public ShopListGUI {
  public:
    static constexpr int ItemNum = 10;

    eng::Ref<ItemInfoTbl> m_ItemInfoTbl;
    std::array<eng::Ref<eng::SpriteText>, ItemNum> m_CoinNumText, m_PurchaseNumText, m_PossessionNumText;
    eng::Ref<eng::GameObject> m_ItemPurchaseEndDialogGUI;
    eng::Ref<ItemPurchaseDialogGUI> m_ItemPurchaseDialog;

    void ItemPurchaseGUIUpdate();
    void CloseItemPurchaseEndDialog();
    void RowPressed(int index, RowAction action) override;

    TARN_METHODS(ItemPurchaseGUI, CloseItemPurchaseEndDialog);

  protected:
    void Redraw() override { ItemPurchaseGUIUpdate(); }
    bool RedrawEveryFrame() const override { return true; }
};

}  // namespace tarn
