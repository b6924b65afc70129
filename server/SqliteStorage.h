// tarn-server's storage on one SQLite file: the embedded store's own tables and queries
// (eng::net::SqliteStore), one connection under a lock, and a table of installations beside them.
#pragma once

#include <mutex>

#include "engine/net/SqliteStore.h"
#include "server/Storage.h"

namespace tarn::server {

class SqliteStorage final : public Storage {
  public:
    SqliteStorage(eng::net::Schema schema, StorageOptions options, int64_t nowMs);

    std::string Name() const override { return "sqlite"; }
    bool IsOpen() const override { return m_Open; }
    bool RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                              int64_t nowMs) override;
    std::optional<std::string> InstallationOf(const std::string& tokenHash) override;
    eng::net::Answer Execute(const eng::net::Request& request, const std::string& installation,
                             int64_t nowMs) override;

  private:
    std::mutex m_Mutex;
    eng::net::SqliteStore m_Store;
    bool m_Open = false;
};

}  // namespace tarn::server
