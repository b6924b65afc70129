// tarn-server's storage on PostgreSQL, for players who outgrow one machine: the same records,
// queries and access rules as the SQLite storage, on a pool of connections so calls from several
// request threads run side by side. Every value is a bound parameter of a prepared statement; the
// service checked class and key names before a call gets here. The takeover hold and the
// installations live in the database, so every server on one database agrees on them.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Storage.h"

namespace tarn::server {

class PgSortedCounts;

class PgStorage final : public Storage {
  public:
    // `options.address` is a libpq connection string ("host=127.0.0.1 port=5432 dbname=tarn
    // user=tarn"); the password comes in it or from the environment (PGPASSWORD) and is never logged.
    // Connects, makes the tables when the database has none, and seeds a new store at `nowMs`.
    PgStorage(eng::net::Schema schema, StorageOptions options, int64_t nowMs);
    ~PgStorage() override;

    std::string Name() const override { return "postgresql"; }
    bool IsOpen() const override { return m_Open; }
    bool RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                              int64_t nowMs) override;
    std::optional<std::string> InstallationOf(const std::string& tokenHash) override;
    eng::net::Answer Execute(const eng::net::Request& request, const std::string& installation,
                             int64_t nowMs) override;

    class Conn;          // one connection with its prepared statements
    struct SortedWrite;  // what a write brings to the kept board values

  private:
    std::unique_ptr<Conn> Take();
    void Give(std::unique_ptr<Conn> conn);
    bool Prepare(Conn& conn, int64_t nowMs);

    eng::net::Schema m_Schema;
    StorageOptions m_Options;
    bool m_Open = false;
    std::mutex m_PoolMutex;
    std::condition_variable m_PoolFree;
    std::vector<std::unique_ptr<Conn>> m_Idle;
    std::unique_ptr<PgSortedCounts> m_Sorted;
};

}  // namespace tarn::server
