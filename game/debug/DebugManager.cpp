#include "game/debug/DebugManager.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "game/core/types/DebugLogHook.h"

namespace tarn {

void DebugManager::Awake() {
    if (!debugParams) debugParams = tarn::DebugParams::Load();
    InstallLogHook();
}

void DebugManager::InstallLogHook() {
    // Both ask the scene's manager at each call, so one installation serves every scene.
    DebugLogHook::Hooks hooks;
    hooks.enabled = &DebugManager::IsLogEnabled;
    hooks.write = [](std::string_view text) { DebugLog(std::string(text)); };
    DebugLogHook::Install(std::move(hooks));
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
