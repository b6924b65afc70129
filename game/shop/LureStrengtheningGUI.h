// The lure list of the shop and the setup screen: per lure type its level line and the price of
// the next step (a buy for a lure not owned, a strengthening up to level 10, a completed button at
// the top). It redraws every frame, so a purchase shows in its row at once.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/shop/ShopListGUI.h"

namespace eng {
class Sprite;
class SpriteText;
}  // namespace eng

namespace tarn {

class LureStrengtheningDialogGUI;

class LureStrengtheningGUI : public ShopListGUI {
  public:
    static constexpr int LureNum = 10;

    eng::Ref<ShopInfoTbl> m_ShopInfotbl;
    std::array<eng::Ref<eng::SpriteText>, LureNum> m_LureLevelText, m_CoinNum;
    std::array<eng::Ref<eng::GameObject>, LureNum> m_WhiteBack, m_CoinIcon, m_StrengthButton,
        m_StrengthCompButton;
    std::array<eng::Ref<eng::Sprite>, LureNum> m_StrengthRawImage;
    eng::Ref<eng::GameObject> m_LureStrengtheningEndDialogGUI;
    eng::Ref<LureStrengtheningDialogGUI> m_Dialog;

    void LureStrengtheningGUIUpdate();
    void CloseLureStrengtheningEndDialogGUI();
    void RowPressed(int index, RowAction action) override;

    TARN_METHODS(LureStrengtheningGUI, CloseLureStrengtheningEndDialogGUI);

  protected:
    void Redraw() override { LureStrengtheningGUIUpdate(); }
    bool RedrawEveryFrame() const override { return true; }
};

}  // namespace tarn
