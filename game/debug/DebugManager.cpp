#include "game/debug/DebugManager.h"

#include "engine/core/Engine.h"

namespace tarn {

void DebugManager::Awake() {
    if (!debugParams) debugParams = tarn::DebugParams::Load();
}

void DebugManager::Start() {
    if (debugParams && debugParams->IsDebugMode()) DebugLog(DebugModeMessage);
}

bool DebugManager::IsLogEnabled() {
    // Outside a running engine (start-up, shutdown) there is no scene to ask, and nothing is written.
    if (!eng::Engine::Current()) return false;
    // The scene's manager, not the object a caller may hold: each scene brings its own.
    DebugManager* manager = Instance();
    return manager && manager->debugParams && manager->debugParams->IsDebugLogMode();
}

}  // namespace tarn
