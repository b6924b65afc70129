// The underwater fight camera: the trailing rate, the rise near the bottom, the fight's yaw, zoom
// and orbit hand-over, and the hook-off's offer and halt with the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/outing/FightCamera.h"
#include "game/outing/StageFlow.h"
#include "game/screen/PauseManager.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

using Phase = UnderwaterFightCamera::Phase;

class UnderwaterCameraTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        camera->set_enabled(true);
        fight = eng::GameObject::Create("FightCamera")->AddComponent<FightCamera>();
        camera->mFightCamera = fight;
    }
    // A hooked fish held still at a grid point, the camera on its fight step.
    Fish* StillFish(int point) {
        Fish* f = Hooked();
        f->set_enabled(false);
        f->CurrentPoint(point);
        camera->SetHookOffCameraMode(Phase::FightMove);
        return f;
    }
    float Turned() const { return camera->AccumulatedYaw() - camera->StartYaw(); }
    FightCamera* fight = nullptr;
};

TEST_F(UnderwaterCameraTest, ALureActionSlowsTheTrailingRateFrameByFrame) {
    camera->gameObject()->SetActive(false);
    camera->SetActive(true);
    Step();  // Init
    ASSERT_EQ(camera->GetPhase(), Phase::CastingMove);
    auto& state = PlayerManager::Instance()->getLureStateInfo();
    state.IsAction = true;
    Step(69);
    EXPECT_NEAR(camera->CameraDelay(), 5.5f - 69 * 0.05f, 1e-3f);
    Step();
    EXPECT_NEAR(camera->CameraDelay(), 2.0f, 1e-4f);  // 70 frames: 5.5 -> 2
    Step(10);
    EXPECT_FLOAT_EQ(camera->CameraDelay(), 2.0f);
    state.IsAction = false;
    Step(35);
    EXPECT_NEAR(camera->CameraDelay(), 3.75f, 1e-3f);
    Step(35);
    EXPECT_NEAR(camera->CameraDelay(), 5.5f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->Range(), UnderwaterFightCamera::CastingRange);
}

TEST_F(UnderwaterCameraTest, NearTheBottomTheViewRisesToHalfAMetreAtMost) {
    camera->gameObject()->SetActive(false);
    camera->SetActive(true);
    Step();
    // A slab that travels with the camera, 5 cm below it.
    eng::GameObject* slab = eng::GameObject::Create("Slab", camera->transform());
    slab->AddComponent<eng::BoxCollider>()->set_size({1.0f, 0.02f, 1.0f});
    slab->transform()->set_localPosition({0.0f, -0.06f, 0.0f});
    Step(30);  // 0.1 + 0.25 x 1 s
    EXPECT_TRUE(camera->IsCameraGroundNear());
    EXPECT_NEAR(camera->CameraHeight(), 0.35f, 1e-3f);
    Step(60);
    EXPECT_FLOAT_EQ(camera->CameraHeight(), 0.5f);
    eng::Destroy(slab);
    Step(2);
    EXPECT_FALSE(camera->IsCameraGroundNear());
    EXPECT_FLOAT_EQ(camera->CameraHeight(), 0.5f);
}

TEST_F(UnderwaterCameraTest, ARightSideFishTurnsTheViewAtMost70DegreesASecondUntil65Past) {
    StillFish(7);
    float maxSpeed = 0.0f;
    int framesAt70 = 0, decayFrames = 0;
    for (int i = 0; i < 120; ++i) {
        const float before = Turned();
        const float appliedBefore = camera->AppliedYawSpeed();
        Step();
        maxSpeed = std::max(maxSpeed, std::fabs(camera->AppliedYawSpeed()));
        if (camera->YawSpeed() == 70.0f) ++framesAt70;
        if (i < 4) continue;  // the side read is four frames old
        if (before < 65.0f) {
            // Short of 65 the turn is driven at the yaw speed.
            EXPECT_FLOAT_EQ(camera->AppliedYawSpeed(), camera->YawSpeed()) << i;
        } else {
            // Past it the turn only decays.
            EXPECT_NEAR(camera->AppliedYawSpeed(), appliedBefore * 0.8f, 1e-4f) << i;
            ++decayFrames;
        }
    }
    EXPECT_GT(decayFrames, 0);
    EXPECT_LE(maxSpeed, 70.0f + 1e-4f);
    EXPECT_GT(framesAt70, 0);
    // Past 65 the turn decays: it ends within one frame's turn and the decay's tail (70/30 x 5).
    EXPECT_GT(Turned(), 65.0f);
    EXPECT_LT(Turned(), 65.0f + 70.0f / 30.0f * 5.0f);
    EXPECT_NEAR(fight->GetRotation(), camera->GetRotation(), 1e-5f);
}

TEST_F(UnderwaterCameraTest, AfterTheFishMovesToTheCentreTheTurnDecaysByFourFifths) {
    Fish* f = StillFish(7);
    Step(30);
    f->CurrentPoint(4);
    Step(4);  // the side read is four frames old
    const float applied = camera->AppliedYawSpeed();
    ASSERT_GT(applied, 0.0f);
    for (int i = 0; i < 5; ++i) {
        const float was = camera->AppliedYawSpeed();
        Step();
        EXPECT_NEAR(camera->AppliedYawSpeed(), was * 0.8f, 1e-3f) << i;
    }
}

