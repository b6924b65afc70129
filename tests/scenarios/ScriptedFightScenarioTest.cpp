// A scripted fight from a hooked fish to each of its ends: landed; hook-off, retry, landed; hook-off
// declined; time-up. The script taps the reel and holds the rod buttons frame by frame, the draws
// come from the seeded generator, and the angler's reel is a small line model (it winds while the
// reel runs and pays out while the fish takes line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "game/fish/ReelRotation.h"
#include "game/outing/CameraBase.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

using Phase = Fish::Phase;
using Sub = Fish::MoveSelectSubPhase;

class ScriptedFight : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        eng::Random::InitState(77);
        reel = eng::GameObject::Create("ReelButton")->AddComponent<ReelRotation>();
        reel->m_UnderWaterFightCamera = camera->gameObject();
        reel->mIsTouchFlagTimeMax = 1000.0f;
        eng::GameObject* jump = eng::GameObject::Create("FishJumpCamera");
        jumpCamera = jump->AddComponent<eng::Camera>();
        jumpCamera->set_fieldOfView(60.0f);
        StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::FishJumpCamera,
                                                       jump->AddComponent<CameraBase>());
        StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
        fish = Hooked(S::Middle);
        fish->FishPhase(Phase::FightWait);
        // The real angler judges a landing only while its lure is out, as after a splash-down.
        player->CurrentPhase = Player::Phase::WaitRitriave;
        line = 10.0f;
        Line(line);
    }
    void TearDown() override {
        eng::Time::set_timeScale(1.0f);
        FightFixture::TearDown();
    }

    // One frame: the script's input first, then the frame, then the line model and the records.
    void Frame() {
        Step();
        const float dt = eng::Time::deltaTime();
        if (player->ReelIn) line -= 1.5f * dt;
        if (player->ReelOut) line += fm()->ReelOutSpd() * dt;
        line = std::clamp(line, 0.0f, 60.0f);
        Line(line);
        if (eng::IsAlive(fish)) {
            if (phases.empty() || phases.back() != fish->FishPhase()) phases.push_back(fish->FishPhase());
            if (subs.empty() || subs.back() != fish->NowFightStatus()) subs.push_back(fish->NowFightStatus());
            const float g = fish->TensionGaugeValue();
            ASSERT_GE(g, 0.0f);
            ASSERT_LE(g, 1000.0f);
            maxGauge = std::max(maxGauge, g);
            const eng::Vector3 p = fish->transform()->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
        ++frame;
    }
    // Taps the reel every 9 frames (past the lock-out) until the angler's landing judgement has
    // landed the fish or `frames` ran.
    bool ReelToLanding(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (i % 9 == 0 && fish->FishCurrentLife() > 0.0f) reel->TouchDownEvent();
            Frame();
            if (player->IsFished) return true;
        }
        return false;
    }
    // Lets the gauge fill by itself until the hook comes off.
    bool WaitForHookOff(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (fish->FishPhase() == Phase::HookOffMove) return true;
        }
        return false;
    }
    bool Saw(Sub s) const { return std::find(subs.begin(), subs.end(), s) != subs.end(); }
    bool Saw(Phase p) const { return std::find(phases.begin(), phases.end(), p) != phases.end(); }
    // The pull-in after the landing, as the angler's landing sequence sees it.
    void PullIn() {
        // The angler's judgement runs in the frame; a fish updated after the angler has taken its
        // finish step in that frame already, one updated before takes it in the next.
        if (fish->NowFightStatus() == Sub::Finish) Frame();
        EXPECT_EQ(fish->NowFightStatus(), Sub::FinishMove);
        EXPECT_EQ(fish->FishPhase(), Phase::DestroyWait);
        EXPECT_TRUE(
            StageCameraManager::Instance()->IsCameraActive(StageCameraManager::CameraType::FishJumpCamera));
        EXPECT_FLOAT_EQ(fish->transform()->position().y, 0.0f);
        // The finish counted frame 1; the pull-in counts on from 2 and slows down at frame 10.
        for (int n = 2; n < 10; ++n) {
            Frame();
            EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f) << n;
            EXPECT_FLOAT_EQ(jumpCamera->fieldOfView(), 60.0f) << n;
        }
        Frame();
        EXPECT_EQ(fish->WaitFrameNum(), 10);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.2f);
        EXPECT_NEAR(jumpCamera->fieldOfView(), 59.6f, 1e-4f);
        Frame();
        EXPECT_NEAR(jumpCamera->fieldOfView(), 59.2f, 1e-4f);
        // The landing sequence puts the time and the view back and shows the catch.
        eng::Time::set_timeScale(1.0f);
        jumpCamera->set_fieldOfView(60.0f);
        fish->setMoveSelectLastEnd();
        fish->SetPlayLandingMotion();
        EXPECT_EQ(fish->NowFightStatus(), Sub::End);
    }

    ReelRotation* reel = nullptr;
    eng::Camera* jumpCamera = nullptr;
    Fish* fish = nullptr;
    float line = 10.0f;
    float maxGauge = 0.0f;
    int frame = 0;
    std::vector<Phase> phases;
    std::vector<Sub> subs;
};

