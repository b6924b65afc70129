/*
 * Plays the button sound, then asks the game manager to load the channel's menu scene.
 */
#include "game/ads/channel/ChannelMenuEntry.h"

#include "game/core/GameManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void ChannelMenuEntry::OpenChannelMenu() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager::Instance()->LoadNextScene(SceneName);
}

}  // namespace tarn
