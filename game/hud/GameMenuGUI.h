// The in-game menu panel: the pause menu's board (its main information, with the outing's limit
// under it) while the outing is paused from the HUD's pause button.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hud/GUIBase.h"
#include "game/hud/PauseMenu.h"

namespace tarn {

class GameMenuGUI : public GUIBase {
  public:
    eng::Ref<eng::GameObject> mainInfo, limitInfo;
    // The menu's own buttons, and the windows whose questions stand over them: while a question is
    // up the buttons under it neither show nor take a touch.
    eng::Ref<eng::GameObject> m_MenuButtons;
    eng::Ref<PauseMenu> m_PauseMenu;

    void OpenStart() override;
    void Update() override;
};

}  // namespace tarn
