/*
 * Asks for the scene change before the placement, both within one call.
 */
#include "game/ads/channel/loading.h"

#include "game/ads/MyADManager.h"
#include "game/ads/channel/ChannelScenes.h"

namespace tarn {

void loading::Back() {
    ChannelScenes::Load("Menu");
    MyADManager::Instance()->ShowAd108();
}

}  // namespace tarn
