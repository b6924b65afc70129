// The data takeover between two installations on one tarn-server, each with its own data folder and
// token, as tarn runs with --backend http://…: the new device goes on with the old one's profile
// record, which the server lets it update once the right password was given.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BackendChoice.h"
#include "engine/net/HttpBackend.h"
#include "tests/scenarios/DataTakeoverScenario.h"
#include "tests/server/ServerHarness.h"
#include "tests/support/TempDir.h"

namespace {

class DataTakeoverOnServer : public tarn::test::DataTakeoverScenario {
  protected:
    void InstallStore(const std::string& folder) override {
        std::string error;
        std::shared_ptr<eng::net::Backend> store = tarn::ChooseBackend(server.Url(), folder, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(std::dynamic_pointer_cast<eng::net::HttpBackend>(store)) << "not the server's client";
        eng::net::Net::Install(store);
    }
    tarn::test::TempDir serverFolder;
    tarn::test::ServerProcess server{serverFolder.Path()};
};

TEST_F(DataTakeoverOnServer, TheGameMovesToTheNewDeviceAndTheOldOneStartsOver) {
    ASSERT_TRUE(server.Start()) << server.Output();
    MoveToTheNewDevice();
}

}  // namespace
