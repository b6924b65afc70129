/*
 * Runs the bouncing animations and the blink on a headless engine and checks where they stand
 * after a counted number of frames. An animation is given its target values, times and loop type,
 * then started by a call or by its beginningStart flag, and the frames are stepped by hand. Ends
 * are reported by method name to an AnimationListener, whose list gives both the number of
 * messages and the position at each. The fixture runs 30 frames a second, so half a second is 15
 * frames, and the step counts leave room for the frame in which a tween starts. The last test
 * builds its own faster engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sprite/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/screen/AutoScaleSprite.h"
#include "game/screen/AutoScaleSpriteXY.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/screen/RotationBouncingAnimation.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimationUIText.h"
#include "game/screen/SpriteAlphaSet.h"
#include "tests/game/screen/ToolkitFixture.h"
#include "tests/support/TempDir.h"

// The screen that owns an animation: it hears of its ends by name and notes where the animated
// element stood each time.
class AnimationListener : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> watched;
    std::vector<eng::Vector3> ends;
    // An unset watched object is recorded as a zero vector, so the count of ends stays right for
    // tests that only count messages.
    void OnAnimationEnd() { ends.push_back(watched ? watched->transform()->position() : eng::Vector3()); }
    // Makes the method reachable by its name, which is how the animations address it through
    // methodName.
    TARN_METHODS(AnimationListener, OnAnimationEnd);
};

namespace {

using tarn::test::ExpectNear;

using eng::GameObject;
using eng::LoopType;
using eng::Vector2;
using eng::Vector3;
using tarn::FallBouncingAnimation;

class TweenAnimations : public tarn::test::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // This size fixes the scales used below. Against the camera's default 1024 × 512 it gives
        // 2048 / 1024 = 2 and 1536 / 512 = 3; against the app's 960 × 540 it gives 2.1333 and
        // 2.8444.
        Screen(2048, 1536);
        listener = GameObject::Create("Screen")->AddComponent<AnimationListener>();
    }
    // A panel at (0, 0, 5) that moves through (100, 0), (100, 100), (0, 100), half a second each.
    FallBouncingAnimation* Panel(LoopType loop = LoopType::none) {
        GameObject* go = GameObject::Create("panel");
        go->transform()->set_position(Vector3(0, 0, 5));
        auto* a = go->AddComponent<FallBouncingAnimation>();
        a->targetPositions = {{100, 0}, {100, 100}, {0, 100}};
        // Times pair with the points by index, so both lists must keep the same length.
        a->moveTimes = {0.5f, 0.5f, 0.5f};
        a->easeType = eng::EaseType::linear;
        a->loopType = loop;
        a->targetObject = listener->gameObject();
        a->methodName = "OnAnimationEnd";
        listener->watched = go;
        return a;
    }
    AnimationListener* listener = nullptr;
};

TEST_F(TweenAnimations, ChainedMoveVisitsEveryPointAndTellsOfEach) {
    FallBouncingAnimation* a = Panel();
    // The scale multiplies the points, not the times: (100, 100) becomes (200, 50) and (0, 100)
    // becomes (0, 50), while z stays at the panel's own 5. The three moves need 1.5 s of the 2.5 s
    // stepped.
    a->StartAnimation(Vector2(2, 0.5f));
    Step(75);  // 2.5 s
    ASSERT_EQ(listener->ends.size(), 3u);
    ExpectNear(listener->ends[0], Vector3(200, 0, 5), "first point");
    ExpectNear(listener->ends[1], Vector3(200, 50, 5), "second point");
    ExpectNear(listener->ends[2], Vector3(0, 50, 5), "third point");
    ExpectNear(a->transform()->position(), Vector3(0, 50, 5), "ends on the last point");
    // The count goes up with each finished point of the chain, so it equals the path's length at
    // the end.
    EXPECT_EQ(a->AnimCount(), 3);
}

TEST_F(TweenAnimations, LoopingMoveRepeatsTheFirstPointAndTellsOfEveryCycle) {
    FallBouncingAnimation* a = Panel(LoopType::loop);
    a->StartAnimation(Vector2(1, 1));
    // The first point has y 0 and the later ones do not, so any height seen would mean the chain
    // had moved on.
    float highest = 0;
    for (int i = 0; i < 50; ++i) {  // 1.67 s: three cycles of 0.5 s after the start frame
        Step();
        highest = std::max(highest, a->transform()->position().y);
    }
    EXPECT_EQ(listener->ends.size(), 3u);
    // A looping move does not advance the chain, however many cycles it reports.
    EXPECT_EQ(a->AnimCount(), 0);
    EXPECT_EQ(highest, 0.0f) << "never sets off for the second point";
    for (const Vector3& p : listener->ends)
        ExpectNear(p, Vector3(0, 0, 5), "a loop cycle ends back at its start");
}

TEST_F(TweenAnimations, EveryStartReplaysThePathFromTheRememberedStart) {
    FallBouncingAnimation* a = Panel();
    a->StartAnimation(Vector2(2, 2));
    Step(10);             // on its way to (200, 0)
    a->StartAnimation();  // single move at scale 1
    // Checked before any further frame runs: the start itself puts the panel back.
    ExpectNear(a->transform()->position(), Vector3(0, 0, 5), "jumps back at once");
    // 1.5 s is three times the length of the single move, so a surviving chain would have added
    // more ends.
    Step(45);
    ExpectNear(a->transform()->position(), Vector3(100, 0, 5), "one move to the first point");
    ASSERT_EQ(listener->ends.size(), 1u) << "the single move tells once; the replaced chain never ended";
    a->StartAnimation();
    ExpectNear(a->transform()->position(), Vector3(0, 0, 5), "and again");
}

TEST_F(TweenAnimations, StartWithALoopModeStopsTheRunningMove) {
    FallBouncingAnimation* a = Panel();
    a->StartAnimation(Vector2(1, 1));
    Step(5);
    a->StartAnimation(LoopType::pingPong, Vector2(1, 1));
    EXPECT_EQ(a->loopType, LoopType::pingPong);
    // One tween means the earlier move was removed; had it kept running beside the new one, the
    // count would be 2.
    EXPECT_EQ(eng::Tween::Count(a->gameObject()), 1);
    Step(20);  // one cycle of 0.5 s
    EXPECT_EQ(listener->ends.size(), 1u);
    EXPECT_EQ(a->AnimCount(), 0);
}

TEST_F(TweenAnimations, AutoScaledStartsTakeTheScalersScale) {
    struct Case {
        bool xy;
        Vector2 scale;  // AutoScaleSprite: the app scale; AutoScaleSpriteXY: the camera scale (2, 3)
    };
    const Case kCases[] = {{false, {2.133333f, 2.844444f}}, {true, {2, 3}}};
    for (const Case& c : kCases) {
        listener->ends.clear();
        // Declared outside the inner block because the panel is still used after the build scope
        // has closed.
        FallBouncingAnimation* a;
        {
            eng::BuildScope scope;
            a = Panel();
            a->gameObject()->AddComponent<eng::Sprite>(Collection(), "box");
            if (c.xy)
                a->gameObject()->AddComponent<tarn::AutoScaleSpriteXY>();
            else
                a->gameObject()->AddComponent<tarn::AutoScaleSprite>();
        }
        c.xy ? a->StartAnimationAutoScaleXY() : a->StartAnimationAutoScale();
        Step(20);
        ASSERT_EQ(listener->ends.size(), 1u) << c.xy;
        // The first point is (100, 0), so the expected x is 213.33 for the app scale and 200 for
        // the camera scale, and y is 0 under either.
        ExpectNear(listener->ends[0], Vector3(100 * c.scale.x, 0, 5), c.xy ? "XY" : "sprite");
        // Removed at once so that no panel of this case is still moving and reporting to the
        // shared listener in the next one.
        eng::DestroyImmediate(a->gameObject());
    }
}

TEST_F(TweenAnimations, PauseHoldsEveryTweenOfTheSceneAndStopEndsOnlyTheOwnWithoutMessage) {
    FallBouncingAnimation* a = Panel();
    GameObject* banner = GameObject::Create("banner");
    // Has no target object, so its own end at 1 s adds nothing to the listener's list checked
    // last.
    auto* grow = banner->AddComponent<tarn::ScaleBouncingAnimation>();
    grow->lastScale = Vector2(3, 3);
    grow->scalingTime = 1;
    a->StartAnimation(Vector2(1, 1));
    grow->StartAnimation();
    Step(5);
    // Called on the panel's animation alone, yet it holds the banner's tween as well; StopTween
    // below reaches no further than its own object.
    a->PauseTween();
    const Vector3 held = a->transform()->position(), heldScale = banner->transform()->localScale();
    Step(10);
    EXPECT_EQ(a->transform()->position(), held);
    EXPECT_EQ(banner->transform()->localScale(), heldScale) << "another object's tween is held too";
    a->ResumeTween();
    Step(3);
    EXPECT_GT(banner->transform()->localScale().x, heldScale.x);
    // Only 8 running frames, about 0.27 s, have passed, so the 0.5 s move is cut off before its
    // end and must send no message.
    a->StopTween();
    EXPECT_EQ(eng::Tween::Count(a->gameObject()), 0);
    EXPECT_EQ(eng::Tween::Count(banner), 1);
    Step(30);
    EXPECT_TRUE(listener->ends.empty());
}

TEST_F(TweenAnimations, SettersOfTheFirstPointRefuseAnEmptyPath) {
    FallBouncingAnimation* a = Panel();
    // The 99 is dropped: a move takes x and y from the target and keeps the object's z.
    a->SetTargetPos(Vector3(40, 60, 99));
    a->SetMoveTime(0.2f);
    a->StartAnimation();
    Step(10);
    ExpectNear(a->transform()->position(), Vector3(40, 60, 5), "z stays");
    eng::LogCapture log;
    // The setter and the start each log their own error for an empty path, and neither may index
    // into the list.
    a->targetPositions.clear();
    a->SetTargetPos(Vector2(1, 1));
    a->StartAnimation(Vector2(1, 1));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no first point"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no point 0"));
}

TEST_F(TweenAnimations, RotationAndScaleTellTheirTargetAtEveryCycle) {
    GameObject* star = GameObject::Create("star");
    star->transform()->set_localScale(Vector3(1, 1, 4));
    auto* turn = star->AddComponent<tarn::RotationBouncingAnimation>();
    turn->rotationVector = Vector3(0, 0, 90);
    turn->rotationTime = 0.5f;
    // Nothing below starts the turn by hand; this flag does it, while the scale is started by a
    // call.
    turn->beginningStart = true;
    turn->targetObject = listener->gameObject();
    turn->methodName = "OnAnimationEnd";
    auto* grow = star->AddComponent<tarn::ScaleBouncingAnimation>();
    grow->lastScale = Vector2(2, 3);
    grow->scalingTime = 0.25f;
    grow->loopType = LoopType::pingPong;
    grow->targetObject = listener->gameObject();
    grow->methodName = "OnAnimationEnd";
    grow->StartAnimation();
    // After the start frame, eight frames make 0.267 s, the first moment past 0.25 s, so the scale
    // stands at its far end before turning back.
    Step(9);
    ExpectNear(star->transform()->localScale(), Vector3(2, 3, 4), "scaled, z kept");
    Step(12);  // 0.7 s in: the turn has ended, the scale has run two cycles
    EXPECT_NEAR(star->transform()->eulerAngles().z, 90, 0.01f);
    // One end from the turn at 0.5 s and two from the scale at about 0.25 s and 0.5 s; its third
    // cycle is still running.
    EXPECT_EQ(listener->ends.size(), 3u);
}

TEST_F(TweenAnimations, AnEmptyNameWithATargetIsStillSent) {
    GameObject* star = GameObject::Create("star");
    auto* turn = star->AddComponent<tarn::RotationBouncingAnimation>();
    turn->rotationVector = Vector3(0, 90, 0);
    turn->rotationTime = 0.1f;
    // A target is set but methodName is not. If the send were skipped in that case the log would
    // stay empty.
    turn->targetObject = listener->gameObject();
    eng::LogCapture log;
    turn->StartAnimation();
    Step(6);
    EXPECT_FALSE(log.Lines().empty()) << "the missing receiver shows as the engine's error line";
}

TEST_F(TweenAnimations, SpriteFadeKeepsItsColourAndItsFlagWithoutTarget) {
    struct Case {
        bool target;
        bool animatingAfter;
        size_t ends;
    };
    // With no target the flag stays true after the fade is over; with one, the end clears it and
    // sends the message. Code that waits on GetisAnimation therefore depends on a target being
    // set.
    const Case kCases[] = {{false, true, 0}, {true, false, 1}};
    for (const Case& c : kCases) {
        listener->ends.clear();
        GameObject* go = GameObject::Create("banner");
        auto* sprite = go->AddComponent<eng::Sprite>(Collection(), "box");
        sprite->set_color(eng::Color(1, 0.5f, 0.25f, 1));
        auto* fade = go->AddComponent<tarn::SpriteAlphaBouncingAnimation>();
        fade->sprite = sprite;
        fade->SetlastAlpha(0);
        fade->SetTime(0.5f);
        if (c.target) fade->targetObject = listener->gameObject();
        fade->methodName = "OnAnimationEnd";
        fade->StartAnimation();
        EXPECT_TRUE(fade->GetisAnimation());
        Step(8);
        EXPECT_GT(sprite->color().a, 0.0f);
        EXPECT_LT(sprite->color().a, 1.0f);
        Step(20);
        EXPECT_EQ(sprite->color(), eng::Color(1, 0.5f, 0.25f, 0)) << c.target;
        EXPECT_EQ(fade->GetisAnimation(), c.animatingAfter) << c.target;
        EXPECT_EQ(listener->ends.size(), c.ends) << c.target;
        // Writes the alpha directly, with no frame stepped and the fade already finished.
        fade->OnAnimationUpdate(0.75f);
        EXPECT_FLOAT_EQ(sprite->color().a, 0.75f);
        eng::DestroyImmediate(go);
    }
}

TEST_F(TweenAnimations, TextFadeStartsWhenFirstEnabledAndLoops) {
    GameObject* go = GameObject::Create("retry");
    auto* text = go->AddComponent<eng::ui::Text>();
    text->set_color(eng::Color(0, 1, 0, 0.2f));
    auto* fade = go->AddComponent<tarn::SpriteAlphaBouncingAnimationUIText>();
    fade->text = text;
    fade->lastAlpha = 1;
    fade->scalingTime = 0.3f;
    fade->loopType = LoopType::pingPong;
    fade->beginningStart = true;
    fade->targetObject = listener->gameObject();
    fade->methodName = "OnAnimationEnd";
    Step(11);  // the start frame and 0.33 s: one way up
    // The alpha climbs from 0.2 to 1 in nine frames, and the tenth is the first on the way down: 1
    // - 0.8 / 9 is about 0.911.
    EXPECT_NEAR(text->color().a, 1.0f - (0.8f / 0.3f) * (1.0f / 30), 0.02f);
    EXPECT_EQ(listener->ends.size(), 1u);
    Step(9);  // and back down
    EXPECT_EQ(listener->ends.size(), 2u);
    // Green is still 1, so the fade wrote nothing but the alpha.
    EXPECT_NEAR(text->color().g, 1.0f, 1e-6f);
}

TEST_F(TweenAnimations, BlinkIsATriangleWaveOfTheGameTime) {
    GameObject* go = GameObject::Create("arrow");
    auto* sprite = go->AddComponent<eng::Sprite>(Collection(), "box");
    // Gets no sprite assigned, unlike the fade above; it works on the one beside it on the same
    // object.
    auto* blink = go->AddComponent<tarn::SpriteAlphaSet>();
    blink->AlphaRate = 2;
    struct Case {
        int frame;  // 30 per second
        float alpha;
    };
    // Alpha follows time × rate, folded between 0 and 1. Frame 53 is 1.767 s, times 2 is 3.533,
    // which lies 1.533 into a wave of length 2 and folds back to 2 - 1.533 = 0.467.
    const Case kCases[] = {{15, 1}, {30, 0}, {45, 1}, {53, 1 - 16.0f / 30}, {60, 0}};
    int at = 0;
    for (const Case& c : kCases) {
        // The table holds absolute frames, so each case steps only the difference from the one
        // before.
        Step(c.frame - at);
        at = c.frame;
        EXPECT_NEAR(sprite->color().a, c.alpha, 1e-3f) << c.frame;
    }
    eng::Time::set_timeScale(0);
    // At normal speed seven frames would lift the alpha from 0 to 7 / 30 × 2 = 0.467, so a blink
    // on unscaled time would fail here.
    Step(7);
    EXPECT_NEAR(sprite->color().a, 0, 1e-3f) << "held with the time scale";
    eng::Time::set_timeScale(1);
}

// Frames of a millisecond, to see the hundredth of a second of the delayed start.
TEST(ScaleBouncingAnimationDelay, TheDelayedStartChangesTheScaleOnlyAfterAHundredthOfASecond) {
    // Declared before the engine, so it is destroyed after it and the data folder exists for the
    // engine's whole life.
    tarn::test::TempDir data;
    eng::EngineConfig config;
    // At 30 frames a second one frame lasts 33 ms and would swallow the 10 ms delay.
    config.fps = 1000;
    config.dataFolder = data.Path();
    eng::Engine engine(config);
    auto make = [](const char* name) {
        auto* a = GameObject::Create(name)->AddComponent<tarn::ScaleBouncingAnimation>();
        a->lastScale = Vector2(2, 2);
        a->scalingTime = 1;
        return a;
    };
    tarn::ScaleBouncingAnimation* now = make("now");
    tarn::ScaleBouncingAnimation* later = make("later");
    now->StartAnimation();
    later->StartAnimationDeray();
    // 9 ms, just short of the delay: the immediate scale has begun and the delayed one has not.
    engine.RunFrames(9);
    EXPECT_GT(now->transform()->localScale().x, 1.0f);
    EXPECT_EQ(later->transform()->localScale().x, 1.0f);
    engine.RunFrames(4);
    EXPECT_GT(later->transform()->localScale().x, 1.0f);
    // Both cover the same change in the same second, so at 13 ms the delayed one must trail by its
    // 10 ms.
    EXPECT_LT(later->transform()->localScale().x, now->transform()->localScale().x);
}

}  // namespace
