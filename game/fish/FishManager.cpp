#include "game/fish/FishManager.h"

#include "game/fish/Fish.h"

namespace tarn {

void FishManager::addFishList(Fish* fish) {
    if (fish) m_FishList.emplace_back(fish);
}

}  // namespace tarn
