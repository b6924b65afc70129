/*
 * Checks small game helpers for angles, touch position, clock-seeded random numbers, camera scale
 * and transform edits. Most cases set up engine state, call a static helper and read the result
 * back through the engine. The clock and the platform are shared by the whole process, so the
 * first fixture restores both after each case. The random cases rest on one rule: a draw first
 * reseeds the shared generator from the milliseconds since midnight, so the same millisecond gives
 * the same number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Storage.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/Common.h"
#include "game/core/ObjectTransfer.h"
#include "game/core/TransformExtensions.h"
#include "game/core/Utility.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class Utilities : public tarn::test::EngineFixture {
  protected:
    // The clocks set in the tests below capture local variables by reference. One left installed
    // would be called in a later test after those variables are gone.
    void TearDown() override {
        tarn::Utility::SetClock(nullptr);
        eng::Application::set_platform(eng::Application::Platform::Desktop);
        EngineFixture::TearDown();
    }
};

TEST_F(Utilities, NearAngleComparesTheSixDistancesInOrder) {
    struct Case {
        float main, lhs, rhs, expected;
    };
    // In the third row 95 is 5 away from 90 and 80 is 10 away, so rhs wins. In the last, |5 − 350
    // + 360| = 15 beats |5 − 30| = 25.
    const Case kCases[] = {
        {350, 10, 300, 10},  // |350 − 10 − 360| = 20 beats |350 − 300| = 50
        {0, 10, -10, 10},    // a tie goes to lhs
        {90, 80, 95, 95},
        {5, 350, 30, 350},  // across 0 via +360
    };
    for (const auto& c : kCases)
        EXPECT_EQ(tarn::Common::NearAngle(c.main, c.lhs, c.rhs), c.expected) << c.main;
}

TEST_F(Utilities, AxisAngleOnAxisPlaneIsSignedByTheAxis) {
    const Vector3 up(0, 1, 0), from(1, 0, 0);
    // The height of 5 drops out, because only the part of the direction across the axis counts:
    // (0, 5, 1) becomes (0, 0, 1). The cross product of (1, 0, 0) with that is (0, −1, 0), which
    // points against up, so the angle is −90.
    EXPECT_NEAR(tarn::Common::AxisAngleOnAxisPlane({}, from, {0, 5, 1}, up), -90, 1e-3);
    EXPECT_NEAR(tarn::Common::AxisAngleOnAxisPlane({}, from, {0, 5, -1}, up), 90, 1e-3);
    EXPECT_NEAR(tarn::Common::AxisAngleOnAxisPlane({}, from, {1, 3, 0}, up), 0, 1e-3);
}

TEST_F(Utilities, TouchPositionAndDocumentPathByPlatform) {
    eng::Application::set_platform(eng::Application::Platform::Android);
    ExpectNear(tarn::Common::GetTouchPosition(0), {0, 0, 0});
    eng::Input::PointerDown(0, 30, 40);
    ExpectNear(tarn::Common::GetTouchPosition(0), {30, 40, 0});
    eng::Application::set_platform(eng::Application::Platform::Desktop);
    eng::Input::SetMousePosition(5, 6);
    // Pointer 0 went down at (30, 40) and was not released, so (5, 6) shows that the desktop reads
    // the mouse.
    ExpectNear(tarn::Common::GetTouchPosition(0), {5, 6, 0});
    // The closing slash lets a caller append a file name directly.
    EXPECT_EQ(tarn::Common::GetDocumentPath(), data().Path() + "/");
    eng::Storage::SetDataFolder("");
    EXPECT_EQ(tarn::Common::GetDocumentPath(), "");
}

TEST_F(Utilities, RandomReseedsFromTheTimeOfDay) {
    // 12:34:56.789 is 45,296,789 ms after midnight.
    int now = 12 * 3600000 + 34 * 60000 + 56 * 1000 + 789;
    tarn::Utility::SetClock([&] { return now; });
    const int a = tarn::Utility::Random(0, 100);
    const int b = tarn::Utility::Random(0, 100);
    EXPECT_EQ(a, b) << "two draws in one millisecond are equal";
    eng::Random::InitState(now);
    EXPECT_EQ(eng::Random::Range(0, 100), a) << "the seed is the milliseconds since midnight";
    const float f = tarn::Utility::Random(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);

    // The clock moves on by one at each read, so its final value counts the reseeds. Three values
    // are asked for, yet the whole range of five is shuffled, with swaps at n = 5, 4, 3 and 2.
    int tick = 0;
    tarn::Utility::SetClock([&] { return tick++; });
    std::vector<int> values = tarn::Utility::MultipleRandom(3, 0, 5);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 3u);
    for (int v : values) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5);
    }
    EXPECT_EQ(tick, 4) << "one reseed per swap, for n from 5 down to 2";
}

TEST_F(Utilities, AHeadlessRunReseedsFromTheEnginesClock) {
    // 2.5 s into the run (75 frames of 1/30 s) reads as 2,500 ms after midnight.
    Step(75);
    // The seed of 2500 below holds only if the run really stands at 2.5 s, so this is asserted
    // before the draw.
    ASSERT_NEAR(eng::Time::realtimeAsDouble(), 2.5, 1e-6);
    const int a = tarn::Utility::Random(0, 1000);
    eng::Random::InitState(2500);
    EXPECT_EQ(eng::Random::Range(0, 1000), a);
    EXPECT_EQ(tarn::Utility::Random(0, 1000), a) << "the same engine moment, the same draw";
}

TEST_F(Utilities, ResolutionScaleOfTheInterfaceCamera) {
    EXPECT_EQ(tarn::Utility::GetResolutionScale(), eng::Vector2(1, 1));
    auto* camera = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    camera->set_nativeResolution({960, 640});
    camera->set_targetResolution({2048, 1536});
    // Each axis is target over native on its own: 2048 / 960 is about 2.13 and 1536 / 640 is 2.4.
    const eng::Vector2 scale = tarn::Utility::GetResolutionScale();
    EXPECT_NEAR(scale.x, 2048.0f / 960, 1e-5);
    EXPECT_NEAR(scale.y, 1536.0f / 640, 1e-5);
}

TEST_F(Utilities, TransformAxisOperations) {
    auto* t = eng::GameObject::Create("t")->transform();
    t->set_localPosition({1, 5, 7});
    tarn::TransformExtensions::AddLocalPositionX(t, 2);
    ExpectNear(t->localPosition(), {3, 5, 7});
    tarn::TransformExtensions::SetPositionY(t, -1);
    ExpectNear(t->position(), {3, -1, 7});
    tarn::TransformExtensions::SetEulerAngleY(t, 90);
    tarn::TransformExtensions::AddEulerAngleY(t, 90);
    EXPECT_NEAR(t->eulerAngles().y, 180, 1e-3);
    tarn::TransformExtensions::SetLocalScaleZ(t, 3);
    ExpectNear(t->localScale(), {1, 1, 3});

    auto* parent = eng::GameObject::Create("parent")->transform();
    parent->set_position({10, 0, 0});
    auto* child = eng::GameObject::Create("child")->transform();
    child->set_localPosition({1, 0, 0});
    // The local position (1, 0, 0) is kept, so the world position moves to 10 + 1 = 11. Keeping
    // the world position instead would leave x at 1.
    tarn::TransformExtensions::ChangeParent(child, parent);
    ExpectNear(child->position(), {11, 0, 0});

    auto* copy = eng::GameObject::Create("copy")->transform();
    // The source stands at 180 degrees by now, so a copied rotation would show as a change from
    // 45.
    copy->set_localEulerAngles({0, 45, 0});
    tarn::TransformExtensions::CopyFrom(copy, t);
    ExpectNear(copy->localPosition(), t->localPosition());
    ExpectNear(copy->localScale(), {1, 1, 3});
    EXPECT_NEAR(copy->localEulerAngles().y, 45, 1e-3) << "the rotation is not copied";
}

TEST_F(Utilities, ObjectTransferPropertiesReachTheTransform) {
    auto* o = eng::GameObject::Create("o")->AddComponent<tarn::ObjectTransfer>();
    o->SetPosition(1, 2, 3);
    o->set_position_y(9);
    ExpectNear(o->position(), {1, 9, 3});
    // Setting back turns the object until its forward axis points the opposite way.
    o->set_back({0, 0, 1});
    ExpectNear(o->forward(), {0, 0, -1});
    ExpectNear(o->back(), {0, 0, 1});
    o->set_localEulerAngles_z(30);
    EXPECT_NEAR(o->localEulerAngles_z(), 30, 1e-3);
}

}  // namespace

namespace {

// Installs no clock of its own, so the helpers read the engine's frame clock, with the start of
// the run taken as midnight.
class UtilityHeadlessClock : public tarn::test::EngineFixture {};

TEST_F(UtilityHeadlessClock, AHeadlessRunDrawsByItsFrameClockNotTheWallClock) {
    // 30 frames of 1/30 s: one second after the run's midnight.
    Step(30);
    EXPECT_EQ(tarn::Utility::MillisecondsOfDay(), 1000);
    // Each draw reseeds from that clock, so two draws in one frame agree, and a draw in the next
    // frame (1033 ms) is the one a generator seeded with 1033 gives.
    const int a = tarn::Utility::Random(0, 1000000);
    EXPECT_EQ(tarn::Utility::Random(0, 1000000), a);
    Step();
    // Frame 31 is at 1033.3 ms, cut to 1033. A separate generator gives the expected value without
    // touching the shared one.
    eng::XorShiftSource expected(1033);
    EXPECT_EQ(tarn::Utility::Random(0, 1000000), expected.RangeInt(0, 1000000));
}

}  // namespace
