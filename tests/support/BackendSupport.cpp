/*
 * Builds seed records, installs a memory or SQLite store as the current backend, and pumps it
 * until its calls are answered. Both settle functions work on whatever Net::Current returns, so a
 * store has to be installed first. SettleBackend delivers by itself, while SettleBackendInFrames
 * leaves delivery to the engine's frames.
 */
#include "tests/support/BackendSupport.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"

namespace tarn::test {

eng::net::Record SettingsRecord(const std::string& startDate, int64_t version, int64_t forcedVersion,
                                int32_t eventState) {
    eng::net::Record r(NCMBEventManager::SettingsClassName());
    r.Set("version", version);
    r.Set("forcedVersion", forcedVersion);
    r.Set("eventState", eventState);
    r.Set("startDate", startDate);
    r.Set("lastDate", std::string("2017-03-31 00:00"));
    r.Set("releaseData", std::string("2016-04-01"));
    r.Set("coinPresent", int32_t(0));
    r.Set("checkName", std::string());
    return r;
}

std::shared_ptr<eng::net::MemoryBackend> InstallMemoryBackend(const std::vector<eng::net::Record>& seed) {
    auto store = std::make_shared<eng::net::MemoryBackend>(BackendSchema::Schema(), "this-installation");
    store->Seed(seed);
    store->SetServerTime({ServerTimeOfDay(0)});
    eng::net::Net::Install(store);
    return store;
}

void InstallEmbeddedBackend(const std::string& folder) {
    eng::net::SqliteBackend::Options o;
    o.path = folder + "/backend.db";
    o.installation = eng::net::LoadOrCreateInstallationId(folder);
    o.seed = [] { return BackendSchema::SeedRecords(); };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
}

std::vector<eng::net::Record> ClockedStoreSeed() {
    std::vector<eng::net::Record> seed{SettingsRecord()};
    // Searching from position 0 makes rfind a test for the prefix; seed records of other classes
    // are left out.
    for (const eng::net::Record& r : BackendSchema::SeedRecords())
        if (r.ClassName().rfind("TournamentData", 0) == 0) seed.push_back(r);
    return seed;
}

void InstallEmbeddedBackendOnClock(const std::string& path, const std::string& installation,
                                   const std::atomic<int64_t>* serverMs) {
    eng::net::SqliteBackend::Options o;
    o.path = path;
    o.installation = installation;
    o.seed = ClockedStoreSeed;
    // Captures the pointer, so a later change of the value shows at the next read; the atomic has
    // to outlive the store.
    o.clock = [serverMs] { return serverMs->load(); };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
}

// Day 0 with the default 60 minutes gives 1459468800000 - 32400000 + 3600000 = 1459440000000:
// 16:00 UTC on 2016-03-31, 01:00 on the calendar.
int64_t ServerTimeOfDay(int day, int minutes) {
    return kBackendEpochMs - 9 * 3600000LL + day * 86400000LL + minutes * 60000LL;
}

bool SettleBackend() {
    eng::net::Backend& b = eng::net::Net::Current();
    // A handler run by Deliver may open new calls, so one delivery may not be enough.
    for (int round = 0; round < 20; ++round) {
        b.Deliver();
        if (b.OpenCalls() == 0) return true;
    }
    return false;
}

bool SettleBackendInFrames(eng::Engine& engine) {
    // The limit is tested between frames, so a long frame can overrun it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (eng::net::Net::Current().OpenCalls() != 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step();
    }
    return true;
}

}  // namespace tarn::test
