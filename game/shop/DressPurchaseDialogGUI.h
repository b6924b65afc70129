// The buy dialog of the boat, face and clothes lists, with its purchase-done window: it names the
// goods, shows its picture and price, and its buy button pays through the shop's purchase rule
// (too few coins open the hosting screen's coin-shortage window and change nothing).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/shop/ShopPurchase.h"

namespace eng {
class Sprite;
class SpriteText;
class Transform;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class DressPurchaseGUI;

class DressPurchaseDialogGUI : public eng::Behaviour {
  public:
    eng::Ref<ShopInfoTbl> m_ShopInfoTbl;
    eng::Ref<AutoTextSetter> m_Name, m_Description;
    eng::Ref<eng::Sprite> m_Icon;
    eng::Ref<eng::SpriteText> m_Price;
    eng::Ref<eng::GameObject> m_CoinShortageGUI;
    eng::Ref<DressPurchaseGUI> m_PurchaseGUI;
    eng::Ref<eng::GameObject> m_PurchaseEndDialog;
    eng::Ref<AutoTextSetter> m_NameEndDialog;
    eng::Ref<eng::Sprite> m_IconEndDialog;
    // The boat dialog's speed, acceleration and steering bars; each bar's right end piece keeps its
    // drawn size while the bar stretches.
    eng::Ref<eng::Transform> m_SpeedBarMain, m_AccelBarMain, m_SteeringBarMain;
    eng::Ref<eng::Transform> m_SpeedBarRight, m_AccelBarRight, m_SteeringBarRight;
    int mCurrentIndex = 0;

    // The texts and the picture of goods number i, by kind.
    static std::string NameText(ShopPurchase::Goods goods, int i);
    static std::string DescriptionText(ShopPurchase::Goods goods, int i);
    static std::string IconSprite(ShopPurchase::Goods goods, int i);

    void OpenDialog(int index);
    void PurchaseButtonPressed();
    void CloseDialog();
    void CloseEndDialog();
    void LateUpdate() override;

    TARN_METHODS(DressPurchaseDialogGUI, PurchaseButtonPressed, CloseDialog, CloseEndDialog);

  private:
    ShopPurchase::Goods Goods() const;
};

}  // namespace tarn
