// The item buy dialog of the shop and the setup screen: the item's name, description, pack and
// price; its buy button pays for one pack through the shop's purchase rule, refusing too few coins
// first and then a stock that would pass 9, each with its own window.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/ItemInfoTbl.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class AutoTextSetter;

class ItemPurchaseDialogGUI : public eng::Behaviour {
  public:
    int mCurrentIndex = 0;
    eng::Ref<ItemInfoTbl> m_ItemInfoTbl;
    eng::Ref<eng::Sprite> m_ItemIcon;
    eng::Ref<AutoTextSetter> m_ItemNameText, m_ItemDescription;
    eng::Ref<eng::SpriteText> m_PurchaseNum, m_ItemPrice;
    eng::Ref<eng::GameObject> m_ItemPurchaseEndDialogGUI;
    eng::Ref<AutoTextSetter> m_ItemPurchaseEndDialogItemName;
    eng::Ref<eng::Sprite> m_ItemPurchaseEndDialogItemIcon;
    eng::Ref<eng::SpriteText> m_ItemPurchaseEndDialogItemPurchaseNum;
    eng::Ref<eng::GameObject> m_CoinShortageGUI, m_PurchaseWarningGUI;

    void OpenItemPurchaseDialog(int index);
    void OpenItemPurchaseEndDialogGUI();
    void CloseItemPurchaseDialogGUI();

    TARN_METHODS(ItemPurchaseDialogGUI, OpenItemPurchaseEndDialogGUI, CloseItemPurchaseDialogGUI);
};

}  // namespace tarn
