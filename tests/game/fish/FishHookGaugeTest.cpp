// The hook gauge by weight, size class and lure level; when a full gauge throws the hook; the
// hook-off, its retry and decline, time-up during the fight and the stick tension.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/hud/VirtualPad.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

// Exercises one hooked fish at a time by setting its gauge, life and timers directly, then calling
// the gauge, hook-off or stick code and reading the result back from the fish, the manager, the
// HUD and the clock. A throw moves the fish to HookOffMove, ends the fight and stops the stage
// clock; from there either LookMovieInit() resumes the fight or NotLookMovie() ends it for good.
// The clock, the player, the camera and the item flags are shared between the rows of a table, so
// loops that change them set or restore them for each row.
class FishHookGaugeTest : public test::FightFixture {
  protected:
    // Runs the gauge step for one second of frames.
    static void OneSecond(Fish* f) {
        // Rounding matters here: at 1/30 s a frame the float quotient may land just under 30, and
        // plain truncation would then run one frame too few.
        const int frames = int(std::lround(1.0f / eng::Time::deltaTime()));
        for (int i = 0; i < frames; ++i) f->tensionGaugeUpdate();
    }
};

TEST_F(FishHookGaugeTest, TheGaugeFillsByWeightSizeAndLureLevel) {
    struct Case {
        float weight;
        S size;
        int lureLevel;
        float perSecond;
    } cases[] = {
        {1000, S::Middle, 1, 22.5f},  {500, S::Middle, 1, 15.0f},  {499, S::Middle, 1, 15.0f},
        {1001, S::Middle, 1, 30.0f},  {6000, S::Small, 10, 45.0f}, {1000, S::Monster, 10, 11.25f},
        {1000, S::Monster, 1, 22.5f}, {1000, S::Big, 10, 16.875f}, {1000, S::Big, 2, 21.825f},
        {1000, S::Middle, 10, 22.5f}, {1000, S::Small, 0, 22.5f},  // a level below 1 counts as 1
    };
    for (const Case& c : cases) {
        Fish* f = Hooked(c.size);
        f->Weight(c.weight);
        GameManager::Instance()->PlayerData().setLureLv(2, c.lureLevel);
        f->TensionGaugeValue(0.0f);
        OneSecond(f);
        // The value is a sum of about thirty small float steps, so it is compared with a tolerance
        // instead of exactly.
        EXPECT_NEAR(f->TensionGaugeValue(), c.perSecond, 0.01f) << c.weight << " g, level " << c.lureLevel;
        eng::Destroy(f->gameObject());
    }
}

// Each obstacle is lifted before the next is set up, so every one of the three checks has a single
// cause holding the gauge at 0.
TEST_F(FishHookGaugeTest, TheGaugeHoldsWhileJumpingWithoutLifeOrWithoutThePanel) {
    Fish* f = Hooked();
    fm()->IsJump(true);
    OneSecond(f);
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 0.0f);
    fm()->IsJump(false);
    f->FishCurrentLife(0.0f);
    OneSecond(f);
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 0.0f);
    f->FishCurrentLife(50.0f);
    fm()->setRegisterRodButtonGUI(nullptr, nullptr);
    OneSecond(f);
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 0.0f);
}

// The gauge is kept within 0 and 1000, also for amounts with the wrong sign: subtracting -900 from
// 500 would give 1400 and stops at 1000. With no life left, both calls leave the value as it was.
TEST_F(FishHookGaugeTest, AddAndSubKeepTheGaugeInRange) {
    struct Case {
        float start, life, add, sub, expected;
    } cases[] = {
        {500, 50, 100, 0, 600}, {500, 0, 100, 0, 500}, {100, 50, -300, 0, 0},    {500, 50, 0, 100, 400},
        {500, 0, 0, 100, 500},  {100, 50, 0, 300, 0},  {500, 50, 0, -900, 1000},
    };
    Fish* f = Hooked();
    StageFlow::Instance()->IsTimeTimer(false);  // no hook-off in this test
    for (const Case& c : cases) {
        f->TensionGaugeValue(c.start);
        f->FishCurrentLife(c.life);
        // A zero in the table means the call is not made, so each row tests either adding or
        // subtracting, not both.
        if (c.add != 0.0f) f->AddTensionGauge(c.add);
        if (c.sub != 0.0f) f->SubTensionGauge(c.sub);
        EXPECT_FLOAT_EQ(f->TensionGaugeValue(), c.expected) << c.start << " " << c.add << " " << c.sub;
    }
}

