// The boat, face and clothes lists: a row per goods shows it in use, owned (a use button) or for
// sale (a try button, and once tried a purchase button with its price). A face or clothes is tried
// on the angler; a boat is test-driven by repainting the scene's boat (and rival 0's on the setup
// screen). The three lists differ only in their goods, their try and their default start.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/shop/ShopListGUI.h"
#include "game/shop/ShopPurchase.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class DressPurchaseDialogGUI;

class DressPurchaseGUI : public ShopListGUI {
  public:
    struct RowParts {
        eng::Ref<eng::GameObject> inUse, tryButton, useButton, purchaseButton, coinIcon;
        eng::Ref<eng::SpriteText> price;
    };

    explicit DressPurchaseGUI(ShopPurchase::Goods goods) : m_Goods(goods) {}

    eng::Ref<ShopInfoTbl> m_ShopInfoTbl;
    std::vector<RowParts> m_RowParts;  // by goods number
    eng::Ref<DressPurchaseDialogGUI> m_Dialog;

    ShopPurchase::Goods Goods() const { return m_Goods; }
    int Count() const;
    int TriedIndex() const { return mTried; }

    void RowPressed(int index, RowAction action) override;
    // Redraws the rows from the player record; the tried row shows its purchase button.
    void PurchaseGUIUpdate();
    // After a buy or a cancel: nothing tried any more.
    void ClearTried() { mTried = -1; }
    // Wears the equipped goods again (the angler for faces and clothes, the boat's paint for boats).
    void WearEquipped() const;
    // The "purchased" window's OK. The list answers it: the buy dialog that owns the window has
    // closed by then, and a closed object takes no message.
    void CloseEndDialog();

    TARN_METHODS(DressPurchaseGUI, CloseEndDialog);

  protected:
    void Redraw() override { PurchaseGUIUpdate(); }
    float DefaultOffset() const override;

  private:
    void Try(int index);
    void Use(int index);
    ShopPurchase::Goods m_Goods;
    int mTried = -1;
};

class BoatPurchaseGUI : public DressPurchaseGUI {
  public:
    BoatPurchaseGUI() : DressPurchaseGUI(ShopPurchase::Goods::Boat) {}
};
class FacePurchaseGUI : public DressPurchaseGUI {
  public:
    FacePurchaseGUI() : DressPurchaseGUI(ShopPurchase::Goods::Face) {}
};
class ClothesPurchaseGUI : public DressPurchaseGUI {
  public:
    ClothesPurchaseGUI() : DressPurchaseGUI(ShopPurchase::Goods::Clothes) {}
};

}  // namespace tarn
