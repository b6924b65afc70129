// The data takeover between two installations on one tarn-server, each with its own data folder and
// token, as tarn runs with --backend http://…: the new device goes on with the old one's profile
// record, which the server lets it update once the right password was given.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/DataTakeoverScenario.h"
#include "tests/server/ServerHarness.h"
#include "tests/support/TempDir.h"

namespace {

class DataTakeoverOnServer : public tarn::test::DataTakeoverScenario {
  protected:
    void InstallStore(const std::string& folder) override {
        ASSERT_EQ(tarn::test::InstallServerClient(server.Url(), folder), "");
    }
    tarn::test::TempDir serverFolder;
    tarn::test::ServerProcess server{serverFolder.Path()};
};

TEST_F(DataTakeoverOnServer, TheGameMovesToTheNewDeviceAndTheOldOneStartsOver) {
    ASSERT_TRUE(server.Start()) << server.Output();
    MoveToTheNewDevice();
}

}  // namespace
