/*
 * Drives an Animator through whole engine frames and checks what it leaves behind: the current
 * state and its normalised time, parameters, fired events, sampled curves, IK goals and log lines.
 * The fixture puts an animator and an event receiver on one object and loads a controller from the
 * test fixtures; several tests then swap in a small controller written as JSON. Play and a
 * controller swap show at once, while parameters and triggers take effect in the next frame.
 * Expected times are worked out from the frame length, so changing a step size or a clip length
 * changes the numbers asserted after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Animator;
using eng::AnimatorController;
using eng::AvatarIKGoal;
using eng::GameObject;

// Takes the animation events of the fixture controller.
class AnimEventReceiver : public eng::Behaviour {
  public:
    // Calls in the order they arrive, with the argument spelled out, so one comparison checks
    // order, count and payload.
    std::vector<std::string> calls;
    void OnHalf() { calls.push_back("OnHalf"); }
    void AnimatorReceiveCastThrowEnd(const std::string& arg) { calls.push_back("CastThrowEnd " + arg); }
    void OnSpin(int n) { calls.push_back("OnSpin " + std::to_string(n)); }
    // Controller events name their function as a string, so a handler has to be listed here to be
    // found by that name.
    TARN_METHODS(AnimEventReceiver, OnHalf, AnimatorReceiveCastThrowEnd, OnSpin);
};

// Sets its goals inside the IK callback, as the animator lets go of weights that are not set again
// in a frame. One position weight is deliberately above the range, to see it clamped.
class RightHand : public eng::Behaviour, public eng::IAnimatorIK {
  public:
    std::vector<int> layers;
    void OnAnimatorIK(int layerIndex) override {
        layers.push_back(layerIndex);
        Animator* a = GetComponent<Animator>();
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, 2.0f);  // held to 1
        a->SetIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
        a->SetIKPosition(AvatarIKGoal::RightHand, eng::Vector3(1, 2, 3));
        a->SetIKRotation(AvatarIKGoal::RightHand, eng::Quaternion::Euler(0, 90, 0));
        a->SetLookAtWeight(0.7f);
        a->SetLookAtPosition(eng::Vector3(0, 1, 5));
    }
};

class AnimatorTest : public tarn::test::EngineFixture {
  protected:
    GameObject* go = nullptr;
    Animator* animator = nullptr;
    AnimEventReceiver* receiver = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Resources::SetRoot(TARN_TEST_FIXTURES);
        go = GameObject::Create("angler");
        animator = go->AddComponent<Animator>();
        // The receiver sits on the animator's own object, which is where the events are delivered.
        receiver = go->AddComponent<AnimEventReceiver>();
        animator->set_runtimeAnimatorController(AnimatorController::LoadController("anim/Angler"));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a missing
        // controller.
        ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    }
    // Frames of an exact binary length keep normalised times exact.
    void Frame(float seconds = 0.25f, int frames = 1) {
        // Each pass is one complete engine frame, so Frame(0.25f, 4) gives four chances to change
        // state where Frame(1.0f) gives one.
        for (int i = 0; i < frames; ++i) engine().Step(seconds);
    }
    // The state is returned by value, so call this again after a step or a Play to see the new
    // one.
    eng::AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }
};

// Walks Wait to Cast and back. A bool alone is enough to leave Wait, but the way back also needs
// Cast's exit time, so clearing the bool early does not cut the throw short.
TEST_F(AnimatorTest, BoolsDriveTransitionsAndExitTimesHoldTheWayBack) {
    Frame();
    EXPECT_TRUE(Info().IsName("Wait"));
    EXPECT_EQ(Info().normalizedTime, 0.25f);
    animator->SetBool("IsCast", true);
    Frame();  // Wait reaches 0.5 (its event), then goes to Cast
    EXPECT_TRUE(Info().IsName("Cast"));
    EXPECT_TRUE(Info().IsName("Base Layer.Cast"));
    EXPECT_TRUE(Info().IsTag("Throw"));
    // The new state starts at zero: it gets no share of the 0.25 s frame that fired the
    // transition.
    EXPECT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_EQ(Info().fullPathHash, Animator::StringToHash("Base Layer.Cast"));
    // The condition for going back holds from here on, so only the exit time keeps Cast running in
    // the next frame.
    animator->SetBool("IsCast", false);
    Frame();  // 0.25 s of a 0.5 s clip: before its exit time
    EXPECT_TRUE(Info().IsName("Cast"));
    EXPECT_EQ(Info().normalizedTime, 0.5f);
    // Cast reaches 0.5 s, a normalised 1.0, which passes its exit time.
    Frame();
    EXPECT_TRUE(Info().IsName("Wait"));
    // Both events fire in the very frame in which their state is left, so events have to be
    // handled before the transition drops the old state.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnHalf", "CastThrowEnd throw"}));
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    Frame();
    EXPECT_TRUE(Info().IsName("Wait")) << "a reset trigger fires nothing";
    animator->SetTrigger("Hit");
    // This frame only enters Hit. Its clip starts at zero, so the three frames below bring it to
    // 0.375 s.
    Frame(0.125f);
    EXPECT_TRUE(Info().IsName("Hit"));
    Frame(0.125f, 3);  // 0.375 s of a 0.3 s clip: exit time passed, a 0.1 s cross-fade to Wait begins
    // During a fade the current state is still the old one; the target is reported as the next
    // state until the fade is over.
    EXPECT_TRUE(Info().IsName("Hit"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Wait"));
    // 0.125 s outlasts the 0.1 s fade, so Wait becomes current. It has run for the full frame,
    // 0.125 of its one-second clip.
    Frame(0.125f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Info().IsName("Wait"));
    EXPECT_EQ(Info().normalizedTime, 0.125f) << "Wait ran during the fade";
    // One more second gives the trigger eight chances to fire again, if the transition had left it
    // set.
    Frame(0.125f, 8);
    EXPECT_TRUE(Info().IsName("Wait")) << "the trigger was used up";
}

// Play switches state without waiting for a frame. Normalised time is elapsed time over clip
// length and is not cut at 1, whether the state loops or not.
TEST_F(AnimatorTest, PlayByNameAndNormalisedTimeGrowingPastOne) {
    animator->SetBool("IsCast", true);  // Cast stays
    animator->Play("Cast");
    EXPECT_TRUE(Info().IsName("Cast")) << "at once";
    Frame(0.25f, 4);  // 1 s of a 0.5 s clip that does not loop
    EXPECT_EQ(Info().normalizedTime, 2.0f);
    EXPECT_EQ(Info().length, 0.5f);
    EXPECT_FALSE(Info().loop);
    // Without a time argument, playing the state that is already current is no restart.
    animator->Play("Cast");
    EXPECT_EQ(Info().normalizedTime, 2.0f) << "playing the current state keeps its time";
    animator->Play("Cast", 0, 0.0f);
    EXPECT_EQ(Info().normalizedTime, 0.0f) << "a given time restarts it";
    // The layer is left open with -1 and the state is still found. Two frames of 0.25 s over a 0.1
    // s clip make five passes; 0.1 has no exact binary form, hence the tolerance.
    animator->Play("Spin", -1, 0.0f);
    Frame(0.25f, 2);
    EXPECT_NEAR(Info().normalizedTime, 5.0f, 1e-5f) << "a looping state counts its passes";

    // The capture has to exist before the calls whose warnings it is asked about.
    eng::LogCapture log;
    animator->Play("Nope");
    animator->Play("Wait", 3);
    // Neither an unknown state nor an unknown layer disturbs the state that is playing.
    EXPECT_TRUE(Info().IsName("Spin"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Nope\" could not be found"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "layer 3"));
}

// Events are counted by the span a frame covers, not by where it ends: a long frame fires one call
// for every time the event's place is crossed.
TEST_F(AnimatorTest, EventsFireOncePerCrossingThroughHitchesAndLoopWraps) {
    animator->Play("Spin", 0, 0.0f);  // 0.1 s loop, event at 0.05 s
    Frame(0.3f);                      // three passes in one long frame
    // The crossings are at 0.5, 1.5 and 2.5 passes.
    EXPECT_EQ(receiver->calls, std::vector<std::string>(3, "OnSpin 7"));
    Frame(0.27f);  // from pass 3.0 to 5.7: events at 3.5, 4.5, 5.5
    EXPECT_EQ(receiver->calls.size(), 6u);

    // Cleared so that the exact comparison below sees Cast's event alone.
    receiver->calls.clear();
    // Keeps Cast from going back to Wait, so the clip runs on well past its end.
    animator->SetBool("IsCast", true);
    animator->Play("Cast", 0, 0.0f);  // 0.5 s, not looping, event at its end
    // 1.2 s is 2.4 lengths of the clip, but a state that does not loop reaches its end once, so
    // the event comes once.
    Frame(0.3f, 4);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"CastThrowEnd throw"});
}

// Speed scales the animator's clock, 0 freezes it and disabling holds it; none of them resets the
// state. Setting a new controller does, for both state and parameters.
TEST_F(AnimatorTest, SpeedEnabledParametersAndControllerSwap) {
    animator->set_speed(2.0f);
    Frame();
    // 0.25 s at double speed covers 0.5 of the one-second Wait clip.
    EXPECT_EQ(Info().normalizedTime, 0.5f);
    animator->set_speed(0.0f);
    Frame();
    EXPECT_EQ(Info().normalizedTime, 0.5f);
    animator->set_speed(1.0f);
    animator->set_enabled(false);
    Frame();
    animator->set_enabled(true);
    EXPECT_EQ(Info().normalizedTime, 0.5f) << "disabled: held, and the state is kept";

    // Nothing here has set Power, so this is the default that came with the controller.
    EXPECT_EQ(animator->GetFloat("Power"), 0.5f);
    animator->SetInteger("Motion", 2);
    Frame();
    EXPECT_TRUE(Info().IsName("Spin"));

    eng::LogCapture log;
    // A wrong name or a wrong type costs a warning and nothing else; reading a missing bool gives
    // false.
    animator->SetBool("Missing", true);
    animator->SetFloat("IsCast", 1.0f);
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Missing\" does not exist"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"IsCast\" is a bool, not a float"));

    // Set just before the swap, so that the check for false below shows a reset and not a value
    // that was never changed.
    animator->SetBool("IsCast", true);
    animator->set_runtimeAnimatorController(AnimatorController::LoadController("anim/Angler"));
    // No frame is stepped after the swap: the default state is current at once, at time zero.
    EXPECT_TRUE(Info().IsName("Wait"));
    EXPECT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->GetBool("IsCast")) << "a new controller starts from its defaults";
}

// An exit time below 1 on a looping state comes round once per pass: at 0.5, 1.5, 2.5 and so on. A
// condition that turns true after this pass's point has to wait for the next one.
TEST_F(AnimatorTest, ExitTimeBelowOneOfALoopingStateWaitsForTheNextPass) {
    animator->set_runtimeAnimatorController(AnimatorController::FromJson(R"({
        "parameters": [{"name": "Go", "type": "bool"}],
        "states": [{"name": "Idle", "length": 1, "loop": true,
                    "transitions": [{"to": "Run", "hasExitTime": true, "exitTime": 0.5,
                                     "conditions": [{"parameter": "Go", "mode": "if"}]}]},
                   {"name": "Run", "length": 1}]})"));
    Frame(0.25f, 3);  // Idle at 0.75: this pass's 0.5 has gone by
    animator->SetBool("Go", true);
    Frame(0.25f, 2);
    EXPECT_TRUE(Info().IsName("Idle")) << "1.25: still before 1.5";
    // Reaches 1.5, the exit point of the second pass, with Go still set.
    Frame();
    EXPECT_TRUE(Info().IsName("Run"));
}

// Stands in for a component with a colour, so that a "color.a" curve has something to write to and
// the result can be read back.
class Tint : public eng::Behaviour, public eng::IColorTarget {
  public:
    eng::Color color = eng::Color::white();
    eng::Color GetColor() const override { return color; }
    void SetColor(const eng::Color& c) override { color = c; }
};

// A lure's clip moves its "Root" child, never the object itself; the game reads the child back.
TEST_F(AnimatorTest, StateCurvesDriveChildrenAndColoursAtTheClipTime) {
    // The child's name is what the curve's path is matched against.
    GameObject* root = GameObject::Create("Root", go->transform());
    Tint* tint = go->AddComponent<Tint>();
    eng::LogCapture log;
    // Tangent 1 on a 0..1 segment is a straight line (Hermite at s = 0.25: 0.140625 + 0.15625 - 0.046875).
    animator->set_runtimeAnimatorController(AnimatorController::FromJson(R"({"states": [{
        "name": "Dart", "length": 1, "loop": true, "curves": [
          {"path": "Root", "property": "localPosition.z", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
          {"path": "", "property": "color.a", "keys": [[0, 1, -1, -1], [1, 0, -1, -1]]},
          {"path": "Nowhere", "property": "localScale.x", "keys": [[0, 2]]}]}]})"));
    // A quarter of the way, z has risen from 0 to 0.25 and alpha has fallen from 1 to 0.75.
    Frame();
    EXPECT_NEAR(root->transform()->localPosition().z, 0.25f, 1e-6f);
    EXPECT_NEAR(tint->color.a, 0.75f, 1e-6f);
    // The curve is bound to the child, so the animated object must not move.
    EXPECT_EQ(go->transform()->position(), eng::Vector3(0, 0, 0));
    Frame(0.25f, 4);  // 1.25 passes: the loop is a quarter into its second pass
    EXPECT_NEAR(root->transform()->localPosition().z, 0.25f, 1e-6f);
    // Five frames have sampled the controller by now, so a report made per frame would count 5.
    EXPECT_EQ(log.Count("\"Nowhere\""), 1u) << "a missing child is reported once";
}

// The animator calls OnAnimatorIK on its object's behaviours once a frame for the layer, and what
// they set stays readable after the frame.
TEST_F(AnimatorTest, TheIKPassLetsBehavioursSetGoalsForTheRenderer) {
    RightHand* hand = go->AddComponent<RightHand>();
    Frame();
    EXPECT_EQ(hand->layers, std::vector<int>{0});
    // Held by reference, so the last check of this test reads the weight after the second frame
    // and not a copy from the first.
    const Animator::IKGoal& goal = animator->ikGoal(AvatarIKGoal::RightHand);
    // RightHand asked for 2.0, which is clamped to 1.
    EXPECT_EQ(goal.positionWeight, 1.0f);
    EXPECT_EQ(goal.rotationWeight, 1.0f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), eng::Vector3(1, 2, 3));
    EXPECT_EQ(animator->lookAt().weight, 0.7f);
    EXPECT_EQ(animator->lookAt().position, eng::Vector3(0, 1, 5));
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    // A disabled behaviour gets no IK callback, so nobody renews the goal in the next frame.
    hand->set_enabled(false);
    Frame();
    EXPECT_EQ(hand->layers.size(), 1u);
    EXPECT_EQ(goal.positionWeight, 0.0f) << "a goal nobody sets this frame lets go";
}

// Bad input costs as little as possible: text that is not a JSON object gives no controller, while
// a bad entry inside one is logged and dropped and the rest still loads.
TEST_F(AnimatorTest, BadControllerEntriesAreDroppedWithALogLine) {
    struct Case {
        const char* json;
        const char* logged;
        // True if a controller must still come back, without the bad entry.
        bool loads;
    };
    const Case cases[] = {
        {"[]", "is not a JSON object", false},
        {"{", "is not valid JSON", false},
        {R"({"states": [{"name": "A", "length": 0}]})", "length 0 is not above 0", true},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "declared twice", true},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})",
         "unknown state \"B\"", true},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "if"}]}]}]})",
         "unknown parameter \"P\"", true},
        {R"({"parameters": [{"name": "P", "type": "bool"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "greater"}]}]}]})",
         "does not fit", true},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "needs a condition or an exit time",
         true},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
         "outside the clip", true},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})", "default state \"Z\" does not exist", true},
        {R"({"parameters": [{"name": "P", "type": "vector"}]})", "no type bool, int, float or trigger", true},
        {R"({"states": [{"name": "A", "curves": [{"property": "rotation.w", "keys": []}]}]})",
         "not one the animator can drive", true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so that a line logged by an earlier row cannot satisfy
        // this one.
        eng::LogCapture log;
        auto controller = AnimatorController::FromJson(std::string(c.json), "test");
        EXPECT_EQ(controller != nullptr, c.loads) << c.json;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged)) << c.json;
        // The row with only a bad parameter declares no state, so there is nothing to index.
        if (controller && !controller->states().empty()) {
            EXPECT_EQ(controller->states()[0].name, "A");
            // The transitions in this table are all faulty, so none may survive on the state.
            EXPECT_TRUE(controller->states()[0].transitions.empty()) << c.json;
            // A state whose length was refused, or never given, still gets a positive one, which
            // keeps the division for normalised time valid.
            EXPECT_GT(controller->states()[0].length, 0.0f);
        }
    }
    eng::LogCapture log;
    // A missing file is reported as null plus a log line.
    EXPECT_EQ(AnimatorController::LoadController("anim/Missing"), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace

namespace {

// A two-second loop that carries "Root" from z 0 to 1 in a straight line and calls OnHalf at 0.5 s.
constexpr const char* kGlideController = R"({"states": [{"name": "Glide", "length": 2, "loop": true,
    "events": [{"time": 0.5, "function": "OnHalf"}],
    "curves": [{"path": "Root", "property": "localPosition.z", "keys": [[0, 0, 0.5, 0.5], [2, 1, 0.5, 0.5]]}]}]})";

// The pose interval limits how often curves are written to transforms. Clock and events go on at
// full rate, so all three rows must end at the same time with the same single event.
TEST_F(AnimatorTest, APoseIntervalSparesThePoseButNotTheClockOrTheEvents) {
    struct Case {
        const char* what;
        float interval;
        // The size of this list also decides how many frames the row runs.
        std::vector<bool> written;  // per frame of 0.25 s
    };
    const float never = eng::Mathf::Infinity;
    const Case cases[] = {
        {"every frame", 0.0f, {true, true, true, true, true, true}},
        // The first frame poses a model that has none yet, then once in every 0.5 s.
        {"coarse", 0.5f, {true, false, true, false, true, false}},
        {"unseen", never, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Models of earlier rows go on running, so each row builds its own and reads only that
        // model's receiver and child.
        GameObject* model = GameObject::Create(c.what);
        GameObject* root = GameObject::Create("Root", model->transform());
        auto* glide = model->AddComponent<Animator>();
        auto* events = model->AddComponent<AnimEventReceiver>();
        glide->set_runtimeAnimatorController(AnimatorController::FromJson(kGlideController));
        glide->set_poseInterval(c.interval);
        std::vector<bool> written;
        for (size_t f = 0; f < c.written.size(); ++f) {
            Frame();
            // The flag speaks of the latest frame only, so it is sampled after every step.
            written.push_back(glide->poseWritten());
        }
        EXPECT_EQ(written, c.written) << c.what;
        // Six frames of 0.25 s: 0.75 of the loop, past the event at a quarter of it.
        EXPECT_EQ(glide->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f) << c.what;
        EXPECT_EQ(events->calls, std::vector<std::string>{"OnHalf"}) << c.what;
        // Pose at 1.5 s is z 0.75; the coarse one was last written at 1.25 s (z 0.625); unseen, none.
        const float z = c.interval == 0.0f ? 0.75f : c.interval == never ? 0.0f : 0.625f;
        // A skipped pose is not caught up later: the coarse row writes at 0.25, 0.75 and 1.25 s,
        // and the frame at 1.5 s leaves z at 1.25 / 2.
        EXPECT_NEAR(root->transform()->localPosition().z, z, 1e-6f) << c.what;
    }
}

TEST_F(AnimatorTest, AModelComingIntoSightTakesThePoseOfItsClockAtOnce) {
    GameObject* root = GameObject::Create("Root", go->transform());
    animator->set_runtimeAnimatorController(AnimatorController::FromJson(kGlideController));
    animator->set_poseInterval(eng::Mathf::Infinity);
    // The clock runs to 0.75 s although the pose is never written.
    Frame(0.25f, 3);
    EXPECT_EQ(root->transform()->localPosition().z, 0.0f) << "unseen, nothing moved";
    // Seen again, even only coarsely: the pose of 1.0 s (z 0.5) in the same frame, not at a later tick.
    animator->set_poseInterval(10.0f);
    // The interval of 10 s is far longer than this test, so a write in this frame can only come
    // from leaving the infinite interval.
    Frame();
    EXPECT_TRUE(animator->poseWritten());
    EXPECT_NEAR(root->transform()->localPosition().z, 0.5f, 1e-6f);
    Frame();
    EXPECT_FALSE(animator->poseWritten()) << "then it waits for its interval";
    // Back to every frame: the clock stands at 1.5 s after the next step, which is z 0.75.
    animator->set_poseInterval(0.0f);
    Frame();
    EXPECT_NEAR(root->transform()->localPosition().z, 0.75f, 1e-6f);
}

// Sets an animator's pose interval from the pre-pass, which runs before the animators of its frame.
TEST_F(AnimatorTest, PrePassesRunBeforeTheAnimatorsOfTheirFrameUntilRemoved) {
    GameObject* root = GameObject::Create("Root", go->transform());
    animator->set_runtimeAnimatorController(AnimatorController::FromJson(kGlideController));
    int calls = 0;
    // The callback refers to locals of this test, so it has to be removed before the test returns.
    const int hide = eng::AnimationSystem::AddPrePass([&] {
        ++calls;
        animator->set_poseInterval(eng::Mathf::Infinity);
    });
    int once = 0;
    int self = 0;
    // The id is captured by reference and read when the pass runs, by which time AddPrePass has
    // returned it.
    self = eng::AnimationSystem::AddPrePass([&] {
        ++once;
        eng::AnimationSystem::RemovePrePass(self);  // itself, during its own call
    });
    // The infinite interval set by the pass already holds in this same frame, which shows that
    // passes come before animators.
    Frame();
    EXPECT_FALSE(animator->poseWritten()) << "the pass came first";
    EXPECT_EQ(root->transform()->localPosition().z, 0.0f);
    eng::AnimationSystem::RemovePrePass(hide);
    // Removing the pass does not undo the interval it set, so that is put back by hand.
    animator->set_poseInterval(0.0f);
    Frame();
    EXPECT_TRUE(animator->poseWritten());
    // Two frames have run, but each callback was removed after its first call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(once, 1);
}

// Uses no fixture, because it needs two engines one after the other. The second must step its own
// animator from zero, whatever the first left in shared state.
TEST(AnimatorEngine, ANewEngineRunsItsOwnAnimators) {
    for (int round = 0; round < 2; ++round) {
        // Created before the object and destroyed at the end of each round.
        eng::Engine engine;
        auto* animator = GameObject::Create("g")->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(
            AnimatorController::FromJson(R"({"states": [{"name": "A", "length": 1, "loop": true}]})"));
        engine.Step(0.25f);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << round;
    }
}

}  // namespace
