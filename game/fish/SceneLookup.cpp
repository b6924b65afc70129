#include "game/fish/SceneLookup.h"

#include "game/angler/PlayerManager.h"

namespace tarn {

PlayerManager* ScenePlayerManager() {
    return SceneLookup<PlayerManager>();
}

Player* ScenePlayer() {
    PlayerManager* pm = ScenePlayerManager();
    return pm ? pm->Player() : nullptr;
}

}  // namespace tarn
