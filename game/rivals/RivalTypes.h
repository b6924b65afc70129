// One catch of a rival, as its catch log and the catch icons hold it (NPCManager::NPCGetFishList).
#pragma once

#include "game/core/types/FishTypes.h"

namespace tarn {

struct NPCGetFishList {
    FishType fishType = FishType::LargeMouthBass;
    int scale = 0;  // size class; a tournament rival keeps its entry's stored value
    float weight = 0;
    float length = 0;
};

}  // namespace tarn
