// The embedded record store in a benchmark's data folder, seeded as the game's first start seeds it,
// installed as the running engine's backend; a fixed server clock makes every run see the same day.
// And the game started on it as a returning player starts it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/BackendSchema.h"
#include "game/scenes/GameScenes.h"

namespace tarn::bench {

// Noon in Japan of the twentieth day after the seeded settings' first (2026-01-05 00:00 in Japan).
constexpr int64_t kBenchServerMs = 1767571200000LL - 9 * 3600000LL + 20 * 86400000LL + 12 * 3600000LL;

inline void InstallBenchStore(const std::string& folder) {
    eng::net::SqliteBackend::Options o;
    o.path = folder + "/backend.db";
    o.installation = eng::net::LoadOrCreateInstallationId(folder);
    o.seed = [] { return BackendSchema::SeedRecords(); };
    o.clock = [] { return kBenchServerMs; };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
}

// The time of day at 10:00 (the placement reseeds from it), the store, the game's scenes and the
// title's persistent managers, for a player past the first launch. The caller sets the clock back.
inline void StartAsReturningPlayer(eng::Engine& engine, const std::string& folder) {
    Utility::SetClock([] { return 36000000; });
    InstallBenchStore(folder);
    RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Title");
    engine.Step();
    GameManager::Instance()->PlayerData().FirstStart(true);
}

}  // namespace tarn::bench
