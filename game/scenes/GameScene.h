// The fishing scene "Game": the outing's flow, the course's look, the fourteen stage cameras, the
// angler's manager and the HUD manager with its panels, set up for the mode on the game manager.
#pragma once

#include "engine/core/SceneManager.h"
#include "engine/math/Rect.h"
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
    // The message-bus event the outing flow raises once the angler, the mission and the cameras are
    // ready.
    static constexpr const char* CompletePreparationEvent = "CompletePreparation";

    static void Build(eng::Scene& scene);
    // The lure body and the line on the angler (GameScene_Lure.cpp).
    static void BuildLure();
    // The boat, its camera, sonar, course map, messages and retry offer (GameScene_Boat.cpp).
    static void BuildBoat();
    // The rivals of missions and tournaments: their manager, spots, tables, icons and name labels.
    static void BuildRivals();
    // The mission object with the course's map, the solo panel, the standings board and the versus
    // result list (GameScene_Missions.cpp).
    static void BuildMissions();
    // The catch result, the clock with its time-up banners, the catch list and its quit dialog, the
    // mission's result signs, the tournament's standings window, the pause and catch-log buttons with
    // the in-game menu and the outing's result panel (GameScene_Result.cpp).
    static void BuildResult(eng::Scene& scene);
    // The lure state machine, the lure model's animation and the action buttons.
    static void BuildLureAction();
    // The fourteen stage cameras under the manager, the boat camera behind the boat.
    static void BuildCameras(StageCameraManager* manager, eng::Transform* boat);
    // The retrieve and fight HUD (GameScene_Hud.cpp).
    static void BuildFightHud();
    // The course preview's manager and schools (GameScene_Preview.cpp).
    static void BuildPreview();
    // The guide manager and the first outing's lesson layer (GameScene_Tutorial.cpp).
    static void BuildTutorial();
    // The item manager, the item buttons and windows, the active-item row and the end-of-effect
    // banner (GameScene_Items.cpp).
    static void BuildItems();
    // The lure's shadow on the ground (GameScene_Effects.cpp).
    static void BuildLureShadow();
    // The effect maker and its templates (GameScene_Effects.cpp).
    static void BuildEffects();

    // The angler's rig and controls (GameScene_Angler.cpp): the rod pitched up from the hand, the
    // cast-point mark (a flat disc), the water probes 2 m around the cast point and the clearance
    // rays 0.6 m either side of the angler, half a metre above the water.
    static constexpr eng::Vector3 RodHoldAngles{-35.0f, 0.0f, 0.0f};
    static constexpr eng::Vector3 CastPointMarkScale{0.8f, 0.02f, 0.8f};
    static constexpr float ProbeOffset = 2.0f;
    static constexpr float ClearanceRayOffset = 0.6f;
    static constexpr float ClearanceRayHeight = 0.5f;
    // The cast-point view's picture in picture (GameScene_Cameras.cpp), in the upper half right of the
    // middle: clear of the course map, the sonar, the SIT button and the banners at the top, from
    // 960 x 540 up.
    static constexpr eng::Rect CastPointViewRect{0.50f, 0.50f, 0.28f, 0.32f};
    // The angler's places in this boat: standing on the rear casting deck (facing local -z, over the
    // transom) and seated at the console; the standing views look over its right shoulder.
    static constexpr eng::Vector3 AnglerStandingPosition{0.0f, 0.52f, -1.55f};
    static constexpr eng::Vector3 AnglerSeatedPosition{0.5f, 0.4f, -0.55f};
    static constexpr eng::Vector3 StandingViewOffset{-0.9f, 2.6f, 0.9f};
    static constexpr eng::Vector3 StandingViewAngles{14.0f, 180.0f, 0.0f};
    // The cast-follow view's "lure top": above the standing angler, where the lure leaves the rod tip.
    // The view rises there over the angler's shoulder, never through the angler, and watches the
    // throw from above.
    static constexpr eng::Vector3 LureTopOffset{0.0f, 2.9f, 0.0f};
    static void BuildAngler();
};

}  // namespace tarn
