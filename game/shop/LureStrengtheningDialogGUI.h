// The lure dialog: a buy view for a lure not owned, a strengthen view for levels 1 to 9 and a
// maximum view at level 10, each with the appeal power and range bars of this level and the next;
// its button buys or strengthens through the shop's purchase rule. The outing's equip window opens
// its buy view too, and its cancel lets the outing clock run again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/ShopInfoTbl.h"

namespace eng {
class Sprite;
class SpriteText;
class Transform;
}  // namespace eng

namespace tarn {

class AutoTextSetter;
class LureInfoTbl;

class LureStrengtheningDialogGUI : public eng::Behaviour {
  public:
    enum class View { Buy = 0, Strengthen, Max };

    eng::Ref<ShopInfoTbl> m_ShopInfoTbl;
    eng::Ref<eng::SpriteText> m_LurePurchaseNum, m_LureLv;
    eng::Ref<AutoTextSetter> m_LureName;
    eng::Ref<eng::Sprite> m_LureIcon;
    eng::Ref<eng::Transform> m_AppealPowerBarMain, m_AppealRangeBarMain, m_AppealPowerBarRight,
        m_AppealRangeBarRight, m_AppealPowerNextBarMain, m_AppealRangeNextBarMain, m_AppealPowerNextBarRight,
        m_AppealRangeNextBarRight;
    eng::Ref<eng::GameObject> m_LureStrengtheningEndDialogGUI, m_CoinShortageGUI;
    eng::Ref<AutoTextSetter> m_LureNameText;
    eng::Ref<eng::Sprite> m_EndDialogLureIcon;
    eng::Ref<eng::SpriteText> m_StrengthText;
    eng::Ref<eng::GameObject> m_StrengthFixText, m_StrengthMaxFixText;
    eng::Ref<eng::Sprite> m_StrengthButton, m_CancelButton;
    eng::Ref<eng::GameObject> m_PurchaseText, m_LevelUpSprite;
    eng::Ref<eng::SpriteText> m_NowCoinText;
    int mCurrentIndex = 0, mCurrentLevel = 0;
    bool isMaxlv = false;

    void OpenLureBuyDialogGUI(int index) { Open(index, View::Buy); }
    void OpenLureStrengtheningDialogGUI(int index) { Open(index, View::Strengthen); }
    void OpenLureStrengtheningDialogMaxGUI(int index) { Open(index, View::Max); }
    void PressedLureStrengtheningButton();
    void CloseStrengtheningDialogGUI();
    View CurrentView() const { return mView; }

    void Update() override;
    void LateUpdate() override;

    TARN_METHODS(LureStrengtheningDialogGUI, PressedLureStrengtheningButton, CloseStrengtheningDialogGUI);

  private:
    void Open(int index, View view);
    void SetBar(const eng::Ref<eng::Transform>& bar, float length) const;
    View mView = View::Buy;
};

}  // namespace tarn
