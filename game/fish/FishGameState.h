// Small helpers of the fish population over the game manager, which holds every value of the outing
// (course, season, level, mode rows, tutorial layout) and the per-outing counters the fish write.
#pragma once

#include "game/core/GameManager.h"
#include "game/debug/DebugParams.h"

namespace tarn {

struct FishGameState {
    // The game manager's mode; free fishing when there is no game manager.
    static GameManager::GameStatusNum Mode();
    // True while the scene's debug manager has the master switch set.
    static bool DebugMode();
    // The debug parameters when the master switch is set, else null.
    static const DebugParams* Debug();
};

}  // namespace tarn
