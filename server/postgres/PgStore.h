// The record store on PostgreSQL, for a server that many installations share: the same records,
// queries and access rules as the SQLite store, on a pool of connections so calls from several
// request threads run side by side. Every value is a bound parameter of a prepared statement; class
// and key names were checked before a call gets here. The takeover hold lives in the database, so
// every server on one database holds an id alike.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/Backend.h"

namespace tarn::server {

class PgStore {
  public:
    struct Options {
        // A libpq connection string ("host=127.0.0.1 port=5432 dbname=tarn user=tarn"); the password
        // comes in it or from the environment (PGPASSWORD), and is never logged.
        std::string conninfo;
        int poolSize = 8;  // connections, and so calls carried out at once
        // The records a new store starts with (the operator's settings and the computer entrants).
        std::function<std::vector<eng::net::Record>()> seed;
    };
    // Connects, makes the tables when the database has none, and seeds a new store at `nowMs`.
    // IsOpen tells whether it could.
    PgStore(eng::net::Schema schema, Options options, int64_t nowMs);
    ~PgStore();
    PgStore(const PgStore&) = delete;
    PgStore& operator=(const PgStore&) = delete;

    bool IsOpen() const { return m_Open; }
    const eng::net::Schema& GetSchema() const { return m_Schema; }

    // Carries out one call as `installation` (the owner of what it makes) at the store time `nowMs`,
    // from any thread. A write is one transaction: it is all there or not at all.
    eng::net::Answer Execute(const eng::net::Request& request, const std::string& installation,
                             int64_t nowMs);

    class Conn;  // one connection with its prepared statements

  private:
    std::unique_ptr<Conn> Take();
    void Give(std::unique_ptr<Conn> conn);
    bool Prepare(Conn& conn, int64_t nowMs);

    eng::net::Schema m_Schema;
    Options m_Options;
    bool m_Open = false;
    std::mutex m_PoolMutex;
    std::condition_variable m_PoolFree;
    std::vector<std::unique_ptr<Conn>> m_Idle;
};

}  // namespace tarn::server
