// Two installations enter the same tournament on the embedded store that their two data folders
// share (one store file, an installation id each): each outing's time-up sends its entry, and each
// player then finds the other on the tournament's board and among the replay rivals, never itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/online/BackendSchema.h"
#include "tests/support/TempDir.h"
#include "tests/support/TournamentRoundFixture.h"

namespace {

class TournamentEntriesScenario : public tarn::test::TournamentRoundFixture {
  protected:
    void InstallStore(const std::string& folder) override {
        eng::net::SqliteBackend::Options o;
        o.path = shared.File("backend.db");
        o.installation = eng::net::LoadOrCreateInstallationId(folder);
        o.seed = [] { return tarn::BackendSchema::SeedRecords(); };
        eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(tarn::BackendSchema::Schema(), o));
    }
    tarn::test::TempDir shared, folderA, folderB;
};

TEST_F(TournamentEntriesScenario, EachInstallationSeesTheOthersEntryOnTheBoardAndAsAReplayRival) {
    StartInstallation(folderA.Path());
    const int n = PlayTournament("Noa", 1800.0f, 41.0f);
    ReadBoardAndRivals();
    EXPECT_TRUE(OnBoard("Noa"));
    EXPECT_EQ(Rival("Noa"), nullptr) << "the player is no rival of its own";

    StartInstallation(folderB.Path());
    EXPECT_EQ(PlayTournament("Ben", 2500.0f, 48.0f), n) << "the same day, the same tournament";
    ReadBoardAndRivals();
    EXPECT_TRUE(OnBoard("Noa"));
    EXPECT_TRUE(OnBoard("Ben"));
    const tarn::TournamentReplayData* noa = Rival("Noa");
    ASSERT_NE(noa, nullptr) << "Noa's entry is one of Ben's replay rivals";
    EXPECT_EQ(noa->playDataWeight[0], 180000) << "with the fish Noa landed, in hundredths";
    EXPECT_EQ(noa->playDataLength[0], 4100);
    EXPECT_EQ(Rival("Ben"), nullptr);

    StartInstallation(folderA.Path());
    ReadBoardAndRivals();
    ASSERT_GE(gm()->TournamentRank, 2);
    EXPECT_EQ(gm()->TournamentRanking[0].mPlayerName, std::optional<std::string>("Ben"))
        << "the heavier fish first";
    const tarn::TournamentReplayData* ben = Rival("Ben");
    ASSERT_NE(ben, nullptr);
    EXPECT_EQ(ben->playDataWeight[0], 250000);
    EXPECT_EQ(Rival("Noa"), nullptr);
}

}  // namespace
