// The backend manager on the embedded store, as the game runs by default: a new store seeded from
// the designer data, answers delivered by the engine's own frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/online/BackendSchema.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using tarn::BackendSchema;
using tarn::NCMBEventManager;

// 2026-01-15 03:00 UTC: the calendar (plus nine hours) is 12:00 on day 10 of a start on 2026-01-05.
constexpr int64_t kServerMs = 1768446000000;

class EmbeddedStore : public tarn::test::OnlineFixture {
  protected:
    // Creates the store and installs it as the current backend. The returned pointer lets a test
    // query the store directly, past the manager. Opening the same name again works on the same
    // file, and the seed fills a store only when it is new.
    std::shared_ptr<eng::net::SqliteBackend> Open(const std::string& name = "backend.db") {
        eng::net::SqliteBackend::Options o;
        o.path = data().File(name);
        o.installation = "embedded-test";
        o.seed = [] { return BackendSchema::SeedRecords(); };
        // A fixed clock keeps the calendar day at 10 whenever the tests run.
        o.clock = [] { return kServerMs; };
        auto store = std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o);
        eng::net::Net::Install(store);
        return store;
    }
    // Runs frames, as the game does, until every call has answered; the store's worker gets real
    // time between the frames (a headless frame takes none).
    bool Settle() { return tarn::test::SettleBackendInFrames(engine()); }
};

TEST_F(EmbeddedStore, TheCalendarComesFromTheSeededSettings) {
    Open();
    // The version has to be set before the check at the end, which compares it with the one in the
    // seeded settings.
    AppVersion(100000);  // 1.0.0, as the seeded settings expect
    backend->GetNiftyTime();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(backend->IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::SUCCESS_TIME);
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 10);
    EXPECT_EQ(backend->RemainTime(), 1159);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
    EXPECT_TRUE(backend->ErrorCheck()) << "the seeded versions are this build's";
}

TEST_F(EmbeddedStore, EveryTournamentHoldsItsTenComputerEntrants) {
    auto store = Open();
    for (int n = 0; n < 10; ++n) {
        eng::net::Answer got;
        // NPCNum counts from 1 and the designer table from 0, so entrant 3 is compared with table
        // entry 2 below.
        store->Find(eng::net::Query(eng::Format("TournamentData{0}", n)).WhereEqualTo("NPCNum", int32_t(3)),
                    [&](const eng::net::Answer& a) { got = a; });
        // Starts at -1 so that a count that was not answered cannot pass for a real 0.
        int64_t count = -1;
        // The seeded entrants carry a negative sort key, so a query below zero finds exactly them.
        store->Count(eng::net::Query(eng::Format("TournamentData{0}", n)).WhereLessThan("sort", int64_t(0)),
                     [&](const eng::net::Answer& a) { count = a.count; });
        // Both callbacks write into locals of this pass, so the answers must be in before the body
        // ends.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(count, 10) << n;
        // Fatal, because the next line takes the first record.
        ASSERT_EQ(got.records.size(), 1u) << n;
        const eng::net::Record& r = got.records[0];
        const auto table = gm->GetTournamentNpcDataTbl(n)->getTournamentNpcData(2);
        EXPECT_EQ(r.GetString("PlayerName"), table.mPlayerName) << n;
        EXPECT_EQ(r.GetString("ProfileId"), "") << "computer entrants have no profile";
        EXPECT_EQ(r.GetInteger("sort"), BackendSchema::SeedNpcSort);
        ASSERT_TRUE(r.GetAs<std::vector<int32_t>>("playDataWeight"));
        EXPECT_EQ(r.GetAs<std::vector<int32_t>>("playDataWeight")->size(), 20u);
        EXPECT_EQ(r.GetAs<std::vector<int32_t>>("playDataWeight")->at(0),
                  table.mTournamentNpcFishData[0].playDataWeight);
    }
}

TEST_F(EmbeddedStore, ASecondOpenKeepsTheStoreAndSeedsNothing) {
    {
        auto first = Open();
        eng::net::Record profile("ProfileData");
        profile.Set("PlayerName", std::string("Kei"));
        first->Save(profile);
        // The save has to be answered before the file is opened a second time, or the count below
        // could miss the profile.
        ASSERT_TRUE(Settle());
    }
    auto again = Open();
    int64_t profiles = -1, settings = -1;
    again->Count(eng::net::Query("ProfileData"), [&](const eng::net::Answer& a) { profiles = a.count; });
    again->Count(eng::net::Query(NCMBEventManager::SettingsClassName()),
                 [&](const eng::net::Answer& a) { settings = a.count; });
    ASSERT_TRUE(Settle());
    // The saved profile is still there, so the file was not replaced, and there is still a single
    // settings record, so the seed did not add another.
    EXPECT_EQ(profiles, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_FALSE(again->WasRecovered());
}

TEST_F(EmbeddedStore, ADamagedFileIsKeptAsideAndANewStoreMade) {
    {
        // The inner scope closes the stream, so all 8192 bytes are on disk before the store opens
        // the file. They lack the header every SQLite database begins with.
        std::ofstream bad(data().File("backend.db"), std::ios::binary);
        bad << std::string(8192, 'x');
    }
    // Created before Open, since the damage is reported while the store is being opened.
    eng::LogCapture log;
    auto store = Open();
    EXPECT_TRUE(store->WasRecovered());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "backend.db.corrupt"));
    std::ifstream kept(data().File("backend.db.corrupt"), std::ios::binary);
    // Compares the whole content: the damaged file must be moved aside unchanged, not repaired or
    // cut.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(8192, 'x'))
        << "kept as it was";
    backend->GetNiftyTime();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 10) << "the new store is seeded";
}

TEST_F(EmbeddedStore, AStoreThatCannotBeMadeIsUnreachableAndTheCheckSaysSo) {
    // The temporary stream closes at the end of the statement and leaves a plain file named
    // "blocked", so no folder of that name can be made for the database.
    std::ofstream(data().File("blocked")) << "a file where the store's folder should be";
    eng::LogCapture log;
    auto store = Open("blocked/backend.db");
    EXPECT_FALSE(store->IsReachable());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "plays offline"));
    EXPECT_FALSE(backend->ErrorCheck());
    EXPECT_EQ(backend->ErrorWindow()->WindowType(), NCMBEventManager::OFFLINE_NETWORK_ERROR);
    // No settling is needed here: with the store unreachable the state is set within the call and
    // nothing is counted as open.
    backend->GetNiftyTime();
    EXPECT_EQ(backend->IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::NOT_CONNECTED_NETWORK);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
}

}  // namespace
