// The program tarn-server: reads its settings, opens the storage, seeds a new store, serves.
#pragma once

#include <cstdint>
#include <functional>

namespace tarn::server {

// Answers the exit code: 0 after a clean stop, 2 for a bad option or setting, 1 when the storage or
// the port cannot be had. `clock` is the server time in milliseconds since 1970 UTC: the system's
// unless a test program scripts the days.
int ServerMain(int argc, char** argv, std::function<int64_t()> clock = {});

}  // namespace tarn::server
