// Stands in for the mission course select and the mission screen of the main menu until they are
// built: shown when the missions' title ends (or on the way back from a mission), it shows the twenty
// mission tiles of the current course; its back button is the main menu's mission return.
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

    std::vector<eng::Ref<MissionInfoSetting>> mTiles;

    // The tiles of the current course are made the first time the panel shows.
    void OnEnable() override;
    bool IsOpen() const { return gameObject()->activeInHierarchy(); }

    // Builds the hidden panel under `parent`, at the design grid scaled to the screen; its back
    // button sends `backMethod` to `backTarget`.
    static MissionSelectGUI* Build(eng::Transform* parent, eng::GameObject* backTarget,
                                   const char* backMethod);
};

}  // namespace tarn
