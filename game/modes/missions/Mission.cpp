/*
 * Announces the mission to the manager on waking and hands over from one registered map to the
 * next.
 */
#include "game/modes/missions/Mission.h"

#include "engine/core/GameObject.h"
#include "game/modes/MissionManager.h"
#include "game/outing/Map.h"

namespace tarn {

void Mission::Awake() {
    MissionManager::Instance()->RegisterMission(this);
}

tarn::Map* Mission::Map() const {
    return mMap.Get();
}

void Mission::RegisterMap(tarn::Map* map) {
    if (!map) return;
    tarn::Map* old = mMap.Get();
    // Registering the same map again must not switch it off.
    if (old && old != map) old->gameObject()->SetActive(false);
    mMap = map;
}

bool Mission::isCompletePreparation() const {
    const tarn::Map* map = mMap.Get();
    // A map under an inactive parent counts as not ready, even if its own object is switched on.
    return map && map->gameObject()->activeInHierarchy();
}

}  // namespace tarn
