// tarn-server's settings: a JSON file (--config FILE, or $TARN_SERVER_CONFIG), then the environment
// ($TARN_SERVER_HOST, _PORT, _STORAGE, _DATABASE, _ASSETS, _MAX_BODY, _THREADS, _CONNECTIONS), then the
// command line. The defaults are safe: loopback only, SQLite in the working folder, small bodies.
// The database address may hold a password: it is never printed or logged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tarn::server {

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 8480;                          // 0: any free port (written to portFile once listening)
    std::string storage = "sqlite";           // "sqlite" or "postgresql"
    std::string database = "tarn-server.db";  // the SQLite file, or the PostgreSQL connection string
    size_t maxBodyBytes = 1024 * 1024;
    int threads = 8;                              // requests served at once
    int connections = 8;                          // database connections kept (SQLite: readers)
    int timeoutSeconds = 10;                      // reading a request, writing an answer
    std::string assets = TARN_DEFAULT_ASSET_DIR;  // the designer tables a new store is seeded from
    std::string portFile;                         // where the bound port is written, for scripts and tests
    bool seedOnly = false;                        // --seed: make and seed the store, then stop
};

// The settings, or nullopt with what is wrong in `error` (a bad file, value or option).
std::optional<ServerSettings> LoadServerSettings(int argc, char** argv, std::string& error);

}  // namespace tarn::server
