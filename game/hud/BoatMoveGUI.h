// Steering the boat: opening it switches to the boat camera; its item button hides the driving HUD
// and opens the item window.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/hud/GUIBase.h"

namespace tarn {

class BoatMoveGUI : public GUIBase {
  public:
    eng::Ref<eng::GameObject> m_ItemWindow;
    std::vector<eng::Ref<eng::GameObject>> m_HideGUI;  // hidden while the item window is open

    void OpenStart() override;
    void PressItemButton();

    TARN_METHODS(BoatMoveGUI, PressItemButton);
};

}  // namespace tarn
