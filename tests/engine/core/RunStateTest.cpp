/*
 * These tests check the lifetime of run states, objects that an engine keeps one of per type,
 * makes on first request and destroys when its run ends. Small state types report through globals,
 * because they are gone by the time a test can look. Several tests put the engine in an inner
 * block so that closing it ends the run, and the checks follow after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

std::vector<std::string> g_Events;

struct Counter {
    int value = 0;
};

// Notes its making and its end, and whether its engine was still the current one then.
template <int N>
struct Noted {
    Noted() { g_Events.push_back("make " + std::to_string(N)); }
    ~Noted() {
        g_Events.push_back("end " + std::to_string(N) + (eng::Engine::Current() ? " in run" : " after run"));
    }
};

// A state that joins the frame of the engine that made it.
struct Hooked {
    int frames = 0;
    eng::Engine* engine = nullptr;
    Hooked() = default;
    // Takes the engine so that the state can register itself; the test below shows that RunState
    // picks this constructor over the default one.
    explicit Hooked(eng::Engine& e) : engine(&e) {
        // The hook holds this, so the state has to stay at the same address for as long as the
        // hook can run.
        e.AddHook(eng::Engine::Phase::EndOfFrame, [this] { ++frames; });
    }
};

// Uses a state while it goes.
struct UsesCounterAtItsEnd {
    // CurrentRunState makes the state if it is not there yet, so this destructor can create a
    // Counter in the middle of the teardown.
    ~UsesCounterAtItsEnd() { eng::Engine::CurrentRunState<Counter>().value = 99; }
};

// Notes the run's count as it goes; made after the counter, so it goes first.
int g_CountSeenAtEnd = -1;
struct ReportsCounterAtItsEnd {
    ~ReportsCounterAtItsEnd() {
        // FindRunState only looks and makes nothing, so a Counter that is already gone shows as -1
        // and not as a fresh 0.
        const Counter* c = eng::Engine::Current()->FindRunState<Counter>();
        g_CountSeenAtEnd = c ? c->value : -1;
    }
};

// An object that counts in a state of the run when it is destroyed.
class CountsAtDestroy : public eng::Behaviour {
  public:
    void OnDestroy() override { ++eng::Engine::CurrentRunState<Counter>().value; }
};

class RunStates : public ::testing::Test {
  protected:
    void SetUp() override { g_Events.clear(); }
};

TEST_F(RunStates, MadeOnFirstUseOncePerRunAndNewInTheNextRun) {
    {
        eng::Engine engine;
        // Asking with FindRunState first proves that the state does not exist until RunState is
        // called.
        EXPECT_EQ(engine.FindRunState<Counter>(), nullptr);
        Counter& c = engine.RunState<Counter>();
        EXPECT_EQ(engine.FindRunState<Counter>(), &c);
        EXPECT_EQ(&eng::Engine::CurrentRunState<Counter>(), &c);
        c.value = 5;
        EXPECT_EQ(engine.RunState<Counter>().value, 5);
    }
    eng::Engine next;
    EXPECT_EQ(next.FindRunState<Counter>(), nullptr);
    EXPECT_EQ(next.RunState<Counter>().value, 0);
}

TEST_F(RunStates, GoWithTheEngineTheLastMadeFirstWhileItIsStillCurrent) {
    {
        eng::Engine engine;
        engine.RunState<Noted<1>>();
        engine.RunState<Noted<2>>();
        engine.RunState<Noted<3>>();
        // States are kept by type, and each number gives Noted a type of its own, so this finds
        // the second one again.
        engine.RunState<Noted<2>>();  // already made: not made again
    }
    EXPECT_EQ(g_Events, (std::vector<std::string>{"make 1", "make 2", "make 3", "end 3 in run",
                                                  "end 2 in run", "end 1 in run"}));
}

TEST_F(RunStates, ObjectsAreGoneBeforeTheStatesTheyUse) {
    g_CountSeenAtEnd = -1;
    {
        eng::Engine engine;
        engine.RunState<Counter>();
        // Made after the counter on purpose: states go in reverse order, so this one can still
        // read the counter at its end.
        engine.RunState<ReportsCounterAtItsEnd>();
        eng::GameObject::Create("a")->AddComponent<CountsAtDestroy>();
        eng::GameObject::Create("b")->AddComponent<CountsAtDestroy>();
        engine.Step();
    }
    // Each object adds 1 in OnDestroy when the engine goes, so the count runs from 0 to 2 before
    // the reporter reads it.
    EXPECT_EQ(g_CountSeenAtEnd, 2) << "both objects counted before the states went";
}

TEST_F(RunStates, AStateMadeWhileTheRunEndsGoesWithIt) {
    {
        eng::Engine engine;
        engine.RunState<Noted<1>>();
        // Made last, so it goes first and asks for a Counter while the other state is still
        // waiting to go.
        engine.RunState<UsesCounterAtItsEnd>();
    }
    // The counter was made during the teardown and went too: the next run starts from 0.
    eng::Engine next;
    EXPECT_EQ(next.RunState<Counter>().value, 0);
    EXPECT_EQ(g_Events, (std::vector<std::string>{"make 1", "end 1 in run"}));
}

TEST_F(RunStates, ASecondEngineEndsTheRunOfTheOneItReplaces) {
    g_CountSeenAtEnd = -1;
    // Held by pointer so that the first engine can outlive the second and be destroyed by hand at
    // the end.
    auto first = std::make_unique<eng::Engine>();
    first->RunState<Counter>();
    first->RunState<ReportsCounterAtItsEnd>();
    eng::GameObject::Create("a")->AddComponent<CountsAtDestroy>();
    {
        // The capture must exist before the second engine, whose constructor writes the error
        // line.
        eng::LogCapture log;
        eng::Engine second;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "replaced"));
        EXPECT_EQ(g_CountSeenAtEnd, 1) << "the object left the first run before its states went";
        // The first engine object is still alive here, but its run is over and its states are
        // gone.
        EXPECT_EQ(first->FindRunState<Counter>(), nullptr);
        EXPECT_EQ(eng::World::ObjectCount(), 0u);
        EXPECT_EQ(second.RunState<Counter>().value, 0);
    }
    first.reset();
}

TEST_F(RunStates, AStateThatTakesTheEngineJoinsItsFrames) {
    eng::Engine engine;
    Hooked& h = engine.RunState<Hooked>();
    EXPECT_EQ(h.engine, &engine);
    engine.RunFrames(3);
    EXPECT_EQ(h.frames, 3);
}

TEST_F(RunStates, OutsideEveryRunOneStateIsKeptApartFromTheRuns) {
    // No engine exists yet, so this is the state kept for code that runs outside a run.
    Counter& outside = eng::Engine::CurrentRunState<Counter>();
    outside.value = 7;
    {
        eng::Engine engine;
        EXPECT_NE(&eng::Engine::CurrentRunState<Counter>(), &outside);
        EXPECT_EQ(eng::Engine::CurrentRunState<Counter>().value, 0);
        eng::Engine::CurrentRunState<Counter>().value = 3;
    }
    EXPECT_EQ(&eng::Engine::CurrentRunState<Counter>(), &outside);
    EXPECT_EQ(outside.value, 7);
    // This state outlives the test, so its value is put back for whatever uses it next in the
    // process.
    outside.value = 0;
}

}  // namespace
