// The whole tournament loop by taps against tarn-server's service over HTTP, its clock scripted, as
// tarn runs with --backend http://…: another installation enters the same day above the day's best
// while the player is in the lobby, so the end rank window's place and the next day's reward count
// that entry, and the day's lobby shows it first.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "app/BackendChoice.h"
#include "engine/net/HttpBackend.h"
#include "engine/net/Record.h"
#include "game/core/GameManager.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"
#include "server/SqliteStorage.h"
#include "tests/server/ServerHarness.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TournamentLoopFixture.h"

namespace {

using tarn::NCMBEventManager;

// Day 41 holds tournament 1 of cycle 4.
constexpr int kServerLoopDay = 41;

class TournamentLoopOnServer : public tarn::test::TournamentLoopFixture {
  protected:
    void OpenStore() {
        std::string error;
        std::shared_ptr<eng::net::Backend> store = tarn::ChooseBackend(server.Url(), data().Path(), error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(std::dynamic_pointer_cast<eng::net::HttpBackend>(store)) << "not the server's client";
        eng::net::Net::Install(store);
    }
    void TearDown() override {
        TournamentLoopFixture::TearDown();
        eng::net::Net::Install(nullptr);
    }
    static std::unique_ptr<tarn::server::Storage> Storage(const std::string& folder) {
        tarn::server::StorageOptions o;
        o.address = folder + "/tarn-server.db";
        o.seed = tarn::test::ClockedStoreSeed;
        return std::make_unique<tarn::server::SqliteStorage>(tarn::BackendSchema::Schema(), o, 0);
    }
    // Another installation's entry of `day` with `score`, as its upload writes it.
    void OtherInstallationEnters(int day, int64_t score) {
        auto other =
            tarn::test::HttpClient(tarn::BackendSchema::Schema(), server.Url(), otherFolder.Path(), "other");
        eng::net::Record r("TournamentData" + std::to_string(day % 10));
        r.Set("PlayerName", std::string("Kai"));
        r.Set("avatarFace", int32_t(1));
        r.Set("avatarBody", int32_t(2));
        r.Set("avatarBoat", int32_t(0));
        r.Set("sort", score);
        r.Set("ProfileId", std::string("KaiProfile0001"));
        const eng::net::Answer a = tarn::test::Wait(*other, [&](eng::net::Handler h) { other->Save(r, h); });
        EXPECT_TRUE(a.ok()) << "the other installation's entry was not saved";
    }

    std::atomic<int64_t> serverMs{tarn::test::ServerTimeOfDay(kServerLoopDay)};
    tarn::test::TempDir serverFolder, otherFolder;
    tarn::test::InProcessServer server{Storage(serverFolder.Path()), tarn::BackendSchema::Schema(),
                                       [this] { return serverMs.load(); }};
};

TEST_F(TournamentLoopOnServer, AnotherInstallationsEntryCountsInThePlaceAndTheReward) {
    ASSERT_GT(server.Port(), 0);
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kServerLoopDay);
    ShortDays();
    ASSERT_NO_FATAL_FAILURE(OpenTodaysLobby());
    // While the player looks at the lobby, Kai enters on another installation above the day's best
    // and above the player's 2000 g to come: 2500 g, in hundredths, or more.
    ASSERT_EQ(gm()->GetTournamentData().condition, tarn::GameManager::TournamentConditionType::TotalWeight);
    ASSERT_GT(gm()->TournamentTopRankerDataNum, 0);
    const int64_t kai = std::max(gm()->setTournamentTopRankerData()[0]->RankingData + 1,
                                 int64_t(kServerLoopDay / 10) * kLoopCycle + 250000);
    ASSERT_EQ(kai / kLoopCycle, kServerLoopDay / 10) << "the day's best is of its cycle";
    OtherInstallationEnters(kServerLoopDay, kai);
    ASSERT_NO_FATAL_FAILURE(GoFishing());
    ASSERT_NO_FATAL_FAILURE(LandACatch());
    int place = 0;
    ASSERT_NO_FATAL_FAILURE(WeighIn(kServerLoopDay, place));
    EXPECT_GT(kai, gm()->getTournamentRankingScore(kServerLoopDay));
    EXPECT_GE(place, 2) << "Kai's entry is above the player's";
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());

    serverMs = tarn::test::ServerTimeOfDay(kServerLoopDay + 1, 8 * 60);
    ASSERT_NO_FATAL_FAILURE(Relaunch([this] { OpenStore(); }));
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kServerLoopDay + 1);
    ASSERT_NO_FATAL_FAILURE(NoticePaysInThePastLobby(kServerLoopDay, place));
    EXPECT_EQ(TextOf(Lobby()->m_TopRankerName[0]), "Kai") << "the day's lobby shows Kai's entry first";
    ASSERT_NO_FATAL_FAILURE(ARelaunchPaysNothing(kServerLoopDay, [this] { OpenStore(); }));
}

}  // namespace
