// The store contract through HttpBackend against tarn-server on its PostgreSQL storage: every query
// the game makes must answer as on the embedded store, over a database of its own for each case.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/postgres/PgStorage.h"
#include "tests/server/ServerHarness.h"
#include "tests/server/postgres/PgTestDatabase.h"

namespace {

using tarn::test::BackendContract;
using tarn::test::BackendContractQueries;

// The PostgreSQL storage with the test schema it lives in; the schema goes when the storage does.
class PgStorageInSchema final : public tarn::server::Storage {
  public:
    PgStorageInSchema(std::unique_ptr<tarn::test::PgTestDatabase> db, const eng::net::Schema& schema,
                      const std::vector<eng::net::Record>& seed)
        : m_Db(std::move(db)) {
        tarn::server::StorageOptions o;
        o.address = m_Db->Conninfo();
        o.seed = [seed] { return seed; };
        o.connections = 2;
        m_Storage = std::make_unique<tarn::server::PgStorage>(schema, o, tarn::test::kStart);
    }
    std::string Name() const override { return m_Storage->Name(); }
    bool IsOpen() const override { return m_Storage->IsOpen(); }
    bool RegisterInstallation(const std::string& installation, const std::string& tokenHash,
                              int64_t nowMs) override {
        return m_Storage->RegisterInstallation(installation, tokenHash, nowMs);
    }
    std::optional<std::string> InstallationOf(const std::string& tokenHash) override {
        return m_Storage->InstallationOf(tokenHash);
    }
    eng::net::Answer Execute(const eng::net::Request& request, const std::string& installation,
                             int64_t nowMs) override {
        return m_Storage->Execute(request, installation, nowMs);
    }

  private:
    std::unique_ptr<tarn::test::PgTestDatabase> m_Db;  // declared first: it outlives the storage
    std::unique_ptr<tarn::server::PgStorage> m_Storage;
};

// Where PostgreSQL cannot run, the case is skipped; the server it still sets up answers every call
// with a failure.
class NoPgStorage final : public tarn::server::Storage {
  public:
    std::string Name() const override { return "postgresql"; }
    bool IsOpen() const override { return false; }
    bool RegisterInstallation(const std::string&, const std::string&, int64_t) override { return false; }
    std::optional<std::string> InstallationOf(const std::string&) override { return std::nullopt; }
    eng::net::Answer Execute(const eng::net::Request&, const std::string&, int64_t) override {
        eng::net::Answer a;
        a.error = eng::net::Error{eng::net::Error::Code::StoreFailure, "PostgreSQL cannot run here"};
        return a;
    }
};

void SkipWithoutPostgres(const std::string& why) {
    GTEST_SKIP() << why;
}

const tarn::test::StoreMaker kServerOnPostgres = tarn::test::ServerStoreMaker(
    "ServerPostgres",
    [](const eng::net::Schema& schema, const std::vector<eng::net::Record>& seed,
       const std::string&) -> std::unique_ptr<tarn::server::Storage> {
        std::string whyNot;
        std::unique_ptr<tarn::test::PgTestDatabase> db = tarn::test::PgTestDatabase::Make(whyNot);
        if (!db) {
            SkipWithoutPostgres(whyNot);
            return std::make_unique<NoPgStorage>();
        }
        return std::make_unique<PgStorageInSchema>(std::move(db), schema, seed);
    });

std::string PgServerStoreName(const ::testing::TestParamInfo<tarn::test::StoreMaker>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Postgres, BackendContract, ::testing::Values(kServerOnPostgres), PgServerStoreName);
INSTANTIATE_TEST_SUITE_P(Postgres, BackendContractQueries, ::testing::Values(kServerOnPostgres),
                         PgServerStoreName);

}  // namespace
