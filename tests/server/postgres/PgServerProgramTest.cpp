// The tarn-server program on its PostgreSQL storage, as an operator runs it: killed in the middle
// of a stream of uploads it keeps every upload it acknowledged, and two server processes on one
// database serve the same boards. The password reaches them only through the environment and shows
// in none of their output.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Query.h"
#include "game/online/BackendSchema.h"
#include "tests/server/ServerHarness.h"
#include "tests/server/postgres/PgTestDatabase.h"

namespace {

using eng::net::Answer;
using eng::net::HttpBackend;
using eng::net::Query;
using eng::net::Record;

using tarn::test::DeliverUntil;
using tarn::test::Wait;

Record PgFish(const std::string& name, int32_t weight) {
    Record r("FishRanking_LMB");
    r.Set("PlayerName", name);
    r.Set("Weight", weight);
    return r;
}

// The server processes are locals of each test, so they are destroyed before the database and the
// folder held here.
class PgServerProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        db = tarn::test::PgTestDatabase::Make(whyNot);
        // A skip in SetUp also keeps the test body from running, so the bodies use db without a
        // null check.
        if (!db) GTEST_SKIP() << whyNot;
        // Set before a test starts its server, because a child process takes its environment at
        // launch; the 1 replaces a value that is already set.
        setenv("PGPASSWORD", db->Password().c_str(), 1);
    }
    std::vector<std::string> PgArgs() const {
        return {"--storage", "postgresql", "--database", db->ConninfoWithoutPassword()};
    }
    std::shared_ptr<HttpBackend> Client(const tarn::test::ServerProcess& server, const std::string& who) {
        return tarn::test::HttpClient(tarn::BackendSchema::Schema(), server.Url(), dir.Path(), who);
    }
    std::string whyNot;
    std::unique_ptr<tarn::test::PgTestDatabase> db;
    tarn::test::TempDir dir;
};

TEST_F(PgServerProgram, AKilledServerKeepsEveryAcknowledgedUpload) {
    tarn::test::ServerProcess server(dir.Path(), PgArgs());
    ASSERT_TRUE(server.Start()) << server.Output();
    auto a = Client(server, "a");
    // One upload is waited for first, so a server that cannot save fails here and not in the
    // counts below. It is in neither count.
    ASSERT_TRUE(Wait(*a, [&](auto h) { a->Save(PgFish("warm-up", 1), h); }).ok());
    constexpr int kUploads = 400;
    std::vector<std::string> acknowledged;
    int answered = 0, unreachable = 0;
    for (int i = 0; i < kUploads; ++i)
        a->Save(PgFish("fish" + std::to_string(i), 1000 + i), [&](const Answer& ans) {
            // Counts every answer, whatever its outcome. A failure other than NotReachable is
            // counted here alone, so 20 acknowledged, 379 unreachable and one such failure add up
            // to 399 and fail the sum check against 400.
            ++answered;
            if (ans.ok())
                acknowledged.push_back(ans.records.at(0).ObjectId());
            else if (ans.error->code == eng::net::Error::Code::NotReachable)
                ++unreachable;
        });
    // Twenty acknowledged uploads give the check after the restart something to look for, while
    // most of the 400 may still be under way when the kill comes.
    ASSERT_TRUE(DeliverUntil(*a, [&] { return acknowledged.size() >= 20; }));
    server.Kill();
    // Uploads cut off by the kill must be answered too. The handlers also write to this test's
    // locals by reference, so none may still be pending when it ends.
    ASSERT_TRUE(DeliverUntil(*a, [&] { return answered == kUploads; }));
    EXPECT_LT(acknowledged.size(), size_t(kUploads)) << "the kill came after every upload";
    EXPECT_EQ(acknowledged.size() + size_t(unreachable), size_t(kUploads))
        << "a failure other than unreachable";

    ASSERT_TRUE(server.Start()) << server.Output();
    // Only acknowledged ids are looked up: an upload reported unreachable may still have been
    // stored before its answer was lost, so the total of records proves nothing.
    auto back = Client(server, "a");
    for (const std::string& id : acknowledged)
        ASSERT_TRUE(Wait(*back, [&](auto h) { back->Fetch("FishRanking_LMB", id, h); }).ok())
            << "acknowledged upload " << id << " was lost";
    EXPECT_EQ(server.Output().find(db->Password()), std::string::npos) << "the password was printed";
}

TEST_F(PgServerProgram, TwoServersOnOneDatabaseServeTheSameBoard) {
    tarn::test::TempDir otherDir;
    tarn::test::ServerProcess first(dir.Path(), PgArgs());
    tarn::test::ServerProcess second(otherDir.Path(), PgArgs());
    ASSERT_TRUE(first.Start()) << first.Output();
    ASSERT_TRUE(second.Start()) << second.Output();
    auto a = Client(first, "a");
    auto b = Client(second, "b");
    // Each save is waited for, so both records are stored before either board is read.
    ASSERT_TRUE(Wait(*a, [&](auto h) { a->Save(PgFish("Aoi", 1800), h); }).ok());
    ASSERT_TRUE(Wait(*b, [&](auto h) { b->Save(PgFish("Ben", 2400), h); }).ok());
    // Each client asks its own server, so each board must include the record saved through the
    // other one.
    for (HttpBackend* c : {a.get(), b.get()}) {
        const Answer board = Wait(
            *c, [&](auto h) { c->Find(Query("FishRanking_LMB").OrderByDescending("Weight").Limit(25), h); });
        ASSERT_EQ(board.records.size(), 2u);
        EXPECT_EQ(board.records[0].GetString("PlayerName"), "Ben");
        EXPECT_EQ(board.records[1].GetString("PlayerName"), "Aoi");
    }
    // The store was seeded once, by whichever server came first: one settings record of each class.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tarn_records WHERE class = 'TimeManager_Google'"), "1");
    EXPECT_EQ(first.Output().find(db->Password()), std::string::npos);
    EXPECT_EQ(second.Output().find(db->Password()), std::string::npos);
}

}  // namespace
