/*
 * Nothing is kept here: each call goes through PlayerManager::Find again.
 */
#include "game/fish/SceneLookup.h"

#include "game/angler/PlayerManager.h"

namespace tarn {

PlayerManager* ScenePlayerManager() {
    return PlayerManager::Find();
}

Player* ScenePlayer() {
    PlayerManager* pm = ScenePlayerManager();
    return pm ? pm->Player() : nullptr;
}

}  // namespace tarn
