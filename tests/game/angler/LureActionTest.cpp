// The lure state machine: the landing of every lure, the action start and the dive wait, the target
// clamps, the dive time, the camera switches, the hook-off and the frame without time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/game/angler/LureActionTestSupport.h"

namespace tarn {
namespace {

class LureActionTest : public test::LureActionFixture {};

TEST_F(LureActionTest, EveryLureLandsAtItsDepthWithItsSplashAppealOnce) {
    struct Case {
        int lure;
        float depth;    // where the landing ends
        float step;     // sinking per frame meanwhile
        float appeal;   // the splash appeal
        bool reelIn;    // the lure is reeled from the landing on
        Motion motion;  // the motion it lands into
    };
    const float f = 1.0f / 30.0f;
    const Case cases[] = {
        {0, -0.01f, 0.5f * f, 10, false, Motion::wait},   {1, -0.01f, 0.5f * f, 10, false, Motion::wait},
        {2, -0.1f, 1.5f * f, 15, false, Motion::wait},    {3, -0.1f, 1.5f * f, 10, false, Motion::wait},
        {4, -0.1f, 1.5f * f, 10, false, Motion::wait},    {5, -0.05f, 1.5f * f, 20, true, Motion::posing},
        {6, -0.1f, 1.5f * f, 10, false, Motion::wait},    {7, -0.1f, 1.5f * f, 20, true, Motion::reeling},
        {8, -0.05f, 1.5f * f, 20, true, Motion::reeling}, {9, -0.05f, 1.5f * f, 20, true, Motion::posing},
    };
    for (const Case& c : cases) {
        player->AppealPoint = 0.0f;
        player->ReelIn = false;
        // Each cast starts above the water, as the angler's reset leaves it.
        cameras->ChangeCamera(Cam::FightCamera);
        Equip(c.lure);
        LureAt({0.0f, 0.0f, 20.0f});
        action->startLureAction();
        Step(2);  // Start, then Init
        ASSERT_EQ(action->mBassLureState, State::SplashDown) << c.lure;
        // It sinks one step a frame and rests in the frame that begins at or below its depth.
        float before = Height();
        int frames = 0;
        while (action->mBassLureState == State::SplashDown && frames < 60) {
            before = Height();
            Step();
            ++frames;
        }
        EXPECT_EQ(action->mBassLureState, State::InputButtonWait) << c.lure;
        EXPECT_LE(before, c.depth + 1e-6f) << c.lure;
        EXPECT_GT(before + c.step, c.depth - 1e-6f) << c.lure << ": the step before was already deep enough";
        EXPECT_EQ(player->ReelIn, c.reelIn) << c.lure;
        EXPECT_EQ(anim->CurrnetMotionIndex(), int(c.motion)) << c.lure;
        const float speed = c.lure == 7 || c.lure == 8 ? 0.5f : 1.0f;
        EXPECT_FLOAT_EQ(model->GetComponent<eng::Animator>()->speed(), speed) << c.lure;
        // Resting (or reeled, for the lures that give nothing while reeled) adds nothing more.
        Step(70);
        EXPECT_FLOAT_EQ(player->AppealPoint, c.appeal) << c.lure;
        action->resetLureAction();
        Step(2);
        EXPECT_EQ(action->mBassLureState, State::Wait) << c.lure;
    }
}

TEST_F(LureActionTest, TheSpinnerBaitTurnsLevelBeforeItsMotion) {
    ASSERT_TRUE(Land(5));
    holder->transform()->set_eulerAngles({-40.0f, 0.0f, 0.0f});
    action->setLureActionType(Action::Search);
    // 400 degrees a second from the action start, and 60 of the resting tilt return while still
    // below 0: -40 -> -24.67 -> -9.33 -> +4.
    Step();
    EXPECT_EQ(action->mBassLureState, State::InputButtonWait);
    EXPECT_NEAR(XAngle(), -40.0f + 400.0f / 30.0f + 60.0f / 30.0f, 0.05f);
    EXPECT_EQ(anim->CurrnetMotionIndex(), int(Motion::posing));
    Step();
    EXPECT_EQ(action->mBassLureState, State::InputButtonWait);
    Step();
    EXPECT_EQ(action->mBassLureState, State::InputButtonMove);
    EXPECT_EQ(anim->CurrnetMotionIndex(), int(Motion::search));
    EXPECT_TRUE(action->getIsActiongButtonLock());
}

TEST_F(LureActionTest, ADivingLureAboveItsDepthIsReeledDownPlaysThenReelsOn) {
    ASSERT_TRUE(Land(6));  // the deep crank, at -0.1 after landing; its action depth is -1.5
    action->setLureActionType(Action::Twitch);
    Step();
    EXPECT_EQ(action->mBassLureState, State::DepthDivingWait);
    EXPECT_TRUE(player->ReelIn);
    // The target below the probe's reach is held at -0.95 at the start.
    EXPECT_FLOAT_EQ(action->RatePosY(), -0.95f);
    EXPECT_EQ(anim->CurrnetMotionIndex(), int(Motion::wait));
    // It sinks at 0.2 a second: from -0.1 to -0.95 in about 4.25 s, not playing meanwhile.
    ASSERT_TRUE(RunUntil([&] { return action->mBassLureState != State::DepthDivingWait; }, 6.0f));
    EXPECT_LE(Height(), -0.95f);
    EXPECT_GT(Height(), -0.95f - 0.2f / 30.0f - 1e-4f);
    EXPECT_EQ(action->mBassLureState, State::InputButtonMove);
    Step();
    EXPECT_EQ(anim->CurrnetMotionIndex(), int(Motion::twitch));
    EXPECT_FALSE(player->ReelIn);
    // When the twitch has played it goes back to reeling, with the toggle on.
    ASSERT_TRUE(RunUntil([&] { return action->getCurrentLureAction() == Action::LeeRingAndPause; }, 3.0f));
    EXPECT_TRUE(action->getIsReelInButton());
    EXPECT_TRUE(player->ReelIn);
    EXPECT_EQ(action->mBassLureState, State::InputButtonMove);
    EXPECT_EQ(anim->CurrnetMotionIndex(), int(Motion::wait));
    Step(3);
    EXPECT_TRUE(action->getIsReelInButton()) << "the toggle survives while reel-and-pause stays selected";
}

TEST_F(LureActionTest, TheTargetClampsRunOppositeWaysAtTheStartAndWhileMoving) {
    // The floating minnow's action depth -0.5 is above the probe's reach: kept at the start, pulled
    // to -0.95 by the action while moving.
    ASSERT_TRUE(Land(2));
    LureAt({0.0f, -0.6f, 20.0f});
    action->setLureActionType(Action::Twitch);
    Step();
    EXPECT_EQ(action->mBassLureState, State::InputButtonMove);
    EXPECT_FLOAT_EQ(action->RatePosY(), -0.5f);
    Step();
    EXPECT_FLOAT_EQ(action->RatePosY(), -0.95f);
}

TEST_F(LureActionTest, TheDiveTimeIsInFramesOfThirtyASecondAndAFrameWithoutTimeKeepsIt) {
    for (int fps : {30, 15, 60}) {
        SCOPED_TRACE(fps);
        if (fps != 30) RestartAt(fps);
        ASSERT_TRUE(Land(6));
        Step();
        // max(1, 1.5) / (0.2 / 30), at every frame rate
        EXPECT_NEAR(action->LureMaxTimeDiving(), 225.0f, 0.01f);
        eng::Time::set_timeScale(0.0f);
        Step(3);
        EXPECT_NEAR(action->LureMaxTimeDiving(), 225.0f, 0.01f);
        EXPECT_TRUE(std::isfinite(Height()));
        eng::Time::set_timeScale(1.0f);
        // A lure that is not a diving lure has no dive time.
        ASSERT_TRUE(Land(0));
        EXPECT_NEAR(action->LureMaxTimeDiving(), 0.0f, 1e-6f);
    }
}

TEST_F(LureActionTest, ADivingLureSwitchesToTheUnderwaterViewOncePerCastByTheDivingFrames) {
    // Ten frames of 30 a second: a third of a second at every frame rate.
    for (int fps : {30, 15, 60}) {
        SCOPED_TRACE(fps);
        if (fps != 30) RestartAt(fps);
        auto table = std::make_shared<LureDivingFlameTbl>();
        table->m_LureFlameInfo[0] = {200.0f, 300.0f, 10.0f};  // 225 frames to dive: under after 10
        table->m_LureFlameInfo[1] = {-1.0f, 300.0f, 0.0f};    // never matches
        GameManager::Instance()->m_LureDivingFlame = table;
        ASSERT_TRUE(Land(6));
        Step();  // the dive time
        action->setIsReelInButton(true);
        action->setLureActionType(Action::LeeRingAndPause);
        Step();
        ASSERT_EQ(action->mBassLureState, State::InputButtonMove);
        const float start = action->LureNowTimeDiving();
        const double from = eng::Time::realtimeAsDouble();
        EXPECT_FALSE(action->IsUnderWaterCamera());
        ASSERT_TRUE(RunUntil([&] { return action->IsUnderWaterCamera(); }, 2.0f));
        EXPECT_GE(action->LureNowTimeDiving(), 10.0f);
        EXPECT_LE(action->LureNowTimeDiving() - start, 12.0f);
        EXPECT_NEAR(eng::Time::realtimeAsDouble() - from, (10.0 - start) / 30.0, 2.0 / fps);
        EXPECT_EQ(cameras->getCameraType(), Cam::UnderwaterFightCamera);
        // The lure is put at its action depth, held above the probe's reach, once.
        Step();
        EXPECT_NEAR(Height(), -1.0f, 0.02f);
        // Back near the surface it stays under: a diving lure never switches back.
        cameras->ChangeCamera(Cam::FightCamera);
        LureAt({0.0f, -0.05f, 20.0f});
        Step(40);
        EXPECT_EQ(cameras->getCameraType(), Cam::FightCamera);
    }
}

TEST_F(LureActionTest, TopWaterLuresSwitchBothWaysSpacedAndNotWhileABiteWaits) {
    cameras->ChangeCamera(Cam::FightCamera);
    ASSERT_TRUE(Land(0));
    Step(20);  // past the half second since the start
    // A fight needs its fish, or the registry ends it at once.
    fm->FightFish(eng::GameObject::Create("FightFish"));
    struct Case {
        float height;
        bool biteWait, fighting;
        Cam expected;
    };
    const Case cases[] = {
        {-0.3f, true, false, Cam::FightCamera},             // a bite waits: stays above
        {-0.3f, false, false, Cam::UnderwaterFightCamera},  // below -0.15: under
        {-0.05f, false, true, Cam::UnderwaterFightCamera},  // a fight runs: stays under
        {-0.05f, false, false, Cam::FightCamera},           // above -0.15: back up
    };
    for (const Case& c : cases) {
        fm->BiteDownWaitFlag(c.biteWait);
        fm->IsFighting(c.fighting);
        // The resting lure floats up by a sixteenth a frame: hold it where the case puts it.
        for (int i = 0; i < 20; ++i) {
            LureAt({0.0f, c.height, 20.0f});
            Step();
        }
        EXPECT_EQ(cameras->getCameraType(), c.expected) << c.height << " bite " << c.biteWait;
    }
    // Two switches are at least half a second apart.
    fm->BiteDownWaitFlag(false);
    fm->IsFighting(false);
    LureAt({0.0f, -0.3f, 20.0f});
    Step();
    EXPECT_EQ(cameras->getCameraType(), Cam::UnderwaterFightCamera);
    int frames = 0;
    for (; frames < 30 && cameras->getCameraType() == Cam::UnderwaterFightCamera; ++frames) {
        LureAt({0.0f, -0.05f, 20.0f});
        Step();
    }
    EXPECT_GE(frames, 14);
}

TEST_F(LureActionTest, AHookOffPutsTheLureBackToRestWhateverItWasDoing) {
    ASSERT_TRUE(Land(3));
    action->fishingLureAction();
    Step(2);
    EXPECT_EQ(action->mBassLureState, State::FishingUpdate);
    action->setIsReelInButton(true);
    // The fish's hook-off.
    action->setLureStateInputWait();
    action->setIsReelInButton(false);
    Step();
    EXPECT_EQ(action->mBassLureState, State::InputButtonWait);
    EXPECT_FALSE(action->getIsReelInButton());
}

TEST_F(LureActionTest, ABiteWithTheFishAlreadyGoneLeavesTheLureWhereItIs) {
    ASSERT_TRUE(Land(2));
    eng::GameObject* fish = eng::GameObject::Create("Fish");
    fish->transform()->set_position({3.0f, -1.0f, 22.0f});
    fm->FightFish(fish);
    action->fishingLureAction();
    Step();
    EXPECT_NEAR((holder->transform()->position() - eng::Vector3(3.0f, -1.0f, 22.0f)).magnitude(), 0.0f,
                1e-4f);
    eng::Destroy(fish);
    LureAt({0.0f, -0.2f, 20.0f});
    action->fishingLureAction();
    Step();
    EXPECT_EQ(action->mBassLureState, State::FishingUpdate);
}

TEST_F(LureActionTest, NoStateGivesANumberThatIsNotOneWithoutTimeOrDepth) {
    // No bottom at all: the depth stays 0; and frames without time.
    eng::Destroy(bottom);
    bottom = nullptr;
    for (int lure = 0; lure < 10; ++lure) {
        ASSERT_TRUE(Land(lure)) << lure;
        eng::Time::set_timeScale(0.0f);
        for (Action a : {Action::None, Action::LeeRingAndPause, Action::Twitch, Action::LiftAndFall}) {
            action->setIsReelInButton(true);
            action->setLureActionType(a);
            pm->LureMoveAfterPosCalcFlag = true;
            Step(3);
        }
        eng::Time::set_timeScale(1.0f);
        action->setLureActionType(Action::None);
        Step(30);
        EXPECT_TRUE(std::isfinite(Height())) << lure;
        EXPECT_TRUE(std::isfinite(action->DepthRate())) << lure;
        EXPECT_TRUE(std::isfinite(action->LureMaxTimeDiving())) << lure;
        EXPECT_TRUE(std::isfinite(pm->getLureStateInfo().LureDivingRate)) << lure;
        EXPECT_TRUE(std::isfinite(XAngle())) << lure;
        action->resetLureAction();
        Step(2);
    }
}

}  // namespace
}  // namespace tarn
