// tarn-server's storage on one SQLite file: the embedded store's own tables and queries
// (eng::net::SqliteStore), one connection that writes under a lock, a small pool of read-only
// connections on the same file (WAL) for fetch, find and count, and a table of installations beside
// them. A reader is the same store code, so it applies every class rule the writer applies.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/net/SqliteStore.h"
#include "server/Storage.h"

namespace tarn::server {

class SqliteStorage final : public Storage {
  public:
    // `options.connections` read connections are opened beside the writer (none for a store in
    // memory, whose readers would each see a store of their own).
    SqliteStorage(eng::net::Schema schema, StorageOptions options, int64_t nowMs);
    ~SqliteStorage() override;

    std::string Name() const override { return "sqlite"; }
    bool IsOpen() const override { return m_Open; }
    bool RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                              int64_t nowMs) override;
    std::optional<std::string> InstallationOf(const std::string& tokenHash) override;
    eng::net::Answer Execute(const eng::net::Request& request, const std::string& installation,
                             int64_t nowMs) override;

    // The read connections open (for tests and logs).
    size_t Readers() const { return m_Readers.size(); }

  private:
    // A reader taken from the pool for one call, given back when it ends; the writer (under its
    // lock) when the pool is empty.
    class Lease;

    std::mutex m_Mutex;  // the writer's
    eng::net::SqliteStore m_Store;
    bool m_Open = false;

    std::vector<std::unique_ptr<eng::net::SqliteStore>> m_Readers;
    std::mutex m_PoolMutex;
    std::condition_variable m_PoolFree;
    std::vector<eng::net::SqliteStore*> m_Free;
};

}  // namespace tarn::server
