// The tap on one item's icon in the item window: by the item's state and stock it opens the use
// dialog, the kind choice, the confirmation of an active booster or the purchase window, and holds
// the rivals and the clock while that window is open.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class AppealBoosterGUI;
class PurchaseWindowGUI;
class UseItemConfirmationWindow;
class UseItemWindowGUI;

class ItemIconSelect : public eng::Behaviour {
  public:
    int m_IconIndex = 0;
    eng::Ref<PurchaseWindowGUI> m_PurchaseGUI;
    eng::Ref<UseItemWindowGUI> m_UseItemGUI;
    eng::Ref<AppealBoosterGUI> m_AppealBoosterGUI;
    eng::Ref<UseItemConfirmationWindow> m_UseConfirmationGUI;

    void PressItemIcon();

    TARN_METHODS(ItemIconSelect, PressItemIcon);
};

}  // namespace tarn
