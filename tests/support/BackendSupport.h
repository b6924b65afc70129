// The game's backend in tests: an in-process store with the game's classes installed as the running
// engine's store, a settings record to seed it with, and delivery until every call has answered.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/MemoryBackend.h"
#include "engine/net/Record.h"

namespace eng {
class Engine;
}

namespace tarn::test {

// 2016-04-01 00:00 UTC in milliseconds.
constexpr int64_t kBackendEpochMs = 1459468800000;

// A settings record of this platform's class.
eng::net::Record SettingsRecord(const std::string& startDate = "2016-04-01 00:00", int64_t version = 100000,
                                int64_t forcedVersion = 100000, int32_t eventState = 0);
// Installs the store (seeded with `seed`) as the running engine's backend.
std::shared_ptr<eng::net::MemoryBackend> InstallMemoryBackend(const std::vector<eng::net::Record>& seed = {
                                                                  SettingsRecord()});
// Installs the embedded store in `folder` ("backend.db" with the installation's id beside it), seeded
// as its first open seeds it, as the running engine's backend.
void InstallEmbeddedBackend(const std::string& folder);
// The settings of a calendar started on 2016-04-01 and the computer entrants of every tournament.
std::vector<eng::net::Record> ClockedStoreSeed();
// Installs the embedded store at `path` as installation `installation`, its clock read from
// `serverMs`; a new store is seeded with ClockedStoreSeed.
void InstallEmbeddedBackendOnClock(const std::string& path, const std::string& installation,
                                   const std::atomic<int64_t>* serverMs);
// The server time at which a calendar started at 2016-04-01 00:00 is at `day`, plus `minutes`
// (the calendar runs nine hours ahead of the server clock).
int64_t ServerTimeOfDay(int day, int minutes = 60);
// Delivers the answers, and those of the calls their handlers make, until no call is open.
// False when calls are still open after 20 rounds.
bool SettleBackend();
// Runs the engine's frames, with real time between them for a store's worker thread, until every
// call has answered, as the game delivers them; false after 10 s of real time.
bool SettleBackendInFrames(eng::Engine& engine);

}  // namespace tarn::test
