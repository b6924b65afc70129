// Two installations share one tarn-server process: each sees the other's records on a board, only
// the owner changes its own, and a server killed in the middle of a stream of uploads keeps every
// upload it acknowledged. The clients notice the loss as unreachable and reach the server again once
// it is back.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <chrono>
#include <thread>

#include "engine/net/Query.h"
#include "game/online/BackendSchema.h"
#include "tests/server/ServerHarness.h"

namespace {

using eng::net::Answer;
using eng::net::HttpBackend;
using eng::net::Query;
using eng::net::Record;

using tarn::test::DeliverUntil;
using tarn::test::Wait;

Record Fish(const std::string& name, int32_t weight) {
    Record r("FishRanking_LMB");
    r.Set("PlayerName", name);
    r.Set("Weight", weight);
    return r;
}

class SharedServer : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Output(); }
    std::shared_ptr<HttpBackend> Client(const std::string& installation) {
        return tarn::test::HttpClient(tarn::BackendSchema::Schema(), server.Url(), dir.Path(), installation);
    }
    tarn::test::TempDir dir;
    tarn::test::ServerProcess server{dir.Path()};
};

TEST_F(SharedServer, TwoInstallationsSeeEachOtherOnTheBoardAndOwnTheirOwn) {
    auto a = Client("a");
    auto b = Client("b");
    const Answer madeA = Wait(*a, [&](auto h) { a->Save(Fish("Aoi", 1800), h); });
    const Answer madeB = Wait(*b, [&](auto h) { b->Save(Fish("Ben", 2400), h); });
    ASSERT_TRUE(madeA.ok() && madeB.ok());
    for (HttpBackend* c : {a.get(), b.get()}) {
        const Answer board = Wait(
            *c, [&](auto h) { c->Find(Query("FishRanking_LMB").OrderByDescending("Weight").Limit(25), h); });
        ASSERT_EQ(board.records.size(), 2u);
        EXPECT_EQ(board.records[0].GetString("PlayerName"), "Ben");
        EXPECT_EQ(board.records[1].GetString("PlayerName"), "Aoi");
        // The own place: the records that weigh more, plus one.
        const Answer above = Wait(*c, [&](auto h) {
            c->Count(Query("FishRanking_LMB").WhereGreaterThan("Weight", int32_t(1800)), h);
        });
        EXPECT_EQ(above.count, 1);
    }
    Record theirs = madeA.records.at(0);
    theirs.Set("Weight", int32_t(9999));
    EXPECT_EQ(Wait(*b, [&](auto h) { b->Save(theirs, h); }).error->code, eng::net::Error::Code::Forbidden);
    EXPECT_EQ(Wait(*b, [&](auto h) { b->Delete("FishRanking_LMB", theirs.ObjectId(), h); }).error->code,
              eng::net::Error::Code::Forbidden);
    EXPECT_TRUE(Wait(*a, [&](auto h) { a->Save(theirs, h); }).ok()) << "the owner may";
    // An installation keeps its identity across runs: a new client on the same token file owns it still.
    a.reset();
    auto again = Client("a");
    EXPECT_TRUE(Wait(*again, [&](auto h) { again->Delete("FishRanking_LMB", theirs.ObjectId(), h); }).ok());
}

TEST_F(SharedServer, AKilledServerKeepsEveryAcknowledgedUpload) {
    auto a = Client("a");
    ASSERT_TRUE(Wait(*a, [&](auto h) { a->Save(Fish("warm-up", 1), h); }).ok());
    constexpr int kUploads = 1000;
    std::vector<std::string> acknowledged;
    int answered = 0, unreachable = 0;
    for (int i = 0; i < kUploads; ++i)
        a->Save(Fish("fish" + std::to_string(i), 1000 + i), [&](const Answer& ans) {
            ++answered;
            if (ans.ok())
                acknowledged.push_back(ans.records.at(0).ObjectId());
            else if (ans.error->code == eng::net::Error::Code::NotReachable)
                ++unreachable;
        });
    ASSERT_TRUE(DeliverUntil(*a, [&] { return acknowledged.size() >= 20; }));
    server.Kill();
    ASSERT_TRUE(DeliverUntil(*a, [&] { return answered == kUploads; }));
    EXPECT_LT(acknowledged.size(), size_t(kUploads)) << "the kill came after every upload";
    EXPECT_EQ(acknowledged.size() + size_t(unreachable), size_t(kUploads))
        << "a failure other than unreachable";
    EXPECT_FALSE(a->IsReachable());

    ASSERT_TRUE(server.Start()) << server.Output();
    // The client was told an old port; the game on a restarted server is a new client of it.
    auto back = Client("a");
    for (const std::string& id : acknowledged) {
        const Answer got = Wait(*back, [&](auto h) { back->Fetch("FishRanking_LMB", id, h); });
        ASSERT_TRUE(got.ok()) << "acknowledged upload " << id << " was lost";
    }
    const Answer all = Wait(*back, [&](auto h) { back->Count(Query("FishRanking_LMB"), h); });
    EXPECT_GE(all.count, int64_t(acknowledged.size()) + 1);
}

TEST_F(SharedServer, AClientIsUnreachableWhileTheServerIsDownAndReachableWhenItIsBack) {
    tarn::test::TempDir other;
    // A fixed port, so the same client sees the server go and come back.
    tarn::test::ServerProcess fixed(other.Path());
    ASSERT_TRUE(fixed.Start());
    const int port = fixed.Port();
    fixed.Stop();
    tarn::test::ServerProcess onPort(other.Path(), {"--port", std::to_string(port)});
    ASSERT_TRUE(onPort.Start()) << onPort.Output();
    auto a = tarn::test::HttpClient(tarn::BackendSchema::Schema(), onPort.Url(), other.Path(), "a");
    ASSERT_TRUE(Wait(*a, [&](auto h) { a->Save(Fish("Aoi", 1), h); }).ok());
    onPort.Kill();
    const Answer failed = Wait(*a, [&](auto h) { a->Find(Query("FishRanking_LMB"), h); });
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error->code, eng::net::Error::Code::NotReachable);
    EXPECT_FALSE(a->IsReachable());
    ASSERT_TRUE(onPort.Start()) << onPort.Output();
    EXPECT_TRUE(DeliverUntil(*a, [&] { return a->IsReachable(); })) << "the probe found the server again";
    EXPECT_EQ(Wait(*a, [&](auto h) { a->Count(Query("FishRanking_LMB"), h); }).count, 1);
}

}  // namespace
