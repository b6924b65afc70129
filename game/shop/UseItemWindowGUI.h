// The use dialog of one item in the outing: its icon, name, description and stock, and the use and
// cancel buttons. Using it takes one from the stock and switches the item on; either button lets the
// rivals and the clock run again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/shop/ItemWindowParts.h"

namespace tarn {

class UseItemWindowGUI : public eng::Behaviour, public ItemDialogFields {
  public:
    void OnEnable() override;
    void OpneUseItemWindow(int itemIndex);
    void PressUseItemButton();
    void CloseItemUseWindow();
    int CurrentItemIndex() const { return mCurrentItemIndex; }

    TARN_METHODS(UseItemWindowGUI, PressUseItemButton, CloseItemUseWindow);

  private:
    int mCurrentItemIndex = 0;
};

}  // namespace tarn