TEST_F(ScriptedFight, Landed) {
    player->RodPower = 40.0f;  // a strong rod: the fish tires within a few good taps
    // The right rod button held for 20 frames, once the fish has started to move.
    for (int i = 0; i < 30; ++i) {
        panel->IsRightButtonPreesed = i >= 10;
        Frame();
    }
    panel->IsRightButtonPreesed = false;
    const std::vector<Phase> start = {Phase::FightInit, Phase::FightMoveSelect};
    EXPECT_EQ(std::vector<Phase>(phases.begin(), phases.begin() + 2), start);
    ASSERT_TRUE(ReelToLanding(3000)) << "life " << fish->FishCurrentLife() << " line " << line;
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), 0.0f);
    EXPECT_TRUE(fm()->IsFighting());
    EXPECT_TRUE(player->IsFished);
    EXPECT_LT(maxGauge, 1000.0f);
    PullIn();
    EXPECT_FALSE(Saw(Phase::HookOffMove));
}

TEST_F(ScriptedFight, HookOffThenRetryThenLanded) {
    ASSERT_TRUE(WaitForHookOff(3000));
    // Thrown by the full gauge: it filled at 22.5 a second (0.75 a frame), so the frame before the
    // hook-off showed at least 999.25; the line never ran past 12 m.
    EXPECT_GE(maxGauge, 999.25f);
    EXPECT_LE(line, 50.0f);
    EXPECT_FLOAT_EQ(fish->TensionGaugeValue(), 0.0f);
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_FALSE(StageFlow::Instance()->IsTimeTimer());
    EXPECT_TRUE(hud()->IsHookOffMessage());
    const float life = fish->FishCurrentLife(), weight = fish->Weight(), length = fish->CentimeterSize();
    for (int i = 0; i < 30; ++i) Frame();  // the offer is shown; the fish swims away
    EXPECT_EQ(fish->FishPhase(), Phase::HookOffMove);

    // The video was watched: the same fish comes back and the clock runs again. The clock restarts
    // once the fish has taken the fight back: with the clock on and no fight, the angler would end the
    // retrieve of a lure lying this close to the boat and land the returning fish at once.
    fish->LookMovieInit();
    phases.push_back(fish->FishPhase());  // for one frame
    Frame();
    StageFlow::Instance()->IsTimeTimer(true);
    EXPECT_EQ(fish->FishPhase(), Phase::FightWait);
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), life);
    EXPECT_FLOAT_EQ(fish->Weight(), weight);
    EXPECT_FLOAT_EQ(fish->CentimeterSize(), length);
    EXPECT_TRUE(fm()->IsFighting());
    line = 10.0f;
    player->RodPower = 40.0f;
    ASSERT_TRUE(ReelToLanding(3000));
    PullIn();
    const std::vector<Phase> order = {Phase::FightInit, Phase::FightMoveSelect, Phase::HookOffMove,
                                      Phase::HookOffLureSearch};
    size_t at = 0;
    for (Phase p : phases)
        if (at < order.size() && p == order[at]) ++at;
    EXPECT_EQ(at, order.size());
}

TEST_F(ScriptedFight, HookOffDeclined) {
    ASSERT_TRUE(WaitForHookOff(3000));
    Frame();
    fish->NotLookMovie();
    Frame();
    EXPECT_EQ(fish->FishPhase(), Phase::Wait);
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), fish->FishMaxtLife());
    EXPECT_TRUE(fm()->IsFishSearch());
    EXPECT_EQ(fm()->FightFish(), nullptr);
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_FALSE(fish->enabled());
}

TEST_F(ScriptedFight, TimeUp) {
    for (int i = 0; i < 90; ++i) {
        if (i % 9 == 0) reel->TouchDownEvent();
        Frame();
    }
    ASSERT_EQ(fish->FishPhase(), Phase::FightMoveSelect);
    fm()->timeUpInit(true);
    Frame();
    EXPECT_EQ(fish->FishPhase(), Phase::Wait);
    EXPECT_EQ(fm()->FightFish(), nullptr);
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_TRUE(fm()->IsFishSearch());
    EXPECT_FLOAT_EQ(fish->TensionGaugeValue(), 0.0f);
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), fish->FishMaxtLife());
    EXPECT_FALSE(hud()->IsHookOffMessage());
    EXPECT_TRUE(StageFlow::Instance()->IsTimeTimer());
}

}  // namespace
}  // namespace tarn
