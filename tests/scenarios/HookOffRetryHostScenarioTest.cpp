// The hook-off retry answered by the host, through the receiver the boat's scene makes: the desktop
// host that shows the video, one that refuses it (the fish goes when the message ends, and the host
// shows its alert), and no receiver at all (no video is asked for, and nothing hangs).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/ads/MyADManager.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/hud/MessageGUI.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "tests/game/fish/FightTestSupport.h"
#include "tests/support/CountingRetrieveGUI.h"

namespace tarn {
namespace {

enum class RetryHost { Watches, Refuses, NoReceiver };

class HookOffRetryHost : public test::FightFixture, public ::testing::WithParamInterface<RetryHost> {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        eng::Random::InitState(25);
        eng::GameObject* boatCamera = eng::GameObject::Create("BoatCamera");
        StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::BoatCamera,
                                                       boatCamera->AddComponent<CameraBase>());
        retrieve = eng::GameObject::Create("RetrieveGUI")->AddComponent<test::CountingRetrieveGUI>();
        retrieve->GUI = eng::GameObject::Create("RetrieveGUIRoot", retrieve->transform());
        hud()->guiArray.push_back(retrieve);
        hud()->mLineLength = eng::GameObject::Create("LineLength");
        hud()->mFightGUI = eng::GameObject::Create("FightHud");
        GameScene::BuildBoat();
        Step();
    }
    test::CountingRetrieveGUI* retrieve = nullptr;
};

TEST_P(HookOffRetryHost, TheHostsAnswerDecidesTheRetry) {
    const RetryHost host = GetParam();
    eng::DesktopHostChannel::Replies replies;
    replies.receiver = ClientIdeMessage::ObjectName;
    replies.videoAnswer = host == RetryHost::Refuses ? "callFail" : "callMsg";
    eng::Host::SetChannel(std::make_unique<eng::DesktopHostChannel>(replies));
    if (host == RetryHost::NoReceiver) {
        ASSERT_NE(ClientIdeMessage::Instance(), nullptr);  // the boat's scene made it
        eng::Destroy(ClientIdeMessage::Instance()->gameObject());
    }
    StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
    Fish* fish = Hooked(S::Middle);
    fish->FishCurrentLife(40.0f);
    fish->TensionGaugeValue(1000.0f);
    fish->AddTensionGauge(1.0f);
    ASSERT_TRUE(fish->HookOffFlag());
    hud()->DrawHookOffReward();
    ASSERT_TRUE(hud()->mHookOffReward->activeSelf());

    eng::LogCapture log;
    hud()->LookMovieReward();
    Step(2);
    const bool watched = host == RetryHost::Watches;
    EXPECT_EQ(hud()->ReStartFightNum, watched ? 1 : 0);
    EXPECT_EQ(log.Contains("host call TestADShowVideo(LookEndMovie)"), host != RetryHost::NoReceiver);
    // A video not had always ends in the host's alert.
    EXPECT_EQ(log.Contains(std::string("host call ADShowAlert(") + MyADManager::FailAlert + ")"), !watched);
    if (watched) {
        EXPECT_FALSE(fish->HookOffFlag());
        EXPECT_TRUE(fm()->IsFighting());
        return;
    }
    // The fight ends with the message, as a declined offer's does.
    ASSERT_TRUE(RunUntil([&] { return !MessageGUI::Instance()->m_HookOffMessage->activeSelf(); }, 5.0f));
    Step();
    EXPECT_FALSE(fish->HookOffFlag());
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_EQ(retrieve->castingCancelCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Hosts, HookOffRetryHost,
                         ::testing::Values(RetryHost::Watches, RetryHost::Refuses, RetryHost::NoReceiver));

}  // namespace
}  // namespace tarn
