// Two installations enter the same tournament on one tarn-server, each with its own data folder and
// token, as tarn runs with --backend http://…: each outing's time-up sends its entry, and each
// player finds the other on the board and among the replay rivals, never itself.
#include <gtest/gtest.h>

#include <string>

#include "tests/server/ServerHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TournamentRoundFixture.h"

namespace {

class TournamentEntriesOnServer : public tarn::test::TournamentRoundFixture {
  protected:
    void InstallStore(const std::string& folder) override {
        ASSERT_EQ(tarn::test::InstallServerClient(server.Url(), folder), "");
    }
    tarn::test::TempDir serverFolder, folderA, folderB;
    tarn::test::ServerProcess server{serverFolder.Path()};
};

TEST_F(TournamentEntriesOnServer, EachInstallationSeesTheOthersEntryOnTheBoardAndAsAReplayRival) {
    ASSERT_TRUE(server.Start()) << server.Output();
    NoaThenBenEnter(folderA.Path(), folderB.Path());
    ASSERT_NE(Rival("Noa"), nullptr) << "Noa's entry is one of Ben's replay rivals";
    EXPECT_EQ(Rival("Noa")->playDataWeight[0], 180000);

    StartInstallation(folderA.Path());
    ReadBoardAndRivals();
    EXPECT_TRUE(OnBoard("Ben"));
    ASSERT_NE(Rival("Ben"), nullptr);
    EXPECT_EQ(Rival("Ben")->playDataWeight[0], 250000);
    EXPECT_EQ(Rival("Noa"), nullptr);
}

}  // namespace
