/*
 * Keeps a single current mission and reports it ready only while its object is active in the scene
 * and the mission itself says so.
 */
#include "game/modes/MissionManager.h"

#include "engine/core/GameObject.h"
#include "game/modes/missions/Mission.h"

namespace tarn {

void MissionManager::RegisterMission(tarn::Mission* mission) {
    if (!mission) return;
    tarn::Mission* old = mMission.Get();
    // Registering the same mission again must not switch its own object off.
    if (old && old != mission) old->gameObject()->SetActive(false);
    mMission = mission;
}

bool MissionManager::isCompletePreparation() const {
    const tarn::Mission* mission = mMission.Get();
    return mission && mission->gameObject()->activeInHierarchy() && mission->isCompletePreparation();
}

}  // namespace tarn