TEST_F(UnderwaterCameraTest, ALeftSideTurnNeedsTheFishInTheLeftBlockNow) {
    Fish* f = StillFish(1);
    Step(40);
    EXPECT_LT(camera->YawSpeed(), 0.0f);
    EXPECT_LT(Turned(), -5.0f);
    // A rightward turn, then the side history says left while the fish is already elsewhere.
    camera->SetHookOffCameraMode(Phase::FightMove);
    f->CurrentPoint(7);
    Step(60);
    ASSERT_GT(camera->YawSpeed(), 0.0f);
    f->CurrentPoint(1);
    Step(1);
    f->CurrentPoint(4);
    Step(4);  // the left entry is now the oldest; the current point is in the centre block
    EXPECT_FLOAT_EQ(camera->YawSpeed(), 0.0f);
}

TEST_F(UnderwaterCameraTest, TheZoomFollowsTheLayerWithinItsLimits) {
    Fish* f = StillFish(4);
    eng::Camera* view = camera->GetComponent<eng::Camera>();
    struct Case {
        Fish::Layer layer;
        int frames;
        float fovMin, fovMax;
    };
    // 20 degrees a second, changed while within -20..20: about 40 to 80; LayerB back to exactly 60.
    const Case kCases[] = {{Fish::Layer::LayerA, 15, 69.99f, 70.01f},
                           {Fish::Layer::LayerA, 60, 80.0f, 80.0f + 20.0f / 30.0f + 1e-3f},
                           {Fish::Layer::LayerB, 120, 60.0f, 60.0f},
                           {Fish::Layer::LayerC, 90, 40.0f - 20.0f / 30.0f - 1e-3f, 40.0f},
                           {Fish::Layer::LayerB, 120, 60.0f, 60.0f}};
    for (const Case& c : kCases) {
        f->CurrentLayer(c.layer);
        Step(c.frames);
        EXPECT_GE(view->fieldOfView(), c.fovMin) << int(c.layer) << " " << c.frames;
        EXPECT_LE(view->fieldOfView(), c.fovMax) << int(c.layer) << " " << c.frames;
    }
    EXPECT_FLOAT_EQ(view->fieldOfView(), 60.0f);
}

class HookOffCameraTest : public UnderwaterCameraTest {
  protected:
    void SetUp() override {
        UnderwaterCameraTest::SetUp();
        Fish* f = Hooked();
        f->set_enabled(false);
        fm()->IsFighting(false);  // the hook is off: the camera steps late
        camera->mMaxMoveTime = 60.0f;
        StageCameraManager::Instance()->mRewardsUnderwaterFightCamera = camera;
        StageCameraManager::Instance()->SetRewardsUnderwaterFightCameraMode(Phase::HookOffMove);
        flow = StageFlow::Instance();
        pause = PauseManager::Instance();
    }
    StageFlow* flow = nullptr;
    PauseManager* pause = nullptr;
};

TEST_F(HookOffCameraTest, TheOfferComesAtHalfTimeAndTheHaltAtTheEnd) {
    struct Case {
        int restarts;  // retries used
        int offers;
    };
    const Case kCases[] = {{0, 1}, {1, 0}};
    for (const Case& c : kCases) {
        if (pause->IsPause()) pause->endPause();
        flow->IsTimeTimer(true);
        hud()->ReStartFightNum = c.restarts;
        const int offersBefore = hud()->OffersShown();
        StageCameraManager::Instance()->InitMoveTime();
        StageCameraManager::Instance()->SetRewardsUnderwaterFightCameraMode(Phase::HookOffMove);
        // 30 frames: the move time is exactly half of 60; the offer waits.
        Step(30);
        EXPECT_FALSE(camera->IsDrawHookOffReward());
        Step();  // just past half: about one second
        EXPECT_TRUE(camera->IsDrawHookOffReward());
        EXPECT_EQ(hud()->OffersShown() - offersBefore, c.offers) << c.restarts;
        Step(29);
        EXPECT_FALSE(pause->IsPause());
        EXPECT_TRUE(flow->IsTimeTimer());
        Step();  // past 60: about two seconds
        EXPECT_TRUE(pause->IsPause()) << c.restarts;
        EXPECT_FALSE(flow->IsTimeTimer());
        EXPECT_EQ(hud()->OffersShown() - offersBefore, c.offers);
    }
}

TEST_F(HookOffCameraTest, APauseAlreadyOnIsNotStacked) {
    pause->startPause();
    flow->IsTimeTimer(true);
    Step(70);
    EXPECT_TRUE(pause->IsPause());
    EXPECT_TRUE(flow->IsTimeTimer());  // the window's pause is the one in force
}

TEST_F(HookOffCameraTest, ARetryBringsBackTheViewSavedAtHalfTime) {
    Step(36);
    camera->ResetRetryCamera();
    EXPECT_FLOAT_EQ(camera->AppliedYawSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(camera->YawSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(camera->Range(), UnderwaterFightCamera::FightRange);
    for (int side : camera->SideHistory()) EXPECT_EQ(side, int(UnderwaterFightCamera::MoveType::Center));
    EXPECT_EQ(fm()->FightFish()->transform()->parent(), camera->transform());
    // Hiding the camera lets the fish go where it is, so the jump and landing views still show it.
    const eng::Vector3 at = fm()->FightFish()->transform()->position();
    camera->SetActive(false);
    EXPECT_EQ(fm()->FightFish()->transform()->parent(), nullptr);
    EXPECT_TRUE(fm()->FightFish()->activeInHierarchy());
    EXPECT_EQ(fm()->FightFish()->transform()->position(), at);
}

}  // namespace
}  // namespace tarn
