/*
 * Opening goes through the ad manager and leaves View untouched; closing deactivates View if it
 * resolves.
 */
#include "game/ads/channel/JPPDetails.h"

#include "engine/sprite/SpriteText.h"
#include "game/ads/MyADManager.h"

namespace tarn {

void JPPDetails::show() {
    MyADManager::Instance()->ShowYszc();
}

void JPPDetails::hide() {
    if (eng::GameObject* view = View.Get()) view->SetActive(false);
}

}  // namespace tarn
