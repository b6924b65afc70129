// When the answers of a store on a thread of its own reach the game: in a headless run at the start
// of the frame after the call, however slow the thread, so a seed and a script give the same run; in
// a window whenever they have arrived, the frame never waiting for the store.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Backend.h"
#include "engine/net/QueuedBackend.h"

namespace {

// A store whose every call takes `carryMs` on its thread, or waits for `release` when it is set.
class SlowQueuedStore final : public eng::net::QueuedBackend {
  public:
    explicit SlowQueuedStore(int carryMs, std::atomic<bool>* release = nullptr)
        : QueuedBackend(Schema(), "slow-store"), m_CarryMs(carryMs), m_Release(release) {
        StartWorker();
    }
    ~SlowQueuedStore() override {
        if (m_Release) *m_Release = true;
        StopWorker();
    }
    eng::net::Reachability GetReachability() const override { return eng::net::Reachability::ReachableViaWiFi; }

  protected:
    eng::net::Answer Carry(const eng::net::Request& request) override {
        if (m_Release)
            while (!*m_Release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(m_CarryMs));
        eng::net::Answer a;
        a.records.emplace_back(request.className);
        return a;
    }
    std::string Unavailable() const override { return "no slow store"; }

  private:
    static eng::net::Schema Schema() {
        eng::net::Schema s;
        s.classes.push_back({"Slow", false, eng::net::ClassAccess::Owned});
        return s;
    }
    int m_CarryMs;
    std::atomic<bool>* m_Release;
};

TEST(QueuedDelivery, AHeadlessRunAnswersEachCallAtTheStartOfTheNextFrame) {
    eng::Engine engine;  // headless
    ASSERT_TRUE(engine.Config().headless);
    auto store = std::make_shared<SlowQueuedStore>(40);
    eng::net::Net::Install(store);
    std::vector<int> answeredAt;  // the frame of each answer
    eng::net::Net::Current().Fetch("Slow", "a", [&](const eng::net::Answer& a) {
        EXPECT_TRUE(a.ok());
        answeredAt.push_back(eng::Time::frameCount());
        // A call made while answering is answered one frame later, the same way.
        eng::net::Net::Current().Fetch("Slow", "b", [&](const eng::net::Answer&) {
            answeredAt.push_back(eng::Time::frameCount());
        });
    });
    engine.Step();
    const int first = eng::Time::frameCount();
    engine.Step();
    EXPECT_EQ(answeredAt, std::vector<int>{first + 1}) << "the 40 ms call came in the next frame";
    engine.Step();
    EXPECT_EQ(answeredAt, (std::vector<int>{first + 1, first + 2}));
    EXPECT_EQ(store->OpenCalls(), 0u);
    eng::net::Net::Install(nullptr);
}

TEST(QueuedDelivery, AWindowRunStepsOnWhileTheStoreIsStillAtWork) {
    eng::EngineConfig config;
    config.headless = false;
    eng::Engine engine(config);
    std::atomic<bool> release{false};
    auto store = std::make_shared<SlowQueuedStore>(0, &release);
    eng::net::Net::Install(store);
    bool answered = false;
    eng::net::Net::Current().Fetch("Slow", "a", [&](const eng::net::Answer&) { answered = true; });
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 30.0f);
    EXPECT_FALSE(answered) << "the frames waited for the store";
    release = true;
    store->Flush();
    engine.Step(1.0f / 30.0f);
    EXPECT_TRUE(answered);
    eng::net::Net::Install(nullptr);
}

}  // namespace
