// Stands in for the free-fishing course select and conditions screens until they are built: one
// button goes fishing on the home course with the default conditions and a start point drawn from
// the course's nine, through the pre-fishing setup screen; the back button returns to the main menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/outing/FreeFishingInitTransTbl.h"

namespace tarn {

class FreeFishingStandInGUI : public eng::Behaviour {
  public:
    FreeFishingInitTransTbl m_FreeFishingTransInfoTbl = FreeFishingInitTransTbl::Load();
    // The setup screen and the list panel shown with it.
    eng::Ref<eng::GameObject> m_SettingGUI, m_ItemPurchaseGUI;

    // Sets the conditions, then opens the setup screen.
    void GoFishing();
    void OpenSettingGUI();

    TARN_METHODS(FreeFishingStandInGUI, GoFishing, OpenSettingGUI);
};

}  // namespace tarn
