// Buying a pack of an item with coins inside the outing, offered when the stock is empty. A buy
// goes straight on to the item's use or kind choice; too few coins open the coin-shortage window
// and buy nothing. The rivals and the clock stay stopped until the window that follows closes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/language/AutoTextSetter.h"

namespace tarn {

class AppealBoosterGUI;
class UseItemWindowGUI;

class PurchaseWindowGUI : public eng::Behaviour {
  public:
    eng::Ref<AutoTextSetter> m_ItemName, m_ItemDescription;
    eng::Ref<eng::SpriteText> m_CoinNum, m_ItemPrice, m_PurchaseNum;
    eng::Ref<eng::Sprite> m_ItemIcon, m_PurchaseButton, m_CancelButton;
    eng::Ref<ItemInfoTbl> m_ItemInfoTbl;
    eng::Ref<UseItemWindowGUI> m_UseItemWindowGUI;
    eng::Ref<AppealBoosterGUI> m_AppealBoosterGUI;
    eng::Ref<eng::GameObject> m_CoinShortageGUI;

    void OnEnable() override;
    void Update() override;
    void OpenPurchaseWindow(int itemIndex);
    void PressPurchaseButton();
    void ClosePurchaseWindow();
    int CurrentItemIndex() const { return mCurrentItemIndex; }

    TARN_METHODS(PurchaseWindowGUI, PressPurchaseButton, ClosePurchaseWindow);

  private:
    ItemInfo Row() const;
    int mCurrentItemIndex = 0;
};

}  // namespace tarn
