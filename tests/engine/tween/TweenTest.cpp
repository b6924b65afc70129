/*
 * Drives the tween system frame by frame and checks values, callbacks and tween counts after known
 * amounts of time. A launch only registers the tween: the next frame starts it, or starts its
 * delay, and the frames after that move the object, so a 0.5 s tween takes three quarter-second
 * frames. Tweens of zero time deliver in that first frame. Callbacks arrive as lambdas or, by
 * method name, at a TweenReceiver whose list keeps their order. That receiver is shared within a
 * test, so tests that loop over cases clear it between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Axes;
using eng::EaseType;
using eng::GameObject;
using eng::LoopType;
using eng::Tween;
using eng::TweenArgs;
using eng::Vector3;

// Records the messages it receives by name, with the frame they came in.
class TweenReceiver : public eng::Behaviour {
  public:
    std::vector<std::string> calls;
    // The frame number lets a test check when a message came, not just that it came.
    void Done() { calls.push_back("Done@" + std::to_string(eng::Time::frameCount())); }
    void DoneWith(const std::string& arg) { calls.push_back("DoneWith " + arg); }
    void Started() { calls.push_back("Started@" + std::to_string(eng::Time::frameCount())); }
    // to_string writes six decimals, so an expected value is compared as text after the same
    // rounding.
    void UpdateFade(float alpha) { calls.push_back("UpdateFade " + std::to_string(alpha)); }
    // Tweens reach these methods through strings such as "Done", so a new callback method has to
    // be listed here as well as defined.
    TARN_METHODS(TweenReceiver, Done, DoneWith, Started, UpdateFade);
};

// Stands in for anything with a colour. It starts white, so a fade that disturbed the other
// channels would show up in the red value.
class Tint : public eng::Behaviour, public eng::IColorTarget {
  public:
    eng::Color color = eng::Color::white();
    eng::Color GetColor() const override { return color; }
    void SetColor(const eng::Color& c) override { color = c; }
};

// Frames of 0.25 s make every elapsed time exact in binary, so expected values are exact too.
constexpr float kQuarter = 0.25f;

class TweenTest : public tarn::test::EngineFixture {
  protected:
    GameObject* go = nullptr;
    GameObject* target = nullptr;
    TweenReceiver* receiver = nullptr;
    void SetUp() override {
        // The base class comes first because the objects below need its engine.
        EngineFixture::SetUp();
        go = GameObject::Create("tweened");
        target = GameObject::Create("target");
        receiver = target->AddComponent<TweenReceiver>();
        // One ordinary frame passes before the test body, so the objects are past their first
        // frame when tweens are launched.
        Step();
    }
    // Advances the engine by whole quarter-second frames. Remember the extra starting frame when
    // choosing the count: a tween of n quarters finishes on frame n + 1.
    void Quarter(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine().Step(kQuarter);
    }
};

// v = s + (e - s)(1 - 2^(-10 t / T)) with s = 0, e = 10, T = 1: 10(1 - 2^-2.5) = 8.232233,
// 10(1 - 2^-5) = 9.6875, 10(1 - 2^-7.5) = 9.944757; at t = T the curve's own 10(1 - 2^-10) =
// 9.990234, within 0.1 % of 10, with the last update just before the completion.
TEST_F(TweenTest, DefaultEaseOutExpoEndsOnTheCurvesValueWithTheLastUpdateBeforeCompletion) {
    // Updates and completion go into one list, so the list also proves that the last update comes
    // before the completion.
    std::vector<std::string> seen;
    Tween::ValueTo(go, 0.0f, 10.0f, {.time = 1.0f, .onCompleteAction = [&] { seen.push_back("complete"); }},
                   [&](float v) { seen.push_back(std::to_string(v)); });
    Quarter();  // starts: no step yet
    EXPECT_TRUE(seen.empty());
    // These frames stand at t = 0.25, 0.5, 0.75 and 1, which gives four updates and then the
    // completion.
    Quarter(4);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], std::to_string(8.232233f));
    EXPECT_EQ(seen[1], std::to_string(9.6875f));
    EXPECT_EQ(seen[2], std::to_string(9.944757f));
    EXPECT_EQ(seen[3], std::to_string(9.990234f));
    EXPECT_EQ(seen[4], "complete");
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, EveryOperationLandsExactlyOnItsEnd) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> launch;
        std::function<bool(GameObject*)> atEnd;
    };
    // No curve is named, so the default easeOutExpo applies, which ends 2^-10 short. From 1 to 0.3
    // the curve alone would stop near 0.30068, so the exact comparisons below pass only if the end
    // value itself is written.
    const TweenArgs half{.time = 0.5f};
    // The fade case reads this through a reference, so the loop must point it at the current
    // object's Tint before atEnd is called.
    Tint* tint = nullptr;
    const Case cases[] = {
        {"MoveTo", [&](GameObject* g) { Tween::MoveTo(g, Vector3(0.3f, -1.7f, 2.9f), half); },
         [](GameObject* g) {
             const Vector3 p = g->transform()->position();
             return p.x == 0.3f && p.y == -1.7f && p.z == 2.9f;
         }},
        {"MoveTo axes keeps z", [&](GameObject* g) { Tween::MoveTo(g, Axes{.x = 0.3f, .y = 0.7f}, half); },
         [](GameObject* g) {
             const Vector3 p = g->transform()->position();
             // Only x and y were given, so z keeps the 5 that the loop set before the launch.
             return p.x == 0.3f && p.y == 0.7f && p.z == 5.0f;
         }},
        {"ScaleTo axes", [&](GameObject* g) { Tween::ScaleTo(g, Axes{.x = 0.8f, .y = 1.3f}, half); },
         [](GameObject* g) {
             const Vector3 s = g->transform()->localScale();
             return s.x == 0.8f && s.y == 1.3f && s.z == 1.0f;
         }},
        {"ScaleBy", [&](GameObject* g) { Tween::ScaleBy(g, Vector3(2, 3, 1), half); },
         [](GameObject* g) { return g->transform()->localScale().y == 3.0f; }},
        {"FadeTo", [&](GameObject* g) { Tween::FadeTo(g, 0.35f, half); },
         [&](GameObject*) { return tint->color.a == 0.35f && tint->color.r == 1.0f; }},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create(c.what);
        g->transform()->set_position(Vector3(1, 1, 5));
        tint = g->AddComponent<Tint>();
        c.launch(g);
        // The first frame starts the tween and the second reaches 0.25 of 0.5 s, so a tween that
        // jumped straight to its end would be caught here.
        Quarter(2);
        EXPECT_FALSE(c.atEnd(g)) << c.what << " is not at its end half-way";
        Quarter();
        EXPECT_TRUE(c.atEnd(g)) << c.what;
        // A finished tween leaves the count in the same frame in which it lands.
        EXPECT_EQ(Tween::Count(g), 0) << c.what;
    }
}

// Linear, 0.5 s per cycle, 0.25 s frames: the first frame starts, then x moves by 0.5 a frame.
TEST_F(TweenTest, LoopsCompleteAtTheEndOfEveryCycle) {
    struct Case {
        LoopType loop;
        std::vector<float> xs;  // after each frame from the start frame on
        int completions;
    };
    // Seven frames are one start and six moves, or 1.5 s: three cycles of 0.5 s. With loop, the
    // frame that ends a cycle already shows the start value, so 1 is not seen. With pingPong, each
    // leg counts as a cycle, so there and back gives two completions.
    const Case cases[] = {
        {LoopType::none, {0, 0.5f, 1, 1, 1, 1, 1}, 1},
        {LoopType::loop, {0, 0.5f, 0, 0.5f, 0, 0.5f, 0}, 3},  // jumps back at each end
        {LoopType::pingPong, {0, 0.5f, 1, 0.5f, 0, 0.5f, 1}, 3},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create("looper");
        receiver->calls.clear();
        Tween::MoveTo(g, Vector3(1, 0, 0),
                      {.time = 0.5f,
                       .easeType = EaseType::linear,
                       .loopType = c.loop,
                       .onComplete = "Done",
                       .onCompleteTarget = target});
        std::vector<float> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            Quarter();
            xs.push_back(g->transform()->position().x);
        }
        EXPECT_EQ(xs, c.xs) << int(c.loop);
        EXPECT_EQ(int(receiver->calls.size()), c.completions) << int(c.loop);
        // The looping tweens have no end of their own. Left alive, they would go on sending "Done"
        // to the shared receiver during the next case.
        eng::Destroy(g);
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValuesAreTakenAfterIt) {
    go->transform()->set_localScale(Vector3(1, 1, 1));
    Tween::ScaleTo(go, Vector3(3, 3, 1),
                   {.time = 0.5f,
                    .delay = 0.5f,
                    .easeType = EaseType::linear,
                    .onStart = "Started",
                    .onStartTarget = target});
    Quarter(2);                                         // the call's frame, then 0.25 s of the delay
    go->transform()->set_localScale(Vector3(2, 2, 1));  // changed during the delay
    EXPECT_TRUE(receiver->calls.empty());
    // The frame that ends the delay sends onStart and reads the start values, but does not move
    // the object yet.
    Quarter();  // delay over: starts from (2, 2, 1)
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(go->transform()->localScale().x, 2.0f);
    Quarter();
    // Half-way from 2 to 3. Had the start been read at the call, when the scale was 1, this would
    // be 2.
    EXPECT_EQ(go->transform()->localScale().x, 2.5f);
    Quarter();
    EXPECT_EQ(go->transform()->localScale().x, 3.0f);
}

TEST_F(TweenTest, RealTimeTweensRunUnderTimeScaleZeroAndZeroTimeDeliversAtOnce) {
    eng::Time::set_timeScale(0);
    GameObject* filter = GameObject::Create("filter");
    filter->AddComponent<TweenReceiver>();
    GameObject* scaled = GameObject::Create("scaled");
    Tween::MoveTo(scaled, Vector3(1, 0, 0), {.time = 0.5f});
    Tween::MoveTo(go, Vector3(1, 0, 0),
                  {.time = 0.5f, .ignoreTimeScale = true, .onComplete = "Done", .onCompleteTarget = target});
    // The dimming filter: 0 → 0.8 in no time, reported by name, at once at the curve's end value
    // 0.8 (1 - 2^-10).
    Tween::ValueTo(filter, 0.0f, 0.8f, {.time = 0, .ignoreTimeScale = true, .onUpdate = "UpdateFade"});
    Quarter();
    EXPECT_EQ(filter->GetComponent<TweenReceiver>()->calls,
              std::vector<std::string>{"UpdateFade " + std::to_string(0.8f * (1.0f - 1.0f / 1024.0f))});
    // The first frame above started the real-time move; these two carry it through its 0.5 s.
    Quarter(2);
    EXPECT_EQ(go->transform()->position().x, 1.0f);
    EXPECT_EQ(receiver->calls.size(), 1u);
    // Two more seconds of real time show both that the scaled tween waits without being dropped
    // and that the finished one does not complete again.
    Quarter(8);
    EXPECT_EQ(scaled->transform()->position().x, 0.0f) << "scaled time is held";
    EXPECT_EQ(Tween::Count(scaled), 1);
    EXPECT_EQ(receiver->calls.size(), 1u) << "the real-time completion comes once";
}

TEST_F(TweenTest, StopEndsTheChosenTweensWithoutTheirCompletion) {
    struct Case {
        const char* what;
        std::function<void(GameObject* a, GameObject* b)> stop;
        // The flags follow the order in which the tweens are launched below: the two on a, the one
        // on its child, then the one on b. The ids and the expectations are matched by index, so
        // all these lists have to change together.
        bool aMove, aRotate, child, b;  // still running afterwards
    };
    const Case cases[] = {
        {"Stop(a)", [](GameObject* a, GameObject*) { Tween::Stop(a); }, false, false, true, true},
        {"Stop(a, children)", [](GameObject* a, GameObject*) { Tween::Stop(a, true); }, false, false, false,
         true},
        {"Stop(a, Rotate)", [](GameObject* a, GameObject*) { Tween::Stop(a, eng::TweenKind::Rotate); }, true,
         false, true, true},
        {"StopByName", [](GameObject*, GameObject*) { Tween::StopByName("bm"); }, true, true, true, false},
        {"Stop()", [](GameObject*, GameObject*) { Tween::Stop(); }, false, false, false, false},
    };
    for (const Case& c : cases) {
        receiver->calls.clear();
        GameObject* a = GameObject::Create("a");
        GameObject* child = GameObject::Create("child", a->transform());
        GameObject* b = GameObject::Create("b");
        const TweenArgs args{.time = 0.5f, .onComplete = "Done", .onCompleteTarget = target};
        // Only the move of b carries the name, so StopByName can be seen to pass over the others.
        TweenArgs named = args;
        named.name = "bm";
        const eng::TweenId ids[] = {
            Tween::MoveTo(a, Vector3(1, 0, 0), args), Tween::RotateAdd(a, Vector3(0, 90, 0), args),
            Tween::ScaleTo(child, Vector3(2, 2, 2), args), Tween::MoveTo(b, Vector3(0, 1, 0), named)};
        // One frame lets the tweens start, so the stop acts on running tweens and not on ones
        // still waiting.
        Quarter();
        c.stop(a, b);
        const bool expect[] = {c.aMove, c.aRotate, c.child, c.b};
        // Each tween reports "Done", so the number of survivors is also the number of messages
        // expected. For Stop(a) the child and b survive, which makes two.
        int running = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Tween::IsRunning(ids[i]), expect[i]) << c.what << " tween " << i;
            running += expect[i] ? 1 : 0;
        }
        // Two frames finish the surviving 0.5 s tweens; the third would show a late or repeated
        // completion.
        Quarter(3);
        EXPECT_EQ(int(receiver->calls.size()), running) << c.what << ": only the survivors complete";
        eng::Destroy(a);
        eng::Destroy(b);
    }
}

TEST_F(TweenTest, PauseHoldsEveryTweenDelayIncludedUntilResumed) {
    GameObject* other = GameObject::Create("other");
    const TweenArgs linear{.time = 0.5f, .easeType = EaseType::linear};
    TweenArgs delayed = linear;
    delayed.delay = 0.25f;
    Tween::MoveTo(go, Vector3(1, 0, 0), linear);
    Tween::MoveTo(other, Vector3(1, 0, 0), delayed);
    Quarter();
    Tween::Pause();
    // One second is longer than the delay and the move together, so any time that leaked through
    // the pause would show.
    Quarter(4);
    EXPECT_EQ(go->transform()->position().x, 0.0f);
    EXPECT_EQ(other->transform()->position().x, 0.0f);
    // Pause acts on the tweens that exist when it is called and is not a lasting state, which is
    // why this later one moves.
    GameObject* late = GameObject::Create("late");  // launched while paused: runs
    Tween::MoveTo(late, Vector3(1, 0, 0), linear);
    Quarter(2);
    EXPECT_EQ(late->transform()->position().x, 0.5f);
    Tween::Resume();
    // The time before the pause is not lost or repeated: go takes its first 0.25 s step, and other
    // has now waited its full 0.25 s of delay.
    Quarter();  // go moves; other ends its delay and starts
    EXPECT_EQ(go->transform()->position().x, 0.5f);
    EXPECT_EQ(other->transform()->position().x, 0.0f);
    // Given an object, Pause and Resume leave the tweens of other objects alone, so other moves on
    // while go waits.
    Tween::Pause(go);
    Quarter();
    EXPECT_EQ(go->transform()->position().x, 0.5f) << "paused on its own";
    EXPECT_EQ(other->transform()->position().x, 0.5f);
    Tween::Resume(go);
    Quarter();
    EXPECT_EQ(go->transform()->position().x, 1.0f);
}

TEST_F(TweenTest, CallbacksByNameGoToTheTargetWithTheirParameters) {
    eng::LogCapture log;
    GameObject* other = GameObject::Create("other");
    TweenReceiver* own = other->AddComponent<TweenReceiver>();
    // The three tweens on go are of different kinds, so none replaces another and their callbacks
    // can be told apart in one run.
    Tween::MoveTo(
        go, Vector3(1, 0, 0),
        {.time = 0.25f, .onComplete = "DoneWith", .onCompleteTarget = target, .onCompleteParams = "seven"});
    Tween::MoveTo(other, Vector3(1, 0, 0),
                  {.time = 0.25f, .onComplete = "Done"});  // no target: the object itself
    Tween::RotateAdd(go, Vector3(0, 10, 0), {.time = 0.25f, .onComplete = "Done", .onCompleteTarget = other});
    // With no target named, the method is looked for on go, which has no such method; the failure
    // is logged and the test goes on.
    Tween::ScaleTo(go, Vector3(2, 2, 2), {.time = 0.25f, .onComplete = "NoSuchMethod"});
    Quarter(2);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"DoneWith seven"});
    // Both completions fall in the frame just run, so the two entries carry the same number, the
    // one frameCount still returns here.
    EXPECT_EQ(own->calls, (std::vector<std::string>(2, "Done@" + std::to_string(eng::Time::frameCount()))))
        << "its own completion and the rotation's";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchMethod")) << "a name nobody has is an error line";
}

// Covers the two ways a callback can lose its partner. If the moving object dies, its tween ends
// and the living target hears nothing. If only the listener dies, the tween still runs to its end
// and the message is dropped.
TEST_F(TweenTest, DestroyedTargetsAndObjectsEndSilently) {
    eng::LogCapture log;
    GameObject* doomed = GameObject::Create("doomed");
    GameObject* listener = GameObject::Create("listener");
    listener->AddComponent<TweenReceiver>();
    Tween::MoveTo(doomed, Vector3(1, 0, 0), {.time = 0.5f, .onComplete = "Done", .onCompleteTarget = target});
    Tween::MoveTo(go, Vector3(1, 0, 0), {.time = 0.5f, .onComplete = "Done", .onCompleteTarget = listener});
    // The tweens are started first, so the objects are destroyed while their tweens are under way.
    Quarter();
    eng::Destroy(doomed);
    eng::Destroy(listener);
    Quarter(3);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(go->transform()->position().x, 1.0f) << "the tween itself still runs to its end";
    EXPECT_EQ(Tween::Count(), 0);
    // A destroyed listener is told apart from a wrong method name, which does log an error.
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Done"));
}

TEST_F(TweenTest, ATweenHoldsWhileItsObjectIsHidden) {
    Tween::MoveTo(go, Vector3(1, 0, 0), {.time = 0.5f, .easeType = EaseType::linear});
    Quarter(2);
    go->SetActive(false);
    // Three hidden frames last 0.75 s, more than the 0.25 s left, so a tween that kept time while
    // hidden would have jumped to its end.
    Quarter(3);
    EXPECT_EQ(go->transform()->position().x, 0.5f);
    go->SetActive(true);
    Quarter();
    EXPECT_EQ(go->transform()->position().x, 1.0f);
}

TEST_F(TweenTest, TweensOfOneObjectRunTogetherAndAnIdenticalRestartIsDropped) {
    std::vector<float> a, b;
    // Two value tweens on the same object with the same numbers and times are not taken for
    // duplicates: each has its own callback, and both run.
    Tween::ValueTo(go, 0.0f, 1.0f, {.time = 0.5f, .easeType = EaseType::linear},
                   [&](float v) { a.push_back(v); });
    Tween::ValueTo(go, 0.0f, 1.0f, {.time = 0.5f, .easeType = EaseType::linear},
                   [&](float v) { b.push_back(v); });
    // Kept in a variable so that the repeated call below passes exactly the same arguments.
    const TweenArgs move{
        .time = 1.0f, .easeType = EaseType::linear, .onComplete = "Done", .onCompleteTarget = target};
    Tween::MoveTo(go, Vector3(2, 0, 0), move);
    Tween::RotateAdd(go, Vector3(0, 90, 0), {.time = 1.0f, .easeType = EaseType::linear});
    Quarter(2);
    // The same move again while it runs: dropped, so the running one keeps its pace.
    Tween::MoveTo(go, Vector3(2, 0, 0), move);
    Quarter();
    EXPECT_EQ(a, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(b, a) << "both value tweens ran to their ends";
    EXPECT_EQ(go->transform()->position().x, 1.0f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 1e-3f);
    // The move and the rotation remain; both value tweens have finished and left the count.
    EXPECT_EQ(Tween::Count(go), 2);
    // A different move of the same kind replaces the running one, which never completes.
    Tween::MoveTo(go, Vector3(-1, 0, 0), {.time = 0.5f, .easeType = EaseType::linear});
    Quarter(3);
    EXPECT_EQ(go->transform()->position().x, -1.0f);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(TweenTest, RotationsTurnTheShortWayAddDegreesOrWholeTurns) {
    struct Case {
        const char* what;
        float startYaw;
        std::function<void(GameObject*, const TweenArgs&)> launch;
        float midYaw, endYaw;
    };
    // From 350 to 10 the short way is 20 degrees forward, so the middle is 0; the long way back
    // would pass 180. RotateAdd takes degrees, 30 + 90 = 120 with 75 half-way. RotateBy takes
    // whole turns, so 0.25 means 90 degrees.
    const Case cases[] = {
        {"RotateTo 350 → 10 through 0", 350,
         [](GameObject* g, const TweenArgs& a) { Tween::RotateTo(g, Vector3(0, 10, 0), a); }, 0, 10},
        {"RotateAdd 90", 30,
         [](GameObject* g, const TweenArgs& a) { Tween::RotateAdd(g, Vector3(0, 90, 0), a); }, 75, 120},
        {"RotateBy a quarter turn", 0,
         [](GameObject* g, const TweenArgs& a) { Tween::RotateBy(g, Vector3(0, 0.25f, 0), a); }, 45, 90},
    };
    auto yawNear = [](GameObject* g, float yaw) {
        // Compares rotations and not yaw numbers, because 0 and 360 degrees are the same rotation
        // but far apart as numbers.
        return eng::Quaternion::Angle(g->transform()->rotation(), eng::Quaternion::Euler(0, yaw, 0)) < 0.01f;
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create(c.what);
        g->transform()->set_eulerAngles(Vector3(0, c.startYaw, 0));
        c.launch(g, {.time = 0.5f, .easeType = EaseType::linear});
        Quarter(2);
        EXPECT_TRUE(yawNear(g, c.midYaw)) << c.what << ": " << g->transform()->eulerAngles().y;
        Quarter();
        EXPECT_TRUE(yawNear(g, c.endYaw)) << c.what << ": " << g->transform()->eulerAngles().y;
    }
}

TEST_F(TweenTest, ColourTweensReachEveryTargetOfTheObjectAndItsChildren) {
    struct Case {
        bool includeChildren;
        bool childChanges;
    };
    // The second case shows that the child keeps its blue when children are left out, so the first
    // case's change is due to the flag.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        GameObject* g = GameObject::Create("coloured");
        Tint* own = g->AddComponent<Tint>();
        GameObject* child = GameObject::Create("child", g->transform());
        // Unlike a tween whose own object is hidden, which waits, this tween belongs to the active
        // parent and only writes to the hidden child.
        child->SetActive(false);  // hidden children are coloured too
        Tint* inChild = child->AddComponent<Tint>();
        inChild->color = eng::Color(0, 0, 1, 1);
        Tween::ColorTo(g, eng::Color(1, 0, 0, 0.5f), {.time = 0.25f, .includeChildren = c.includeChildren});
        Tween::FadeTo(GameObject::Create("plain"), 0.0f, {.time = 0.25f});  // no colour target: harmless
        Quarter(2);
        EXPECT_EQ(own->color, eng::Color(1, 0, 0, 0.5f));
        EXPECT_EQ(inChild->color == eng::Color(1, 0, 0, 0.5f), c.childChanges) << c.includeChildren;
        GameObject* faded = GameObject::Create("faded");
        Tint* tint = faded->AddComponent<Tint>();
        tint->color = eng::Color(0.2f, 0.4f, 0.6f, 1);
        // FadeTo changes alpha alone; the three other channels are given distinct values so that a
        // mix-up between them would show.
        Tween::FadeTo(faded, 0.25f, {.time = 0.25f});
        Quarter(2);
        EXPECT_EQ(tint->color, eng::Color(0.2f, 0.4f, 0.6f, 0.25f)) << "a fade keeps the colour";
    }
}

TEST_F(TweenTest, TimeFromSpeedAndBadTimesAreLogged) {
    eng::LogCapture log;
    // The duration is the distance over the speed: 1 / 2 = 0.5 s, hence 0.5 after the second frame
    // and 1 after the third.
    Tween::MoveTo(go, Vector3(1, 0, 0), {.speed = 2.0f, .easeType = EaseType::linear});  // 1 m at 2 m/s
    Quarter(2);
    EXPECT_EQ(go->transform()->position().x, 0.5f);
    Quarter();
    EXPECT_EQ(go->transform()->position().x, 1.0f);
    GameObject* other = GameObject::Create("other");
    Tween::ScaleTo(other, Vector3(2, 2, 2), {.time = -1.0f});
    // The warning is written by the call itself, before any frame has run.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "time -1"));
    Quarter();
    EXPECT_EQ(other->transform()->localScale().x, 2.0f) << "treated as no time";
    // Id 0 stands for no tween, so a caller can tell that nothing was launched.
    EXPECT_EQ(Tween::MoveTo(nullptr, Vector3(), {}), 0u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no object"));
}

}  // namespace

namespace {

// A move along several points, each leg started from the last one's completion (the screens' falling
// and sliding panels work so): every leg starts where the last ended, in the same frame.
TEST_F(TweenTest, ALegStartedFromACompletionStartsWhereTheLastEnded) {
    const Vector3 points[] = {Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)};
    int leg = 0;
    std::vector<int> notified;
    // The function captures itself and the locals by reference, and the copies handed to the
    // tweens still refer to these originals. The chain must therefore finish before the test
    // returns, which the final count of 0 confirms.
    std::function<void()> next = [&] {
        notified.push_back(leg);
        // leg is recorded before it is raised: the first completion notes 0 and launches
        // points[1], the third notes 2, raises leg to 3 and launches nothing, which ends the
        // chain.
        if (++leg < 3)
            Tween::MoveTo(go, points[leg],
                          {.time = 0.25f, .easeType = EaseType::linear, .onCompleteAction = next});
    };
    Tween::MoveTo(go, points[0], {.time = 0.25f, .easeType = EaseType::linear, .onCompleteAction = next});
    Quarter(2);  // start, first leg done; the second starts in that same pass
    EXPECT_EQ(notified, std::vector<int>{0});
    // One frame is enough for this leg, since its starting frame was the one in which the leg
    // before it completed. The three legs take four frames in all, not six.
    Quarter();
    EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 0));
    Quarter();
    EXPECT_EQ(notified, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(go->transform()->position(), Vector3(0, 1, 0));
    EXPECT_EQ(Tween::Count(), 0);
}

// Each test makes a new engine, often at the old one's address: the tweens of the old one must go.
TEST(TweenEngine, ANewEngineStartsWithNoTweensAndRunsItsOwn) {
    for (int round = 0; round < 2; ++round) {
        // The engine lives for one round and is destroyed at the end of the loop body, so the
        // second round meets whatever the first left behind.
        eng::Engine engine;
        EXPECT_EQ(Tween::Count(), 0) << round;
        GameObject* go = GameObject::Create("g");
        Tween::MoveTo(go, Vector3(1, 0, 0), {.time = 0.25f});
        engine.Step(kQuarter);
        engine.Step(kQuarter);
        EXPECT_EQ(go->transform()->position().x, 1.0f) << round;
        // Five seconds is far longer than the round, so this tween is still active when its engine
        // goes; the next round's Count would reveal it if it outlived that engine.
        Tween::MoveTo(go, Vector3(2, 0, 0), {.time = 5.0f});  // left running
    }
}

}  // namespace
