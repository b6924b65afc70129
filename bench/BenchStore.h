// The embedded record store in a benchmark's data folder, seeded as the game's first start seeds it,
// installed as the running engine's backend; a fixed server clock makes every run see the same day.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/online/BackendSchema.h"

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

}  // namespace tarn::bench
