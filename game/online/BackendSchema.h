// The game's record classes and their access rules, and what a new store starts with: the
// operator's settings record (designer data, "Data/ServerSettings") and the computer entrants of the
// ten tournaments (from their designer tables). The embedded store's first open seeds with this, as
// a server's first start would.
#pragma once

#include <string>
#include <vector>

#include "engine/net/Record.h"
#include "engine/net/Schema.h"

namespace tarn {

class BackendSchema {
  public:
    static constexpr const char* SettingsClassGoogle = "TimeManager_Google";
    static constexpr const char* SettingsClassAmazon = "TimeManager_Amazon";
    static constexpr const char* TakeoverClass = "DataMigrationData_Google";
    static constexpr const char* SettingsAsset = "Data/ServerSettings";

    static eng::net::Schema Schema();
    // The settings records (both platforms' classes) and 10 × 10 computer entrants.
    static std::vector<eng::net::Record> SeedRecords();
    // A computer entrant's score before the first refresh: a cycle no day reaches, so the main
    // menu's refresh regenerates every seeded entrant the first time it looks.
    static constexpr int64_t SeedNpcSort = -1000000000000;
};

}  // namespace tarn
