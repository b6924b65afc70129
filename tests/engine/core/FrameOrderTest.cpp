/*
 * Pins the order in which one engine frame runs its phases and calls back into behaviours. A
 * recorder writes a word to a shared trace from its callbacks, engine hooks add one per phase, and
 * the tests compare the trace frame by frame. A second test counts entries to show what a time
 * scale of zero stops and what it leaves running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

namespace {

// Shared by all recorders and hooks in this file and not reset by the fixture, so a test clears it
// before it starts and between the parts it compares.
std::vector<std::string> g_Trace;

class Recorder : public eng::Behaviour {
  public:
    void Awake() override { g_Trace.push_back("Awake"); }
    void OnEnable() override { g_Trace.push_back("OnEnable"); }
    void Start() override {
        g_Trace.push_back("Start");
        // A zero delay still does not run inside Start: the call comes after Update in the same
        // frame.
        Invoke("Invoked", 0);
        StartCoroutine(Sequence());
    }
    void FixedUpdate() override { g_Trace.push_back("FixedUpdate"); }
    void Update() override {
        g_Trace.push_back("Update");
        // A posted message waits its turn; in the trace it arrives after LateUpdate.
        eng::World::PostMessage(gameObject(), "Posted");
    }
    void LateUpdate() override { g_Trace.push_back("LateUpdate"); }
    void OnGUI() override { g_Trace.push_back("OnGUI"); }
    void OnDisable() override { g_Trace.push_back("OnDisable"); }
    void OnDestroy() override { g_Trace.push_back("OnDestroy"); }
    void Invoked() { g_Trace.push_back("Invoke"); }
    void Posted() { g_Trace.push_back("Message"); }
    // Goes through three kinds of wait, so its entries show where in a frame each kind resumes.
    eng::Coroutine Sequence() {
        g_Trace.push_back("Coroutine start");
        co_await eng::WaitForFixedUpdate{};
        g_Trace.push_back("After fixed");
        co_await eng::NextFrame{};
        g_Trace.push_back("Next frame");
        co_await eng::WaitForEndOfFrame{};
        g_Trace.push_back("End of frame");
    }
    TARN_METHODS(Recorder, Invoked, Posted);
};

class FrameOrder : public tarn::test::EngineFixture {};

TEST_F(FrameOrder, CallbacksRunInTheFixedOrderOfAFrame) {
    g_Trace.clear();
    for (auto phase :
         {eng::Engine::Phase::Input, eng::Engine::Phase::Physics, eng::Engine::Phase::Animation,
          eng::Engine::Phase::Tween, eng::Engine::Phase::Render, eng::Engine::Phase::EndOfFrame}) {
        // Indexed by the phase's number, so the names must stay in the order of the enum.
        static const char* kNames[] = {"input", "physics", "animation", "tween", "render", "end hooks"};
        engine().AddHook(phase, [phase] { g_Trace.push_back(kNames[int(phase)]); });
    }
    auto* go = eng::GameObject::Create("recorder");
    go->AddComponent<Recorder>();
    // Adding the component runs these two at once; Start waits for the first frame.
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"Awake", "OnEnable"}));
    g_Trace.clear();

    // Frame 1 at 1/30 s holds one 0.02 s fixed step; frame 2 (0.0667 s) holds two more.
    Step();
    // 1/30 s holds one 0.02 s step and leaves 0.0133 s over. The coroutine gets past its fixed
    // wait here but resumes from NextFrame only in frame 2.
    const std::vector<std::string> frame1 = {"input",     "Start",       "Coroutine start", "FixedUpdate",
                                             "physics",   "After fixed", "Update",          "Invoke",
                                             "animation", "tween",       "LateUpdate",      "Message",
                                             "render",    "OnGUI",       "end hooks"};
    EXPECT_EQ(g_Trace, frame1);
    g_Trace.clear();
    Step();
    const std::vector<std::string> frame2 = {"input",   "FixedUpdate",  "physics",    "FixedUpdate",
                                             "physics", "Update",       "Next frame", "animation",
                                             "tween",   "LateUpdate",   "Message",    "render",
                                             "OnGUI",   "End of frame", "end hooks"};
    EXPECT_EQ(g_Trace, frame2);
    g_Trace.clear();

    eng::Destroy(go);
    EXPECT_TRUE(g_Trace.empty()) << "the last callbacks wait for the end of the frame";
    // The destroyed object gets no more updates. Physics still runs its two fixed steps of this
    // frame, and the object's last callbacks come after the end hooks.
    Step();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"input", "physics", "physics", "animation", "tween",
                                                 "render", "end hooks", "OnDisable", "OnDestroy"}));
}

TEST_F(FrameOrder, TimeScaleZeroStopsScaledTimeAndFixedStepsButNotRealTime) {
    g_Trace.clear();
    eng::GameObject::Create("r")->AddComponent<Recorder>();
    // Lets Start and the coroutine finish first, so that the counts below see a settled recorder.
    Step(3);
    eng::Time::set_timeScale(0);
    const float before = eng::Time::time();
    const float realBefore = eng::Time::realtimeSinceStartup();
    g_Trace.clear();
    Step(30);
    EXPECT_EQ(eng::Time::time(), before);
    EXPECT_EQ(eng::Time::deltaTime(), 0.0f);
    EXPECT_NEAR(eng::Time::unscaledDeltaTime(), 1.0f / 30, 1e-6);
    // Thirty frames of 1/30 s make one second of real time, although scaled time stood still.
    EXPECT_NEAR(eng::Time::realtimeSinceStartup() - realBefore, 1.0f, 1e-4);
    EXPECT_EQ(std::count(g_Trace.begin(), g_Trace.end(), "FixedUpdate"), 0);
    EXPECT_EQ(std::count(g_Trace.begin(), g_Trace.end(), "Update"), 30);
    eng::Time::set_timeScale(1);
    g_Trace.clear();
    Step(30);  // one second of frames holds fifty 0.02 s steps
    // The time left over from earlier frames can shift the count by one step, hence the tolerance.
    EXPECT_NEAR(double(std::count(g_Trace.begin(), g_Trace.end(), "FixedUpdate")), 50.0, 1.0);
}

}  // namespace
