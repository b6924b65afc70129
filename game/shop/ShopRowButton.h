// The component on every row of a shop list (the boat, face, clothes, lure and item rows): it keeps
// where the primary pointer last went down and passes a press on to its list only when the pointer
// has since moved less than the scroll margin vertically; a longer travel was a scroll.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/shop/ShopListGUI.h"

namespace tarn {

class ShopRowButton : public eng::Behaviour {
  public:
    eng::Vector3 m_InitPushPos;
    int m_Index = 0;
    eng::Ref<ShopListGUI> m_List;

    void Update() override;
    // True when the pointer is within the margin of where it went down.
    bool IsTap() const;

    void PressedTryButton() { Forward(ShopListGUI::RowAction::Try); }
    void PressedUseButton() { Forward(ShopListGUI::RowAction::Use); }
    void PressedPurchaseButton() { Forward(ShopListGUI::RowAction::Purchase); }
    void OpenDialog() { Forward(ShopListGUI::RowAction::Open); }
    void OpenDialogMax() { Forward(ShopListGUI::RowAction::Max); }

    TARN_METHODS(ShopRowButton, PressedTryButton, PressedUseButton, PressedPurchaseButton, OpenDialog,
                 OpenDialogMax);

  private:
    void Forward(ShopListGUI::RowAction action);
};

}  // namespace tarn