// The first row meets every condition and throws; each later row breaks just one of them. The wait
// after a jump must be longer than 0.5 s, so exactly 0.5 still blocks the throw.
TEST_F(FishHookGaugeTest, AFullGaugeThrowsTheHookOnlyWhenItMay) {
    struct Case {
        const char* name;
        float jumpAfter;
        bool cameraOn, clock, tutorial, landed;
        float life;
        bool hookOff;
    } cases[] = {
        {"plain", 0.6f, true, true, false, false, 50, true},
        {"0.5 s after a jump", 0.5f, true, true, false, false, 50, false},
        {"jump camera shown", 0.6f, false, true, false, false, 50, false},
        {"clock stopped", 0.6f, true, false, false, false, 50, false},
        {"tutorial", 0.6f, true, true, true, false, 50, false},
        {"landed", 0.6f, true, true, false, true, 50, false},
        {"no life", 0.6f, true, true, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* f = Hooked();
        Mode(c.tutorial ? GameManager::GameStatusNum::Tutorial : GameManager::GameStatusNum::FreeFishing);
        // Set in every row, the throwing one included: this HUD flag alone does not hold the hook,
        // the Tutorial game mode does.
        hud()->IsTutorialFishing = true;
        camera->gameObject()->SetActive(c.cameraOn);
        StageFlow::Instance()->IsTimeTimer(c.clock);
        player->IsFished = c.landed;
        f->FishCurrentLife(c.life);
        f->JumpAfterTimer(c.jumpAfter);
        // 990 + 20 passes the limit of 1000, so the throw has to happen inside the AddTensionGauge
        // call itself, without a frame in between.
        f->TensionGaugeValue(990.0f);
        f->AddTensionGauge(20.0f);
        EXPECT_EQ(f->FishPhase() == Fish::Phase::HookOffMove, c.hookOff);
        // Three outcomes: a throw empties the gauge, a blocked throw leaves it full at 1000, and a
        // fish without life ignores the addition and stays at 990.
        EXPECT_FLOAT_EQ(f->TensionGaugeValue(), c.hookOff ? 0.0f : (c.life > 0.0f ? 1000.0f : 990.0f));
        EXPECT_EQ(f->HookOffFlag(), c.hookOff);
        EXPECT_EQ(fm()->IsFighting(), !c.hookOff);
        // A throw stops the clock, and a clock that was already stopped stays so.
        EXPECT_EQ(StageFlow::Instance()->IsTimeTimer(), c.clock && !c.hookOff);
        camera->gameObject()->SetActive(true);
        player->IsFished = false;
        eng::Destroy(f->gameObject());
        // The manager drops a destroyed fish during a frame, so one must run before the next row
        // hooks another.
        Step();
    }
}

TEST_F(FishHookGaugeTest, AfterAJumpAFullGaugeWaitsHalfASecondOfRunningClock) {
    Fish* f = Hooked();
    f->JumpAfterTimer(0.0f);
    // Filling the gauge through the setter throws nothing; the check is made in
    // tensionGaugeUpdate(), which also lets the jump timer run.
    f->TensionGaugeValue(1000.0f);
    int frames = 0;
    // The limit of 60 frames ends the loop if the hook is never thrown, and the bounds below then
    // fail.
    while (f->FishPhase() != Fish::Phase::HookOffMove && frames < 60) {
        f->tensionGaugeUpdate();
        ++frames;
    }
    // The timer passes 0.5 s after 15 or 16 frames of 1/30 s, by rounding; the next test throws.
    EXPECT_GE(frames, 16);
    EXPECT_LE(frames, 17);
}

// The gauge is near empty here, so the line length alone causes the throw. The limit is exclusive:
// 50.0 m still holds.
TEST_F(FishHookGaugeTest, MoreThanFiftyMetresOfLineThrowsTheHook) {
    struct Case {
        float line;
        bool hookOff;
    } cases[] = {{49.9f, false}, {50.0f, false}, {50.1f, true}};
    for (const Case& c : cases) {
        Fish* f = Hooked();
        Line(c.line);
        f->tensionGaugeUpdate();
        EXPECT_EQ(f->FishPhase() == Fish::Phase::HookOffMove, c.hookOff) << c.line;
        // A throw leaves the clock stopped, and a stopped clock can hold back a later throw, so it
        // is started again for the next row.
        StageFlow::Instance()->IsTimeTimer(true);
        eng::Destroy(f->gameObject());
        Step();
    }
}

// Follows one fish from the throw through the offer to the resumed fight. Life, weight and length
// are stored at the moment of the throw, and the resumed fight must use those stored values, not
// whatever the fish holds by then.
TEST_F(FishHookGaugeTest, ARetryKeepsTheHookOffLifeWeightAndLength) {
    Fish* f = Hooked();
    f->FishCurrentLife(40.0f);
    f->Weight(1234.0f);
    f->CentimeterSize(41.0f);
    f->AddFishLine(2.0f);
    f->CurrentLayer(Fish::Layer::LayerC);
    f->TensionGaugeValue(995.0f);
    f->AddTensionGauge(10.0f);
    ASSERT_EQ(f->FishPhase(), Fish::Phase::HookOffMove);
    EXPECT_FLOAT_EQ(f->HookOffHP(), 40.0f);
    EXPECT_FLOAT_EQ(f->HookOffWeight(), 1234.0f);
    EXPECT_FLOAT_EQ(f->HookOffLength(), 41.0f);
    EXPECT_FALSE(f->IsFight());
    EXPECT_FALSE(hud()->IsTensionGaugeVisible());
    EXPECT_TRUE(hud()->IsHookOffMessage());
    EXPECT_FLOAT_EQ(StageCameraManager::Instance()->ResetYaw(), -135.0f);
    EXPECT_EQ(lureAction->LureState(), LureAction::BassLureState::InputButtonWait);
    // The fish swims away while the offer is shown, keeping its layer and line.
    const eng::Vector3 at = f->transform()->position();
    Step(10);
    EXPECT_GT(eng::Vector3::Distance(at, f->transform()->position()), 0.5f);
    EXPECT_EQ(f->CurrentLayer(), Fish::Layer::LayerC);

    // Taken: the fish comes back with the life it had, and fights again with an empty gauge.
    f->FishCurrentLife(100.0f);
    // Life and weight are overwritten on purpose: getting 40 and 1234 back proves that they come
    // from the stored values.
    f->Weight(999.0f);
    f->LookMovieInit();
    EXPECT_FLOAT_EQ(f->FishCurrentLife(), 40.0f);
    EXPECT_EQ(f->FishPhase(), Fish::Phase::HookOffLureSearch);
    EXPECT_TRUE(player->ReelIn);
    Step();
    EXPECT_EQ(f->FishPhase(), Fish::Phase::FightWait);
    EXPECT_FLOAT_EQ(f->Weight(), 1234.0f);
    EXPECT_FLOAT_EQ(f->CentimeterSize(), 41.0f);
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 0.0f);
    EXPECT_FLOAT_EQ(f->FishCurrentLife(), 40.0f);
    EXPECT_TRUE(fm()->IsFighting());
    EXPECT_EQ(fm()->FightFish(), f->gameObject());
    EXPECT_FALSE(f->HookOffFlag());
    // The camera is back on the fight's view: every side of its history is the centre.
    for (int side : camera->SideHistory()) EXPECT_EQ(side, int(UnderwaterFightCamera::MoveType::Center));
    EXPECT_FLOAT_EQ(StageCameraManager::Instance()->ResetYaw(), -30.0f);
    Step(2);
    EXPECT_EQ(f->FishPhase(), Fish::Phase::FightMoveSelect);
    EXPECT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::Init);
    // The extra line set before the throw is not reset by the retry, unlike at time-up, where it
    // returns to 0.
    EXPECT_FLOAT_EQ(f->AddFishLine(), 2.0f);
}

