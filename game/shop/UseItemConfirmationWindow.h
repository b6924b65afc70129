// The confirmation of an active appeal booster or big-fish searcher: the kind it aims at, its name
// and the item's description. Both buttons only close it and let the rivals and the clock run.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/shop/ItemWindowParts.h"

namespace tarn {

class UseItemConfirmationWindow : public eng::Behaviour, public ItemDialogFields {
  public:
    void OpneUseItemWindow(int itemIndex, int fishIndex);
    void PressUseItemButton();
    void CloseItemUseWindow();
    int CurrentItemIndex() const { return mCurrentItemIndex; }

    TARN_METHODS(UseItemConfirmationWindow, PressUseItemButton, CloseItemUseWindow);

  private:
    int mCurrentItemIndex = 0;
};

}  // namespace tarn
