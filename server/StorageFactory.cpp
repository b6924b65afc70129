/*
 * Turns the server's settings into one Storage: the address and connection count go into the
 * options, and the storage name picks the backend, with PostgreSQL a choice only in builds that
 * set TARN_WITH_POSTGRES.
 */
#include "server/StorageFactory.h"

#include "game/online/BackendSchema.h"
#include "server/SqliteStorage.h"
#if TARN_WITH_POSTGRES
#include "server/postgres/PgStorage.h"
#endif

namespace tarn::server {

std::unique_ptr<Storage> OpenStorage(const ServerSettings& settings, eng::net::Schema schema, int64_t nowMs,
                                     std::string& error) {
    StorageOptions options;
    options.address = settings.database;
    options.connections = settings.connections;
    // The same routine seeds the embedded store at its first open.
    options.seed = [] { return BackendSchema::SeedRecords(); };
    if (settings.storage == "sqlite")
        return std::make_unique<SqliteStorage>(std::move(schema), options, nowMs);
#if TARN_WITH_POSTGRES
    if (settings.storage == "postgresql")
        return std::make_unique<PgStorage>(std::move(schema), options, nowMs);
#endif
    // Reached when no name matched; the comparison is exact, so "SQLite" ends here too.
    error = "this build of tarn-server has no \"" + settings.storage + "\" storage";
    return nullptr;
}

}  // namespace tarn::server
