// Where tarn-server keeps its installations and records: one interface, with a storage on SQLite
// for a single machine and one on PostgreSQL for players who outgrow it. The service in front has
// checked the token, every class and key name and every value before a storage sees a call; the
// storage applies the owner and class rules (eng::net::rules) inside the call's own transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Backend.h"

namespace tarn::server {

class Storage {
  public:
    virtual ~Storage() = default;

    // "sqlite" or "postgresql", for logs and the load test.
    virtual std::string Name() const = 0;
    // False when the database could not be opened or made; every call then fails.
    virtual bool IsOpen() const = 0;

    // Keeps a new installation: its id (the owner of what it makes) and the hash of its token, never
    // the token itself. False when the storage failed.
    virtual bool RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                                      int64_t nowMs) = 0;
    // The installation whose token has this hash; nullopt when none has (or the storage failed).
    virtual std::optional<std::string> InstallationOf(const std::string& tokenHash) = 0;

    // One call of the record store, carried out as `installation` at the server time `nowMs`:
    //   Save     create (owned by `installation`), or update the changed keys alone, by the owner
    //            alone (rules::CheckSave), the takeover password kept only as its salted hash;
    //   Fetch    a record by class and object id (rules::CheckRead), secrets stripped;
    //   Delete   by the owner alone (rules::CheckDelete);
    //   Find     conditions joined by "and", descending order by one key, a limit;
    //   Count    every match, order and limit ignored;
    //   Takeover the password-checked fetch, with rules::TakeoverGuard holding an id after repeated
    //            wrong passwords; a match hands the issuer's other records to `installation` in the
    //            same transaction (rules::HandsOverOnTakeover).
    // The answers are the ones eng::net::SqliteBackend gives for the same call, so the backend
    // contract suite holds through tarn-server on every storage. Safe to call from several threads.
    virtual eng::net::Answer Execute(const eng::net::Request& request, const std::string& installation,
                                     int64_t nowMs) = 0;
};

// What a storage is opened with.
struct StorageOptions {
    // SQLite: the database file. PostgreSQL: the connection string (a setting; never logged).
    std::string address;
    // The records a new store starts with (BackendSchema::SeedRecords), written once at its first
    // open, in one transaction.
    std::function<std::vector<eng::net::Record>()> seed;
    // Connections kept open: PostgreSQL's pool; SQLite's readers beside its one writer.
    int connections = 8;
};

}  // namespace tarn::server
