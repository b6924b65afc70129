/*
 * Translates a channel scene name and hands the result to the game manager, which does the
 * loading.
 */
#include "game/ads/channel/ChannelScenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace tarn {

std::optional<std::string> ChannelScenes::Map(const std::string& channelName) {
    if (channelName == "StartScene") return std::string("Title");
    if (channelName == "Menu") return std::string("MainMenu");
    return std::nullopt;
}

bool ChannelScenes::Load(const std::string& channelName) {
    const std::optional<std::string> scene = Map(channelName);
    // A mapped name is not enough: the scene must also be known to the scene manager, or the
    // request is refused here.
    if (!scene || !eng::SceneManager::HasScene(*scene)) {
        eng::Log::Error("the channel asked for the scene \"" + channelName + "\", which the game has not");
        return false;
    }
    GameManager::Instance()->LoadNextScene(*scene);
    return true;
}

}  // namespace tarn