// Declining discards the stored life of 30: the fish returns to its school with the full 100, its
// own component switched off and SchoolChild switched on.
TEST_F(FishHookGaugeTest, ADeclinedRetryRestoresTheFullLife) {
    Fish* f = Hooked();
    f->FishCurrentLife(30.0f);
    f->TensionGaugeValue(1000.0f);
    f->AddTensionGauge(1.0f);
    ASSERT_EQ(f->FishPhase(), Fish::Phase::HookOffMove);
    f->NotLookMovie();
    EXPECT_EQ(f->FishPhase(), Fish::Phase::Wait);
    EXPECT_FLOAT_EQ(f->FishCurrentLife(), 100.0f);
    EXPECT_TRUE(fm()->IsFishSearch());
    EXPECT_EQ(fm()->FightFish(), nullptr);
    EXPECT_FALSE(f->enabled());
    EXPECT_TRUE(f->GetComponent<SchoolChild>()->enabled());
    EXPECT_FALSE(f->HookOffFlag());
}

// Either the argument or item bit 9 is enough to end the fight; with neither, timeUpInit() leaves
// it running.
TEST_F(FishHookGaugeTest, TimeUpEndsTheFightWithoutAnOffer) {
    struct Case {
        bool flag, extendedItem, ends;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        Fish* f = Hooked();
        f->FishCurrentLife(20.0f);
        f->TensionGaugeValue(300.0f);
        f->AddFishLine(2.0f);
        player->ReelIn = player->ReelOut = true;
        // The bit is cleared as well as set, because the item from the second row would otherwise
        // still be on in the third and end that fight too.
        if (c.extendedItem)
            items()->FlagOn(1 << 9);
        else
            items()->FlagOff(1 << 9);
        fm()->timeUpInit(c.flag);
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(f->FishPhase() == Fish::Phase::Wait, c.ends);
        EXPECT_EQ(fm()->IsFighting(), !c.ends);
        if (c.ends) {
            EXPECT_EQ(fm()->FightFish(), nullptr);
            EXPECT_TRUE(fm()->IsFishSearch());
            EXPECT_FLOAT_EQ(f->FishCurrentLife(), 100.0f);
            EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 0.0f);
            EXPECT_FLOAT_EQ(f->AddFishLine(), 0.0f);
            EXPECT_FALSE(player->ReelIn);
            EXPECT_FALSE(player->ReelOut);
            EXPECT_FALSE(f->IsFight());
            EXPECT_FALSE(hud()->IsHookOffMessage());
            EXPECT_EQ(hud()->ButtonSet(), InGameGUIManager::ButtonType::CameraController);
            EXPECT_TRUE(StageFlow::Instance()->IsTimeTimer());  // the clock is not touched
        }
        eng::Destroy(f->gameObject());
        Step();
    }
}

