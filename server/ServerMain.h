// The program tarn-server: reads its settings, opens the storage, seeds a new store, serves.
#pragma once

namespace tarn::server {

// Answers the exit code: 0 after a clean stop, 2 for a bad option or setting, 1 when the storage or
// the port cannot be had.
int ServerMain(int argc, char** argv);

}  // namespace tarn::server
