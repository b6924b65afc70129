// Drive, hook a fish, lose it, take the retry: the boat part of the fishing scene built as the scene
// builds it, the stick held forward across the water with the boat camera and the sonar following, a
// stop to fish, a hooked fish that fills the gauge and shakes the hook, the hook-off message with the
// retry offer, the watch button, the host's scripted video answer, and the same fish fighting again
// after the message has run out.
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/hud/MessageGUI.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatCamera.h"
#include "game/outing/SonarManager.h"
#include "game/scenes/GameScene.h"
#include "tests/game/fish/FightTestSupport.h"
#include "tests/support/CountingRetrieveGUI.h"
#include "tests/support/StickSupport.h"

namespace tarn {
namespace {

class DriveHookOffRetry : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        eng::Random::InitState(25);
        boatCamera = eng::GameObject::Create("BoatCamera");
        StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::BoatCamera,
                                                       boatCamera->AddComponent<CameraBase>());
        retrieve = eng::GameObject::Create("RetrieveGUI")->AddComponent<test::CountingRetrieveGUI>();
        retrieve->GUI = eng::GameObject::Create("RetrieveGUIRoot", retrieve->transform());
        hud()->guiArray.push_back(retrieve);
        hud()->mLineLength = eng::GameObject::Create("LineLength");
        hud()->mFightGUI = eng::GameObject::Create("FightHud");
        GameScene::BuildBoat();
        pad = test::MakeStick();
        Step();
    }

    static eng::RecordingHostChannel* host() {
        return dynamic_cast<eng::RecordingHostChannel*>(&eng::Host::Channel());
    }

    eng::GameObject* boatCamera = nullptr;
    test::CountingRetrieveGUI* retrieve = nullptr;
    VirtualPad* pad = nullptr;
};

TEST_F(DriveHookOffRetry, DriveHookLoseAndRetry) {
    Boat* boat = BoatManager::Instance()->getBoat();
    ASSERT_NE(boat, nullptr);
    auto* follow = dynamic_cast<BoatCamera*>(
        StageCameraManager::Instance()->GetCameraBase(StageCameraManager::CameraType::BoatCamera));
    ASSERT_NE(follow, nullptr);
    StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::BoatCamera);
    // Fish about the course for the sonar.
    for (int i = 0; i < 4; ++i) AddFish("LargeMouthBass", S::Middle, {float(i) * 6.0f - 9.0f, -2.0f, -30.0f});
    Step();

    // Drive: three seconds full ahead, the stick held forward by the up key.
    const eng::Vector3 start = boat->transform()->position();
    test::HeldKeys ahead{eng::KeyCode::UpArrow};
    const float t0 = eng::Time::time();
    ASSERT_TRUE(RunUntil([&] { return eng::Time::time() - t0 > 3.0f; }, 4.0f));
    const eng::Vector3 driven = boat->transform()->position();
    EXPECT_LT(driven.z, start.z - 3.0f);  // toward the bow
    EXPECT_GT(boat->getSpeed(), 5.0f);
    EXPECT_EQ(boat->State(), Boat::BoatState::Advance);
    EXPECT_LT(follow->RigPosition().z, start.z - 1.0f);                         // the camera came along
    EXPECT_GT(boatCamera->transform()->position().z, follow->RigPosition().z);  // from astern
    SonarManager* sonar = SonarManager::Instance();
    int shown = 0;
    for (int s = 0; s < SonarManager::NormalSonarIconMax; ++s) shown += sonar->getTargetFishIndex(s) >= 0;
    EXPECT_GE(shown, 4);

    // Stop to fish: the angler stands, the boat stops where it is.
    ahead.Release();
    BoatManager::Instance()->setCasting(true);
    BoatManager::Instance()->resetParam();
    const eng::Vector3 stopped = boat->transform()->position();
    Step(10);
    EXPECT_EQ(boat->transform()->position(), stopped);

    // The fight: a hooked fish fills the gauge and shakes the hook.
    StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
    Fish* fish = Hooked(S::Middle);
    fish->FishPhase(Fish::Phase::FightWait);
    ASSERT_TRUE(RunUntil([&] { return fish->FishPhase() == Fish::Phase::HookOffMove; }, 120.0f));
    const float life = fish->HookOffHP();
    EXPECT_FALSE(StageFlow::Instance()->IsTimeTimer());
    MessageGUI* message = MessageGUI::Instance();
    EXPECT_TRUE(message->m_HookOffMessage->activeSelf());
    EXPECT_FALSE(hud()->mFightGUI->activeSelf());

    // Half way through the camera's hook-off move the offer shows.
    Step(8);
    hud()->DrawHookOffReward();
    EXPECT_TRUE(hud()->mHookOffReward->activeSelf());

    // The watch button; the host shows the video and answers that it was watched.
    host()->AnswerWith("TestADShowVideo", {ClientIdeMessage::ObjectName, "callMsg", "LookEndMovie"});
    hud()->LookMovieReward();
    EXPECT_FALSE(hud()->mHookOffReward->activeSelf());
    Step();
    EXPECT_EQ(hud()->ReStartFightNum, 1);
    EXPECT_TRUE(StageFlow::Instance()->IsTimeTimer());
    EXPECT_FALSE(fish->HookOffFlag());
    EXPECT_TRUE(fm()->IsFighting());
    EXPECT_EQ(fm()->FightFish(), fish->gameObject());
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), life);
    EXPECT_TRUE(hud()->mFightGUI->activeSelf());

    // The hook-off message runs out: the restarted fight goes on, nothing is cancelled.
    ASSERT_TRUE(RunUntil([&] { return !message->m_HookOffMessage->activeSelf(); }, 5.0f));
    Step();
    EXPECT_EQ(fm()->FightFish(), fish->gameObject());
    EXPECT_TRUE(fish->enabled());
    EXPECT_EQ(retrieve->castingCancelCount, 0);
    // Without retries left the next hook-off offers nothing.
    hud()->DrawHookOffReward();
    EXPECT_FALSE(hud()->mHookOffReward->activeSelf());
}

}  // namespace
}  // namespace tarn
