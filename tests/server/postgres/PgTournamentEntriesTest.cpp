// Two installations enter the same tournament on a tarn-server over PostgreSQL: each outing's
// time-up sends its entry, and each player finds the other on the board (the own place counted from
// the server's sorted counts) and among the replay rivals, never itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/BackendChoice.h"
#include "engine/net/HttpBackend.h"
#include "tests/server/ServerHarness.h"
#include "tests/server/postgres/PgTestDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/support/TournamentRoundFixture.h"

namespace {

class PgTournamentEntries : public tarn::test::TournamentRoundFixture {
  protected:
    void InstallStore(const std::string& folder) override {
        std::string error;
        std::shared_ptr<eng::net::Backend> store = tarn::ChooseBackend(server->Url(), folder, error);
        ASSERT_TRUE(store) << error;
        eng::net::Net::Install(store);
    }
    std::string whyNot;
    std::unique_ptr<tarn::test::PgTestDatabase> db;
    std::unique_ptr<tarn::test::ServerProcess> server;
    tarn::test::TempDir serverFolder, folderA, folderB;
};

TEST_F(PgTournamentEntries, EachInstallationSeesTheOthersEntryOnTheBoardAndAsAReplayRival) {
    db = tarn::test::PgTestDatabase::Make(whyNot);
    if (!db) GTEST_SKIP() << whyNot;
    setenv("PGPASSWORD", db->Password().c_str(), 1);
    server = std::make_unique<tarn::test::ServerProcess>(
        serverFolder.Path(),
        std::vector<std::string>{"--storage", "postgresql", "--database", db->ConninfoWithoutPassword()});
    ASSERT_TRUE(server->Start()) << server->Output();

    const int n = NoaThenBenEnter(folderA.Path(), folderB.Path());
    ASSERT_NE(Rival("Noa"), nullptr) << "Noa's entry is one of Ben's replay rivals";

    StartInstallation(folderA.Path());
    ReadBoardAndRivals();
    gm()->GetTournamentNum = n;  // as the lobby sets it: the own place reads the slot's saved best
    backend()->GetTournamentRankingDataOwnRank(tarn::NCMBEventManager::EventCourseDay(), 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gm()->TournamentPlayerRank, 2) << "Ben's heavier fish is the one above";
    ASSERT_NE(Rival("Ben"), nullptr);
    EXPECT_EQ(Rival("Ben")->playDataWeight[0], 250000);
    EXPECT_EQ(Rival("Noa"), nullptr);
}

}  // namespace
