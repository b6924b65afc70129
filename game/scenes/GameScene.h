// The fishing scene "Game": the outing's flow, the course's look, the fourteen stage cameras, the
// angler's manager and the HUD manager with its panels, set up for the mode on the game manager.
#pragma once

#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}

namespace tarn {

class StageCameraManager;

struct GameScene {
    // Where the boat starts on every course (open water, clear of scenery), heading +z, and the boat
    // camera's place behind and above it.
    static constexpr eng::Vector3 BoatStart{0.0f, 0.0f, 0.0f};
    static constexpr eng::Vector3 BoatCameraOffset{0.0f, 3.2f, -8.0f};
    static constexpr float BoatCameraPitch = 8.0f;  // degrees down
    // Linear fog: the boat camera sees well past 150 m, the far shore (up to about 250 m away) fades
    // rather than cuts.
    static constexpr float FogStart = 80.0f;
    static constexpr float FogEnd = 340.0f;

    static void Build(eng::Scene& scene);
    // The lure body and the line on the angler (GameScene_Lure.cpp).
    static void BuildLure();
    // The boat, its camera, sonar, course map, messages and retry offer (GameScene_Boat.cpp).
    static void BuildBoat();
    // The rivals of missions and tournaments: their manager, spots, tables, icons and name labels.
    static void BuildRivals();
    // The catch result, the clock with its time-up banners, the catch list and its quit dialog.
    static void BuildResult(eng::Scene& scene);
    // The lure state machine, the lure model's animation and the action buttons.
    static void BuildLureAction();
    // The fourteen stage cameras under the manager, the boat camera behind the boat.
    static void BuildCameras(StageCameraManager* manager, eng::Transform* boat);
    static void BuildFightHud();  // the retrieve and fight HUD (GameScene_Hud.cpp)
};

}  // namespace tarn
