// The angler of the scene, for the many fish and outing steps that ask for it every frame; both
// read null when the scene has none (found through the managers' Find, which never creates).
#pragma once

namespace tarn {

class Player;
class PlayerManager;

// The scene's PlayerManager, or null when the scene has none.
PlayerManager* ScenePlayerManager();
// The angler of the scene's PlayerManager, or null without either.
Player* ScenePlayer();

}  // namespace tarn
