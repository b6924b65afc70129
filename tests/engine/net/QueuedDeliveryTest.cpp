// When the answers of a store on a thread of its own reach the game: the embedded store's, in a
// headless run, at the start of the frame after the call however busy its thread, so a seed and a
// script give the same run; a server's client's whenever they have arrived, the frames never waiting
// for the network.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Backend.h"
#include "engine/net/QueuedBackend.h"
#include "engine/net/SqliteBackend.h"
#include "tests/support/TempDir.h"

namespace {

// A server's client stand-in: every call waits on its thread until `release` is set.
class HeldQueuedStore final : public eng::net::QueuedBackend {
  public:
    explicit HeldQueuedStore(std::atomic<bool>& release)
        : QueuedBackend(Schema(), "held-store"), m_Release(release) {
        StartWorker();
    }
    ~HeldQueuedStore() override {
        m_Release = true;
        StopWorker();
    }
    eng::net::Reachability GetReachability() const override {
        return eng::net::Reachability::ReachableViaLocalAreaNetwork;
    }
    static eng::net::Schema Schema() {
        eng::net::Schema s;
        s.classes.push_back({"Note", false, eng::net::ClassAccess::Owned});
        return s;
    }

  protected:
    eng::net::Answer Carry(const eng::net::Request& request) override {
        while (!m_Release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        eng::net::Answer a;
        a.records.emplace_back(request.className);
        return a;
    }
    std::string Unavailable() const override { return "no held store"; }

  private:
    std::atomic<bool>& m_Release;
};

TEST(QueuedDelivery, AHeadlessRunGetsEachAnswerOfTheEmbeddedStoreAtTheStartOfTheNextFrame) {
    tarn::test::TempDir data;
    eng::EngineConfig config;
    config.dataFolder = data.Path();
    eng::Engine engine(config);  // headless
    ASSERT_TRUE(engine.Config().headless);
    eng::net::SqliteBackend::Options o;
    o.path = data.File("backend.db");
    o.installation = "this-installation";
    o.clock = [] { return int64_t(1771117200000); };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(HeldQueuedStore::Schema(), o));
    // A save and a count made in each of twenty frames, the count made while the save is answered:
    // each is answered in the frame after its call, never later, however busy the machine.
    std::vector<int> savedAt, countedAt;
    for (int i = 0; i < 20; ++i) {
        eng::net::Record note("Note");
        note.Set("n", int32_t(i));
        const int calledAt = eng::Time::frameCount();
        eng::net::Net::Current().Save(note, [&, calledAt](const eng::net::Answer& a) {
            EXPECT_TRUE(a.ok());
            savedAt.push_back(eng::Time::frameCount() - calledAt);
            const int countCalledAt = eng::Time::frameCount();
            eng::net::Net::Current().Count(eng::net::Query("Note"),
                                           [&, countCalledAt](const eng::net::Answer&) {
                                               countedAt.push_back(eng::Time::frameCount() - countCalledAt);
                                           });
        });
        engine.Step();
    }
    engine.Step();
    EXPECT_EQ(savedAt, std::vector<int>(20, 1));
    EXPECT_EQ(countedAt, std::vector<int>(20, 1));
    eng::net::Net::Install(nullptr);
}

TEST(QueuedDelivery, AHeadlessRunNeverWaitsForAServersClient) {
    eng::Engine engine;
    std::atomic<bool> release{false};
    auto store = std::make_shared<HeldQueuedStore>(release);
    eng::net::Net::Install(store);
    bool answered = false;
    eng::net::Net::Current().Fetch("Note", "a", [&](const eng::net::Answer&) { answered = true; });
    engine.RunFrames(5);
    EXPECT_FALSE(answered) << "the frames waited for the network";
    release = true;
    store->Flush();
    engine.Step();
    EXPECT_TRUE(answered);
    eng::net::Net::Install(nullptr);
}

}  // namespace
