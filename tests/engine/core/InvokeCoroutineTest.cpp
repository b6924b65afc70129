/*
 * Checks delayed calls and coroutines: when they run, in what order, and what ends them. The
 * fixture's caller stamps its log entries with the frame number, and SetUp has already run frame
 * 1, so a delay is counted in steps of 1/30 s from there. Methods are started by name or as
 * coroutine objects, and tests with local coroutines use small host behaviours to own them. The
 * later tests cover the finer rules, such as order within one pass and stopping a coroutine that
 * awaits another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

namespace {

class Caller : public eng::Behaviour {
  public:
    std::vector<std::string> calls;
    void Tick() { calls.push_back("Tick@" + std::to_string(eng::Time::frameCount())); }
    void Bubble() { calls.push_back("Bubble@" + std::to_string(eng::Time::frameCount())); }
    // One coroutine through a scaled wait, a real-time wait and a nested coroutine. The frame
    // numbers in its entries show which clock each wait follows.
    eng::Coroutine Waits() {
        calls.push_back("begin");
        co_await eng::WaitForSeconds{1.0f};
        calls.push_back("scaled@" + std::to_string(eng::Time::frameCount()));
        co_await eng::WaitForSecondsRealtime{0.5f};
        calls.push_back("real@" + std::to_string(eng::Time::frameCount()));
        co_await Child();
        calls.push_back("after child@" + std::to_string(eng::Time::frameCount()));
    }
    // Awaited directly by Waits and never started by name, so it is missing from the method list
    // below.
    eng::Coroutine Child() {
        calls.push_back("child");
        co_await eng::NextFrame{};
        calls.push_back("child done@" + std::to_string(eng::Time::frameCount()));
    }
    // Never ends by itself, so the number of entries shows exactly when it was stopped.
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
        // Start and the first frame are done before any test begins, so the frame numbers in the
        // tests count on from 1.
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
    // 31 frames are 1.03 s, just enough for the call due at 1.0 s.
    Step(31);                             // frames 2..32
    EXPECT_EQ(caller->calls.size(), 3u);  // at 0, 0.5 and 1.0 s after the call
    eng::Time::set_timeScale(0);
    // Two seconds of real time, in which four more calls would come if the delay were real.
    Step(60);
    EXPECT_EQ(caller->calls.size(), 3u) << "scaled time is held";
    eng::Time::set_timeScale(1);
    caller->CancelInvoke("Bubble");
    // A second of running time would bring the calls due at 1.5 and 2.0 s, had the cancel not
    // removed them.
    Step(30);
    EXPECT_EQ(caller->calls.size(), 3u);
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeCoroutine, UnknownNamesAreErrorLinesNotCrashes) {
    eng::LogCapture log;
    caller->Invoke("Nope", 0.1f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Caller.Nope"));
    EXPECT_FALSE(caller->IsInvoking());
    // Tick is a listed method but returns no coroutine, so it can be invoked by name but not
    // started as one.
    caller->StartCoroutine(std::string("Tick"));  // not a coroutine
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Tick"));
    // A repeat rate of zero is refused with an error line.
    caller->InvokeRepeating("Tick", 0, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "repeat rate"));
}

TEST_F(InvokeCoroutine, WaitsAcrossFramesScaledRealAndNested) {
    caller->StartCoroutine(std::string("Waits"));
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"begin"}))
        << "a coroutine runs at once to its first wait";
    // Set after the coroutine has begun its one-second wait: scaled waits follow the scale of the
    // frames that pass, not the one at their start.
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
    // One entry from the start itself and one for each of the two frames.
    EXPECT_EQ(caller->calls.size(), 3u);
    caller->gameObject()->SetActive(false);
    // Switching the object on again does not bring the coroutine back.
    caller->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(caller->calls.size(), 3u) << "deactivation stops coroutines";
    caller->StartCoroutine(std::string("Forever"));
    caller->StopCoroutine(std::string("Forever"));
    Step(2);
    // The fourth entry comes from the immediate run inside StartCoroutine; the stop prevents any
    // further one.
    EXPECT_EQ(caller->calls.size(), 4u);
    caller->StartCoroutine(std::string("Forever"));
    caller->Invoke("Tick", 0.05f);
    eng::Destroy(caller->gameObject());
    Step(5);
    EXPECT_EQ(eng::World::RunningCoroutines(caller), 0u);
}

// Coroutines are kept by what they wait for, but one pass still resumes them in start order, and a
// condition is read at its turn (after those started before it have run).
TEST_F(InvokeCoroutine, OnePassResumesInStartOrderWhateverTheWait) {
    std::vector<std::string> order;
    // Set by the third coroutine and read by the conditions of the first and the last, which makes
    // the order of resumption visible.
    bool flag = false;
    // Only owns the coroutines. It needs no method list, as nothing on it is called by name.
    struct Host : eng::Behaviour {};
    auto* host = eng::GameObject::Create("host")->AddComponent<Host>();
    // A lambda coroutine reads its captures from the lambda object, so these lambdas are kept in
    // named variables that outlive the steps below.
    auto until = [&]() -> eng::Coroutine {
        co_await eng::WaitUntil{[&] { return flag; }};
        order.push_back("until@" + std::to_string(eng::Time::frameCount()));
    };
    auto seconds = [&]() -> eng::Coroutine {
        // A zero wait still suspends; it resumes in the next frame's pass.
        co_await eng::WaitForSeconds{0.0f};
        order.push_back("seconds@" + std::to_string(eng::Time::frameCount()));
    };
    auto next = [&]() -> eng::Coroutine {
        co_await eng::NextFrame{};
        flag = true;
        order.push_back("next@" + std::to_string(eng::Time::frameCount()));
    };
    auto real = [&]() -> eng::Coroutine {
        co_await eng::WaitForSecondsRealtime{0.0f};
        order.push_back("real@" + std::to_string(eng::Time::frameCount()));
    };
    auto late = [&]() -> eng::Coroutine {
        co_await eng::WaitWhile{[&] { return !flag; }};
        order.push_back("while@" + std::to_string(eng::Time::frameCount()));
    };
    host->StartCoroutine(until());
    host->StartCoroutine(seconds());
    host->StartCoroutine(next());
    host->StartCoroutine(real());
    host->StartCoroutine(late());
    // In the same pass the last one reads its condition after the flag is set, so it already
    // resumes in frame 2, while the first has to wait for frame 3.
    Step();  // frame 2: the first one's condition is read before the third sets the flag
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"seconds@2", "next@2", "real@2", "while@2", "until@3"}));
}

TEST_F(InvokeCoroutine, StoppingACoroutineStopsTheOneItAwaits) {
    int inner = 0, outer = 0;
    struct Host : eng::Behaviour {};
    auto* host = eng::GameObject::Create("host")->AddComponent<Host>();
    auto child = [&]() -> eng::Coroutine {
        for (;;) {
            ++inner;
            co_await eng::NextFrame{};
        }
    };
    // The child never returns, so the line after the wait must never run; outer would show it.
    auto parent = [&]() -> eng::Coroutine {
        co_await child();
        ++outer;
    };
    const eng::CoroutineId id = host->StartCoroutine(parent());
    // The awaited child counts as a running coroutine of the same host.
    EXPECT_EQ(eng::World::RunningCoroutines(host), 2u);
    Step(2);
    // One run at the start and one for each of the two frames.
    EXPECT_EQ(inner, 3);
    // The id is the parent's, yet the child it awaits has to go too, or it would run on with
    // nobody waiting for it.
    host->StopCoroutine(id);
    EXPECT_EQ(eng::World::RunningCoroutines(host), 0u);
    // A coroutine started after them (it may take a freed slot) runs untouched.
    int other = 0;
    auto loop = [&]() -> eng::Coroutine {
        for (;;) {
            ++other;
            co_await eng::NextFrame{};
        }
    };
    host->StartCoroutine(loop());
    Step(2);
    // Unchanged while the new loop runs, so the stopped child was not revived by a later start.
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(other, 3);
}

TEST_F(InvokeCoroutine, AwaitedLoadResumesInTheFrameAfterItsActivation) {
    eng::SceneManager::RegisterScene("Next", [](eng::Scene&) {});
    struct Keeper : eng::Behaviour {};
    auto* keeper = eng::GameObject::Create("keeper")->AddComponent<Keeper>();
    // The waiting coroutine lives on this object, so it must survive the scene change it waits
    // for.
    eng::DontDestroyOnLoad(keeper->gameObject());
    auto op = eng::SceneManager::LoadSceneAsync("Next");
    // Holds the load before activation, so the test picks the frame in which it completes.
    op->allowSceneActivation = false;
    int resumed = 0, doneAt = 0;
    auto body = [&]() -> eng::Coroutine {
        co_await eng::WaitFor(op);
        resumed = eng::Time::frameCount();
    };
    keeper->StartCoroutine(body());
    Step(3);  // frames 2..4: held at 0.9
    EXPECT_EQ(resumed, 0);
    op->allowSceneActivation = true;
    Step();  // frame 5 activates it at its end
    doneAt = eng::Time::frameCount();
    EXPECT_TRUE(op->isDone());
    // Activation comes at the end of the frame, after that frame's coroutines have had their turn,
    // so the waiter resumes one frame later.
    EXPECT_EQ(resumed, 0);
    Step();
    EXPECT_EQ(resumed, doneAt + 1);
}

// First cancels a call to Second that is already due in the same frame, which tests a cancel made
// while calls are being run.
struct Pair : eng::Behaviour {
    std::vector<std::string>* calls = nullptr;
    void First() {
        calls->push_back("First");
        CancelInvoke("Second");
    }
    void Second() { calls->push_back("Second"); }
    TARN_METHODS(Pair, First, Second);
};

TEST_F(InvokeCoroutine, DelayedCallsCancelledFromAnotherCallDoNotRun) {
    std::vector<std::string> calls;
    auto* p = eng::GameObject::Create("pair")->AddComponent<Pair>();
    p->calls = &calls;
    // Both come due in the third frame, the earlier first; its cancel reaches the later one.
    p->Invoke("Second", 0.06f);
    // Asked for second but due first: frame 3 is 0.067 s after the calls, past both delays, and
    // they run by due time and not by order of request.
    p->Invoke("First", 0.05f);
    // The cancel goes by name, so it has to remove this repeating call together with the single
    // one.
    p->InvokeRepeating("Second", 0.2f, 0.1f);
    // A third of a second, long enough for repeats at 0.2 and 0.3 s to show up if they survived.
    Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"First"}));
    EXPECT_FALSE(p->IsInvoking());
}

TEST_F(InvokeCoroutine, WaitUntilChecksEachFrameFromTheNext) {
    // True from the start, so only the rule that a wait always suspends keeps the coroutine from
    // running through at once.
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
    // SetUp ran frame 1, so this is the first frame after the start.
    EXPECT_EQ(resumed, 2);
}

}  // namespace
