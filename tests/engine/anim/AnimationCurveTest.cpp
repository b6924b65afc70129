/*
 * Checks curve evaluation and clip playback through exact numbers. The curve tests build curves in
 * code or from JSON and compare single samples and the indices AddKey returns. The animation test
 * drives a component on a live object, moving time on only through engine().Step, so each clip's
 * end falls on a known step. Rejected input is checked through the captured log as well as the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::AnimationCurve;
using eng::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutsideItsKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangent row holds the left key's 4 even at 0.9, where a smooth segment would be
    // near 8. The "keys sorted" row passes the later key first.
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t;
        float expected;
    };
    // Hermite with s = (t - t0) / dt: h00 = 2s³ - 3s² + 1, h10 = s³ - 2s² + s, h01 = -2s³ + 3s², h11 = s³ -
    // s².
    const Case cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 2), 0.5f, 1.0f},
        {"linear before the first key", AnimationCurve::Linear(0, 0, 1, 2), -1.0f, 0.0f},
        {"linear after the last key", AnimationCurve::Linear(0, 0, 1, 2), 3.0f, 2.0f},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out quarter: h01(0.25)", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        // s = 0.5, dt = 2: h10·2·1 + h11·2·(-1) = 0.125·2 + 0.125·2
        {"tangents", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(2, 0, -1, 0)}), 1.0f, 0.5f},
        {"infinite tangent steps", AnimationCurve({Keyframe(0, 4, 0, inf), Keyframe(1, 8)}), 0.9f, 4.0f},
        {"keys sorted", AnimationCurve({Keyframe(1, 2, 2, 2), Keyframe(0, 0, 2, 2)}), 0.25f, 0.5f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-6f) << c.what;
}

TEST(AnimationCurve, KeysFromDesignerDataAndRepeatedTimes) {
    eng::LogCapture log;
    const auto keys =
        nlohmann::json::parse(R"([[0, 0, 2, 2], {"time": 1, "value": 2, "inTangent": 2}, [1, 5], "bad"])");
    // Of the four entries two survive: [1, 5] repeats time 1 and loses to the earlier value 2, and
    // "bad" is reported as key 3, counting from zero.
    const AnimationCurve curve = AnimationCurve::FromJson(keys, "speed curve");
    EXPECT_EQ(curve.length(), 2);
    // With both tangents 2 the segment is a straight line: 0.5·2 + 0.125·2 - 0.125·2 = 1.
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "repeats the time 1"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "speed curve: key 3"));
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 1), 0);
    // AddKey returns the sorted index, so time 0 also gets 0 and moves the key at time 1 to index
    // 1.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 9), -1);
    EXPECT_EQ(c[1].value, 1.0f);
}

class AnimationTest : public tarn::test::EngineFixture {};

TEST_F(AnimationTest, ClipsPlayForTheirLengthUnlessTheyLoop) {
    eng::GameObject* go = eng::GameObject::Create("effect");
    // Inactive while the clips are added, so that enabling finds Splash already there to play.
    go->SetActive(false);
    auto* anim = go->AddComponent<eng::Animation>();
    anim->AddClip("Splash", 0.5f);
    anim->AddClip("Ripple", 0.25f, true);
    go->SetActive(true);  // plays its default clip when enabled
    EXPECT_TRUE(anim->IsPlaying("Splash"));
    EXPECT_EQ(anim->GetClipLength("Splash"), 0.5f);
    engine().Step(0.25f);
    EXPECT_TRUE(anim->isPlaying());
    engine().Step(0.25f);
    EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop ends after its length";
    EXPECT_TRUE(anim->Play("Ripple"));
    // Two steps make 0.5, twice Ripple's length, so only looping keeps it playing.
    engine().Step(0.25f);
    engine().Step(0.25f);
    EXPECT_TRUE(anim->IsPlaying("Ripple"));
    anim->Stop("Splash");
    EXPECT_TRUE(anim->isPlaying()) << "stopping another clip leaves this one";
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    eng::LogCapture log;
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Nope\""));
}

}  // namespace
