// The fight input's records: a link reads its widget's record while the widget lives and null at once
// when it is destroyed; the scene's first stick and meter stay registered; the widgets write what the
// fish and the angler read.
#include "game/fish/FightInput.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/StageFlow.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

class FightInputTest : public test::EngineFixture {};

class PlainOwner : public eng::Behaviour {};

TEST_F(FightInputTest, ALinkReadsItsRecordOnlyWhileItsOwnerLives) {
    RecordLink<StickInfo> link;
    StickInfo first, second;
    EXPECT_EQ(link.Get(), nullptr);
    auto* a = eng::GameObject::Create("A")->AddComponent<PlainOwner>();
    auto* b = eng::GameObject::Create("B")->AddComponent<PlainOwner>();

    link.Register(nullptr, &first);
    EXPECT_EQ(link.Get(), nullptr) << "a record without an owner is not read";
    link.RegisterFirst(a, &first);
    link.RegisterFirst(b, &second);
    EXPECT_EQ(link.Get(), &first) << "the first owner stays while it lives";
    eng::Destroy(a->gameObject());
    EXPECT_EQ(link.Get(), nullptr) << "gone at once, as a lookup of the widget would be";
    link.RegisterFirst(b, &second);
    EXPECT_EQ(link.Get(), &second);
    link.Register(a, &first);
    EXPECT_EQ(link.Get(), nullptr) << "a destroyed owner registers nothing";
}

TEST_F(FightInputTest, TheStickWritesTheAxesAndTheHoldTheAnglerReads) {
    EXPECT_EQ(FightInputLinks::Stick(), nullptr);
    auto* pad = eng::GameObject::Create("VirtualPad")->AddComponent<VirtualPad>();
    auto* spare = eng::GameObject::Create("VirtualPad")->AddComponent<VirtualPad>();
    ASSERT_EQ(FightInputLinks::Stick(), &pad->Stick());
    pad->SetAxes(0.75f, -0.5f);
    spare->SetAxes(1.0f, 1.0f);
    const StickInfo* stick = FightInputLinks::Stick();
    EXPECT_FLOAT_EQ(stick->axisX, 0.75f);
    EXPECT_FLOAT_EQ(stick->axisY, -0.5f);
    EXPECT_FALSE(stick->isTouch());
    // Either a finger or the keys hold it.
    struct Case {
        bool touch, keys, held;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        StickInfo s;
        s.touch = c.touch;
        s.keyHeld = c.keys;
        EXPECT_EQ(s.isTouch(), c.held) << c.touch << c.keys;
    }
    eng::Destroy(pad->gameObject());
    EXPECT_EQ(FightInputLinks::Stick(), nullptr);
}

TEST_F(FightInputTest, TheMeterWritesBothLengthsInItsUnit) {
    auto* common = eng::GameObject::Create("CommonGUI")->AddComponent<CommonGUI>();
    ASSERT_EQ(FightInputLinks::LineMeter(), &common->LineMeter());
    // 12.345 m is 12.345 x 3.28084 = 40.5020 ft.
    struct Case {
        bool english;
        float display;
    };
    for (const Case& c : {Case{false, 12.345f}, Case{true, 40.5020f}}) {
        common->EnglishUnits(c.english);
        common->FishDistanceMeter(12.345f);
        const LineMeterInfo* meter = FightInputLinks::LineMeter();
        EXPECT_FLOAT_EQ(meter->FishDistanceMeter, 12.345f);
        EXPECT_NEAR(meter->FishDistance, c.display, 1e-3f) << c.english;
        EXPECT_EQ(meter->IsEnglish(!c.english), c.english) << "the meter's own unit beats the language";
    }
    // Without a unit of its own the language decides.
    EXPECT_TRUE(LineMeterInfo{}.IsEnglish(true));
    EXPECT_FALSE(LineMeterInfo{}.IsEnglish(false));
}

TEST_F(FightInputTest, TheLessonsStepsAreOneRecordBetweenTheHudAndTheFight) {
    EXPECT_EQ(FightInputLinks::Tutorial(), nullptr);
    auto* hud = eng::GameObject::Create("InGameGUIManager")->AddComponent<InGameGUIManager>();
    TutorialFightInfo* lesson = FightInputLinks::Tutorial();
    ASSERT_EQ(lesson, &hud->TutorialFight());
    // The lesson sets its steps on the HUD; the fight reads them and reports back.
    hud->IsTutorialFishing = true;
    hud->TutorialAnalogKeyPositionX = -0.4f;
    EXPECT_TRUE(lesson->IsTutorialFishing);
    EXPECT_FLOAT_EQ(lesson->TutorialAnalogKeyPositionX, -0.4f);
    lesson->IsReelIn = true;
    lesson->FightEndTouchFlag = true;
    EXPECT_TRUE(hud->IsReelIn);
    EXPECT_TRUE(hud->FightEndTouchFlag);
}

TEST_F(FightInputTest, TheOutingsClockFlagIsTheFlowsOwn) {
    EXPECT_TRUE(FightInputLinks::ClockRuns()) << "without an outing clock nothing is stopped";
    auto* flow = eng::GameObject::Create("StageFlow")->AddComponent<StageFlow>();
    EXPECT_TRUE(FightInputLinks::ClockRuns());
    flow->IsTimeTimer(false);
    EXPECT_FALSE(FightInputLinks::ClockRuns());
    // A hook-off stops it through the record; the flow reads its own flag.
    flow->IsTimeTimer(true);
    FightInputLinks::Clock()->running = false;
    EXPECT_FALSE(flow->IsTimeTimer());
}

}  // namespace
}  // namespace tarn
