// The screens' reactions to the outing's signals. The game scene's builder subscribes them once the
// HUD is built; within one signal they run in the order written here, which is the order the fight
// has always shown its effects in. A test that builds a HUD of its own subscribes it the same way.
#pragma once

namespace tarn {

class InGameGUIManager;
class RodButtonGUI;
class StageCameraManager;

// The HUD (with the common HUD and the landing panel it finds when a signal comes) and the mode
// boards; the subscriptions end with the HUD's object. The rod panel's end with the panel's own.
void SubscribeOutingScreens(InGameGUIManager* hud, RodButtonGUI* panel);
// The cameras: the camera the fish or the angler wants; the subscription ends with the manager.
void SubscribeOutingCameras(StageCameraManager* cameras);

}  // namespace tarn
