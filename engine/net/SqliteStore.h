// The record store in one SQLite file (WAL): the tables, the queries with bound parameters only, the
// access rules of each class and the takeover guard. Not thread-safe: one thread at a time works on
// it (the embedded store's worker, or tarn-server under its lock). A file that cannot be opened as a
// store is kept aside as "<file>.corrupt" and a new one made, with a log line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Backend.h"

struct sqlite3;

namespace eng::net {

class SqliteStore {
  public:
    struct Options {
        std::string path;  // the database file
        // The records a new store starts with (the operator's settings and the computer entrants).
        std::function<std::vector<Record>()> seed;
        // Each commit reaches the disk before the call answers (a server acknowledges uploads); else
        // only a kill of the process is survived, not a power cut, and commits are cheaper.
        bool syncEveryCommit = false;
        // A reader beside the one connection that writes (a server's pool): opened read-only on a
        // store the writer has made, never checked, recovered or seeded here; it answers fetch, find
        // and count, each on one snapshot, and refuses every call that writes.
        bool readOnly = false;
    };
    // Opens (or makes and seeds, at `nowMs`) the store; IsOpen tells whether it could be used.
    SqliteStore(Schema schema, Options options, int64_t nowMs);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool IsOpen() const;
    // The file was damaged or unreadable at open and was kept aside.
    bool WasRecovered() const { return m_Recovered; }
    const Schema& GetSchema() const { return m_Schema; }

    // Carries out one call whose names were checked, as `installation` (the owner of what it makes)
    // at the store time `nowMs`. A write is one transaction: it is all there or not at all.
    Answer Execute(const Request& request, const std::string& installation, int64_t nowMs);

    // The connection, for a program that keeps tables of its own in the same file; the same thread
    // rule holds.
    sqlite3* Connection();

    class Db;

  private:
    void Seed(int64_t nowMs);

    Schema m_Schema;
    Options m_Options;
    std::unique_ptr<Db> m_Db;
    bool m_Recovered = false;
};

}  // namespace eng::net
