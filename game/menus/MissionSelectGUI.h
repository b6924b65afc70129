// Stands in for the mission screens of the main menu until they are built: entering the missions
// runs the unlock pass and shows the twenty mission tiles of the current course; the back button
// returns to the main menu.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MissionInfoSetting.h"

namespace tarn {

class MissionSelectGUI : public eng::Behaviour {
  public:
    static constexpr const char* SpriteCollectionName = "Menu";

    // The panel with the tiles (hidden until opened) and the main menu's button that opens it.
    eng::Ref<eng::GameObject> mPanel;
    eng::Ref<eng::GameObject> mOpenButton;
    std::vector<eng::Ref<MissionInfoSetting>> mTiles;

    // The main menu's mission button: the unlock pass, the mode, the tiles.
    void OpenMissionSelect();
    // The panel's back button.
    void CloseMissionSelect();
    bool IsOpen() const { return mPanel && mPanel->activeSelf(); }

    // Builds the panel and its tiles under `parent`, at the design grid scaled to the screen.
    static MissionSelectGUI* Build(eng::Transform* parent);

    TARN_METHODS(MissionSelectGUI, OpenMissionSelect, CloseMissionSelect);
};

}  // namespace tarn
