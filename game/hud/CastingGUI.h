// Standing and aiming: the cast button and the side-step buttons; its item button hides the
// panel's buttons and opens the item window.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/sprite/SpriteButton.h"
#include "game/hud/GUIBase.h"

namespace tarn {

class CastingGUI : public GUIBase {
  public:
    eng::Ref<eng::GameObject> m_CastingGUI;  // the cast button group
    eng::Ref<eng::GameObject> m_EquipWindow, m_PauseButton, m_TutorialGUI;
    eng::Ref<eng::SpriteButton> m_LeftMoveButton, m_RightMoveButton;
    eng::Ref<eng::GameObject> m_ItemWindow;
    std::vector<eng::Ref<eng::GameObject>> m_HideGUI;  // hidden while the item window is open

    // The cast button.
    void startCasting();
    void ItemWindowOpen();
    void OpenStart() override;
    // The side steps move the angler while their button is held.
    void Update() override;

    TARN_METHODS(CastingGUI, startCasting, ItemWindowOpen);
};

}  // namespace tarn
