// Standing and aiming: the cast button and the side-step buttons.
#pragma once

#include "engine/core/MethodTable.h"
#include "engine/sprite/SpriteButton.h"
#include "game/hud/GUIBase.h"

namespace tarn {

class CastingGUI : public GUIBase {
  public:
    eng::Ref<eng::GameObject> m_CastingGUI;  // the cast button group
    eng::Ref<eng::GameObject> m_EquipWindow, m_PauseButton, m_TutorialGUI;
    eng::Ref<eng::SpriteButton> m_LeftMoveButton, m_RightMoveButton;

    // The cast button.
    void startCasting();
    void OpenStart() override;
    // The side steps move the angler while their button is held.
    void Update() override;

    TARN_METHODS(CastingGUI, startCasting);
};

}  // namespace tarn
