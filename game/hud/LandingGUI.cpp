#include "game/hud/LandingGUI.h"

#include "game/angler/PlayerManager.h"
#include "game/fish/Fish.h"

namespace tarn {

// Stand-in until the catch bookkeeping lands.
void LandingGUI::SettingText(Fish* fish) {
    mLastSettingFish = fish;
    if (!fish || !PlayerManager::IsAlive()) return;
    PlayerManager::PlayerGetFishList entry;
    entry.fishType = fish->getFishType();
    entry.weight = fish->Weight();
    entry.length = fish->CentimeterSize();
    entry.smallOrMore = true;
    PlayerManager::Instance()->SetGetFish(entry);
    PlayerManager::Instance()->setFishKind(int(entry.fishType));
}

}  // namespace tarn
