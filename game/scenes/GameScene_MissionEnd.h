// Builds the mission's own screens of the fishing scene: the clear and failed screens that end a
// mission outing, and the start banner shown once the opening fade-in is over.
#pragma once

#include <functional>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class InGameGUIManager;
class LandingGUI;

struct MissionEndScreens {
    eng::GameObject* clear = nullptr;
    eng::GameObject* failed = nullptr;
};

// Under the HUD's root at depth `z`, both hidden; `openFishLog` opens the catch list at the end.
MissionEndScreens BuildMissionEndScreens(eng::Transform* root, float z, LandingGUI* landing,
                                         const std::function<void()>& openFishLog);
// Fills the HUD's start filter and banner objects.
void BuildMissionStartBanner(InGameGUIManager* hud);

}  // namespace tarn
