#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class Caller : public eng::Behaviour {
  public:
    std::vector<std::string> calls;
    void Tick() { calls.push_back("Tick@" + std::to_string(eng::Time::frameCount())); }
    void Bubble() { calls.push_back("Bubble@" + std::to_string(eng::Time::frameCount())); }
    eng::Coroutine Waits() {
        calls.push_back("begin");
        co_await eng::WaitForSeconds{1.0f};
        calls.push_back("scaled@" + std::to_string(eng::Time::frameCount()));
        co_await eng::WaitForSecondsRealtime{0.5f};
        calls.push_back("real@" + std::to_string(eng::Time::frameCount()));
        co_await Child();
        calls.push_back("after child@" + std::to_string(eng::Time::frameCount()));
    }
    eng::Coroutine Child() {
        calls.push_back("child");
        co_await eng::NextFrame{};
        calls.push_back("child done@" + std::to_string(eng::Time::frameCount()));
    }
    eng::Coroutine Forever() {
        for (;;) {
            calls.push_back("loop");
            co_await eng::NextFrame{};
        }
    }
    TARN_METHODS(Caller, Tick, Bubble, Waits, Forever);
};

class InvokeCoroutine : public tarn::test::EngineFixture {
  protected:
    Caller* caller = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        caller = eng::GameObject::Create("caller")->AddComponent<Caller>();
        Step();  // frame 1
    }
};

TEST_F(InvokeCoroutine, SeveralPendingInvokesOfOneNameAllRun) {
    caller->Invoke("Tick", 0.1f);
    caller->Invoke("Tick", 0.1f);
    caller->Invoke("Tick", 0.2f);
    EXPECT_TRUE(caller->IsInvoking("Tick"));
    EXPECT_FALSE(caller->IsInvoking("Bubble"));
    Step(10);
    // At 1/30 s frames, 0.1 s after frame 1 falls in frame 4 and 0.2 s in frame 7.
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"Tick@4", "Tick@4", "Tick@7"}));
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeCoroutine, RepeatingInvokesHoldUnderTimeScaleZeroAndCancel) {
    caller->InvokeRepeating("Bubble", 0.0f, 0.5f);
    Step(31);                             // frames 2..32
    EXPECT_EQ(caller->calls.size(), 3u);  // at 0, 0.5 and 1.0 s after the call
    eng::Time::set_timeScale(0);
    Step(60);
    EXPECT_EQ(caller->calls.size(), 3u) << "scaled time is held";
    eng::Time::set_timeScale(1);
    caller->CancelInvoke("Bubble");
    Step(30);
    EXPECT_EQ(caller->calls.size(), 3u);
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeCoroutine, UnknownNamesAreErrorLinesNotCrashes) {
    eng::LogCapture log;
    caller->Invoke("Nope", 0.1f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Caller.Nope"));
    EXPECT_FALSE(caller->IsInvoking());
    caller->StartCoroutine(std::string("Tick"));  // not a coroutine
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Tick"));
    caller->InvokeRepeating("Tick", 0, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "repeat rate"));
}

TEST_F(InvokeCoroutine, WaitsAcrossFramesScaledRealAndNested) {
    caller->StartCoroutine(std::string("Waits"));
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"begin"}))
        << "a coroutine runs at once to its first wait";
    eng::Time::set_timeScale(0.5f);
    Step(100);
    // Scaled: at half speed 1 s of game time takes 60 frames (frame 61); then 0.5 s of real time
    // is 15 frames (frame 76); the child starts there and ends a frame later.
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"begin", "scaled@61", "real@76", "child",
                                                       "child done@77", "after child@77"}));
}

TEST_F(InvokeCoroutine, CoroutinesStopWithTheirBehaviourOrObject) {
    caller->StartCoroutine(std::string("Forever"));
    Step(2);
    EXPECT_EQ(caller->calls.size(), 3u);
    caller->gameObject()->SetActive(false);
    caller->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(caller->calls.size(), 3u) << "deactivation stops coroutines";
    caller->StartCoroutine(std::string("Forever"));
    caller->StopCoroutine(std::string("Forever"));
    Step(2);
    EXPECT_EQ(caller->calls.size(), 4u);
    caller->StartCoroutine(std::string("Forever"));
    caller->Invoke("Tick", 0.05f);
    eng::Destroy(caller->gameObject());
    Step(5);
    EXPECT_EQ(eng::World::RunningCoroutines(caller), 0u);
}

TEST_F(InvokeCoroutine, WaitUntilChecksEachFrameFromTheNext) {
    bool flag = true;
    int resumed = 0;
    struct Host : eng::Behaviour {};
    auto* host = eng::GameObject::Create("host")->AddComponent<Host>();
    auto body = [&]() -> eng::Coroutine {
        co_await eng::WaitUntil{[&] { return flag; }};
        resumed = eng::Time::frameCount();
    };
    host->StartCoroutine(body());
    EXPECT_EQ(resumed, 0);
    Step();
    EXPECT_EQ(resumed, 2);
}

}  // namespace
