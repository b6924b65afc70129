#include "game/debug/DebugManager.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "game/core/tables/TableLink.h"

namespace tarn {

void DebugManager::Awake() {
    if (!debugParams) debugParams = tarn::DebugParams::Load();
    // The designer tables log through these; both ask the scene's manager at each call.
    TableLink::Hooks tables;
    tables.debugLogEnabled = &DebugManager::IsLogEnabled;
    tables.debugLog = [](std::string_view text) { DebugLog(std::string(text)); };
    TableLink::Install(std::move(tables));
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