TEST_F(FishHookGaugeTest, AHookedFishRemovedMidFightEndsTheFightWithALogLine) {
    Fish* f = Hooked();
    player->ReelIn = true;
    // The capture must start before the fish is destroyed, so that the error logged in the
    // following frame is counted.
    eng::LogCapture log;
    eng::Destroy(f->gameObject());
    Step();
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_TRUE(fm()->IsFishSearch());
    EXPECT_FALSE(player->ReelIn);
    int errors = 0;
    for (const auto& line : log.Lines())
        if (line.level == eng::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 1);
    // Further frames without the fish must not bring the fight back.
    Step(5);
    EXPECT_FALSE(fm()->IsFighting());
}

// An axis counts from 0.3 on, so 0.29 reads as centred. With the stick sideways, leaning towards
// the fish lowers the tension and leaning away raises it, at 1 a second with the stick also up and
// 0.8 without. Straight up raises it by 1 and a centred stick lowers it by 0.65, whichever side
// the fish is on.
TEST_F(FishHookGaugeTest, StickTensionTable) {
    struct Case {
        float x, y;
        bool fishRight;
        float rate;
    } cases[] = {
        {0.3f, 0.3f, true, -1},      {0.3f, 0.3f, false, 1},     {-0.3f, 0.3f, true, 1},
        {-0.3f, 0.3f, false, -1},    {0.0f, 0.3f, true, 1},      {0.29f, 0.9f, false, 1},
        {0.3f, 0.0f, true, -0.8f},   {0.3f, 0.0f, false, 0.8f},  {-0.3f, 0.29f, true, 0.8f},
        {-0.3f, 0.0f, false, -0.8f}, {0.0f, 0.0f, true, -0.65f}, {0.0f, 0.0f, false, -0.65f},
    };
    auto* pad = eng::GameObject::Create("VirtualPad")->AddComponent<VirtualPad>();
    Fish* f = Hooked();
    player->transform()->set_position({0, 1, 0});  // facing +z; +x is the right
    // A reference into the shared casting data: tensionLine() changes that same value, so it can
    // be set and read here directly.
    float& tension = PlayerManager::Instance()->CastingInfo().fishingTension;
    const float dt = eng::Time::deltaTime();
    for (const Case& c : cases) {
        f->transform()->set_position({c.fishRight ? 3.0f : -3.0f, -1, 5});
        pad->SetAxes(c.x, c.y);
        // The middle of the range, so that one frame cannot reach a limit: at 1/30 s the largest
        // step is about 0.033.
        tension = -0.5f;
        f->tensionLine();
        EXPECT_NEAR(tension, -0.5f + c.rate * dt, 1e-5f) << c.x << " " << c.y << " " << c.fishRight;
    }
    // Held within -1 and 0.
    pad->SetAxes(0.0f, 0.9f);
    // One frame up would give -0.01 + 0.033 = 0.023, which is cut to 0. Below, -0.99 - 0.022 =
    // -1.012 is cut to -1.
    tension = -0.01f;
    f->tensionLine();
    EXPECT_FLOAT_EQ(tension, 0.0f);
    pad->SetAxes(0.0f, 0.0f);
    tension = -0.99f;
    f->tensionLine();
    EXPECT_FLOAT_EQ(tension, -1.0f);
}

}  // namespace
}  // namespace tarn
