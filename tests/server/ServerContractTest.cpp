// The store contract through HttpBackend against tarn-server on its SQLite storage: the client, the
// JSON form, the service's checks and the storage must together answer as the embedded store does.
#include <gtest/gtest.h>

#include "game/online/BackendSchema.h"
#include "server/SqliteStorage.h"
#include "tests/server/ServerHarness.h"

namespace {

using tarn::test::BackendContract;
using tarn::test::BackendContractQueries;

const tarn::test::StoreMaker kServerOnSqlite = tarn::test::ServerStoreMaker(
    "ServerSqlite",
    [](const eng::net::Schema& schema, const std::vector<eng::net::Record>& seed,
       const std::string& folder) -> std::unique_ptr<tarn::server::Storage> {
        tarn::server::StorageOptions o;
        o.address = folder + "/tarn-server.db";
        o.seed = [seed] { return seed; };
        return std::make_unique<tarn::server::SqliteStorage>(schema, o, tarn::test::kStart);
    });

std::string ServerStoreName(const ::testing::TestParamInfo<tarn::test::StoreMaker>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Server, BackendContract, ::testing::Values(kServerOnSqlite), ServerStoreName);
INSTANTIATE_TEST_SUITE_P(Server, BackendContractQueries, ::testing::Values(kServerOnSqlite), ServerStoreName);

}  // namespace
