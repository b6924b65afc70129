// The hook-off retry offer: the offer by the retries left, its length in inches or centimetres, the
// video's answers (watched, not watched, late) through the advert channel, the decline, and the end
// of the hook-off message ending the fight; a late answer never brings back a released fish.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/MyADManager.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/hud/MessageGUI.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "game/screen/PauseManager.h"
#include "tests/game/fish/FightTestSupport.h"
#include "tests/support/CountingRetrieveGUI.h"

namespace tarn {
namespace {

class RetryOfferTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::UnderwaterFightCamera);
        channel = dynamic_cast<eng::RecordingHostChannel*>(&eng::Host::Channel());
        ASSERT_NE(channel, nullptr);
        eng::GameObject::Create(MyADManager::ObjectName)->AddComponent<MyADManager>();
        eng::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
        channel->calls.clear();  // the receiver's "onReady"
        InGameGUIManager* h = hud();
        h->mHookOffReward = eng::GameObject::Create("HookOffReward");
        h->mHookOffReward->SetActive(false);
        h->mHookOffFishSize = eng::GameObject::Create("FishSize")->AddComponent<eng::SpriteText>();
        h->mFightGUI = eng::GameObject::Create("FightHud");
        h->mLineLength = eng::GameObject::Create("LineLength");
        h->mCameraController = eng::GameObject::Create("CameraController");
        h->mCameraController->SetActive(false);
        retrieve = eng::GameObject::Create("RetrieveGUI")->AddComponent<test::CountingRetrieveGUI>();
        retrieve->GUI = eng::GameObject::Create("RetrieveGUIRoot", retrieve->transform());
        h->guiArray.push_back(retrieve);
        h->mReStartFightMaxNum = 1;
        fish = Hooked();
        fish->FishCurrentLife(40.0f);
    }
    // The fish shakes the hook: a full gauge.
    void ShakeOff() {
        fish->TensionGaugeValue(1000.0f);
        fish->AddTensionGauge(1.0f);
        ASSERT_TRUE(fish->HookOffFlag());
        ASSERT_FALSE(StageFlow::Instance()->IsTimeTimer());
    }
    // The host's answer to the video request, delivered at the next frame.
    void Answer(bool watched) {
        eng::Host::PostMessage(
            {ClientIdeMessage::ObjectName, watched ? "callMsg" : "callFail", "LookEndMovie"});
        Step();
    }
    bool Released() const {
        return !fish->HookOffFlag() && fish->FishPhase() == Fish::Phase::Wait && !fish->enabled() &&
               fm()->FightFish() == nullptr;
    }
    bool OfferShown() const { return hud()->mHookOffReward->activeSelf(); }

    eng::RecordingHostChannel* channel = nullptr;
    test::CountingRetrieveGUI* retrieve = nullptr;
    Fish* fish = nullptr;
};

TEST(RetryOfferSizeText, InchesInEnglishWithTwoDecimals) {
    struct Case {
        float cm;
        bool english;
        const char* text;
    };
    const Case kCases[] = {{25.4f, true, "10.00"},
                           {25.4f, false, "25.40"},
                           {50.8f, true, "20.00"},
                           {41.0f, false, "41.00"},
                           {33.3f, true, "13.11"}};  // 33.3 / 2.54 = 13.110…
    for (const Case& c : kCases)
        EXPECT_EQ(InGameGUIManager::HookOffSizeText(c.cm, c.english), c.text) << c.cm << " " << c.english;
}

TEST_F(RetryOfferTest, WatchedVideoRestartsTheFightWithTheHookOffLife) {
    ShakeOff();
    hud()->DrawHookOffReward();  // as the camera asks, half way through its move
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(
        hud()->mHookOffFishSize->text(),
        InGameGUIManager::HookOffSizeText(fish->HookOffLength(), GameManager::Instance()->CheckLanguage()));
    PauseManager::Instance()->startPause();  // the camera's move ran out

    hud()->LookMovieReward();
    EXPECT_FALSE(OfferShown());
    ASSERT_EQ(channel->calls.size(), 1u);
    EXPECT_EQ(channel->calls[0], (std::pair<std::string, std::string>{"TestADShowVideo", "LookEndMovie"}));
    Answer(true);
    EXPECT_EQ(hud()->ReStartFightNum, 1);
    EXPECT_TRUE(StageFlow::Instance()->IsTimeTimer());
    EXPECT_FALSE(PauseManager::Instance()->IsPause());
    EXPECT_TRUE(hud()->mFightGUI->activeSelf());
    EXPECT_TRUE(hud()->mCameraController->activeSelf());
    // The same frame the fish took up the lure again and went on into its fight.
    EXPECT_FALSE(fish->HookOffFlag());
    EXPECT_NE(fish->FishPhase(), Fish::Phase::HookOffMove);
    EXPECT_NE(fish->FishPhase(), Fish::Phase::HookOffLureSearch);
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), 40.0f);
    EXPECT_TRUE(fm()->IsFighting());
    // The message ends after the retry began: the fight goes on, the cast is not cancelled.
    hud()->NotCoveredFishType();
    EXPECT_EQ(retrieve->castingCancelCount, 0);
    EXPECT_EQ(fm()->FightFish(), fish->gameObject());
    EXPECT_TRUE(fish->enabled());
}

TEST_F(RetryOfferTest, VideoNotWatchedChangesNothingUntilTheMessageEnds) {
    ShakeOff();
    hud()->DrawHookOffReward();
    hud()->LookMovieReward();
    Answer(false);
    EXPECT_FALSE(OfferShown());
    // The host is asked to show its alert after the offer heard "not watched".
    ASSERT_EQ(channel->calls.size(), 2u);
    EXPECT_EQ(channel->calls[1],
              (std::pair<std::string, std::string>{"ADShowAlert", MyADManager::FailAlert}));
    EXPECT_TRUE(fish->HookOffFlag());
    EXPECT_FALSE(StageFlow::Instance()->IsTimeTimer());
    EXPECT_EQ(hud()->ReStartFightNum, 0);
    EXPECT_EQ(retrieve->castingCancelCount, 0);
    hud()->NotCoveredFishType();  // the end of the message
    EXPECT_TRUE(Released());
    EXPECT_EQ(retrieve->castingCancelCount, 1);
    EXPECT_TRUE(hud()->mFightGUI->activeSelf());
}

TEST_F(RetryOfferTest, MessageEndingWhileTheVideoRunsWaitsForItsAnswer) {
    struct Case {
        bool watched;
        bool restarted;
    };
    bool first = true;
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.watched);
        if (!first) {  // a fresh outing for the second answer
            TearDown();
            SetUp();
        }
        first = false;
        ShakeOff();
        hud()->DrawHookOffReward();
        hud()->LookMovieReward();
        hud()->NotCoveredFishType();  // the message ends during the video: held
        EXPECT_TRUE(fish->HookOffFlag());
        EXPECT_EQ(retrieve->castingCancelCount, 0);
        Answer(c.watched);
        EXPECT_EQ(hud()->ReStartFightNum, c.restarted ? 1 : 0);
        if (c.restarted) {
            EXPECT_FALSE(fish->HookOffFlag());
            EXPECT_TRUE(fm()->IsFighting());
            EXPECT_EQ(retrieve->castingCancelCount, 0);
        } else {
            EXPECT_TRUE(Released());
            EXPECT_EQ(retrieve->castingCancelCount, 1);
        }
    }
}

TEST_F(RetryOfferTest, LateWatchedAnswerNeverBringsBackAReleasedFish) {
    ShakeOff();
    hud()->DrawHookOffReward();
    hud()->LookMovieReward();
    hud()->NotCoveredFishType();
    Answer(false);  // not watched: the held end runs, the fish goes back to its school
    ASSERT_TRUE(Released());
    eng::LogCapture log;
    Answer(true);           // a second, late answer
    hud()->LookEndMovie();  // or a stray call
    Step();
    EXPECT_TRUE(Released());
    EXPECT_EQ(hud()->ReStartFightNum, 0);
    EXPECT_FALSE(fm()->IsFighting());
    EXPECT_TRUE(log.Contains("接收成功"));  // received, with no callback left to answer
    EXPECT_TRUE(log.Contains("after the fish was released"));
}

TEST_F(RetryOfferTest, DeclineEndsTheFightAndRunsTheClock) {
    ShakeOff();
    hud()->DrawHookOffReward();
    PauseManager::Instance()->startPause();
    hud()->NotLookMovieReward();
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(Released());
    EXPECT_TRUE(StageFlow::Instance()->IsTimeTimer());
    EXPECT_FALSE(PauseManager::Instance()->IsPause());
    EXPECT_EQ(retrieve->castingCancelCount, 1);
    EXPECT_TRUE(channel->calls.empty());
    UnderwaterFightCamera* camera = StageCameraManager::Instance()->RewardsUnderwaterFightCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->MoveTime(), 0.0f);
}

TEST_F(RetryOfferTest, OfferOnlyWhileRetriesAreLeft) {
    struct Case {
        int max, used;
        bool shown;
    };
    const Case kCases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {2, 1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.used);
        hud()->mReStartFightMaxNum = c.max;
        hud()->ReStartFightNum = c.used;
        hud()->mHookOffReward->SetActive(false);
        if (!fish->HookOffFlag()) {
            StageFlow::Instance()->IsTimeTimer(true);  // the cast cancel would restart it
            fish = Hooked();
            ShakeOff();
        }
        hud()->DrawHookOffReward();
        EXPECT_EQ(OfferShown(), c.shown);
        EXPECT_EQ(hud()->IsOfferLive(), c.shown);
        hud()->NotCoveredFishType();
        EXPECT_TRUE(Released());
    }
}

TEST_F(RetryOfferTest, TestFlagIsASettingThatDefaultsToTest) {
    MyADManager* ads = MyADManager::Instance();
    EXPECT_TRUE(ads->RewardVideoTest());
    std::vector<bool> answers;
    ads->ShowAD(
        MyADManager::MyAdType::ADShowVideo,
        {std::string("Other"), false, ClientIdeSystem::BoolCallback([&](bool w) { answers.push_back(w); })});
    ASSERT_EQ(channel->calls.size(), 1u);
    EXPECT_EQ(channel->calls[0].first, "ADShowVideo");
    EXPECT_TRUE(bool(ClientIdeMessage::Instance()->Action));
    eng::Host::PostMessage({ClientIdeMessage::ObjectName, "callMsg", "Other"});
    eng::Host::PostMessage({ClientIdeMessage::ObjectName, "callMsg", "Other"});  // twice: once only
    Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(bool(ClientIdeMessage::Instance()->Action));
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

TEST_F(RetryOfferTest, WithoutAReceiverTheOfferHearsNotWatchedAtOnce) {
    eng::Destroy(ClientIdeMessage::Instance()->gameObject());
    ShakeOff();
    hud()->DrawHookOffReward();
    hud()->LookMovieReward();
    // Nothing could answer, so no video is asked for; the failure's alert still goes to the host,
    // and the fight ends with the message as if declined.
    EXPECT_EQ(channel->calls,
              (std::vector<std::pair<std::string, std::string>>{{"ADShowAlert", MyADManager::FailAlert}}));
    EXPECT_EQ(hud()->ReStartFightNum, 0);
    hud()->NotCoveredFishType();
    EXPECT_TRUE(Released());
}

TEST_F(RetryOfferTest, DesktopHostAnswersEveryVideoAsWatched) {
    eng::Host::SetChannel(MakeDesktopHost());
    ShakeOff();
    hud()->DrawHookOffReward();
    hud()->LookMovieReward();
    EXPECT_TRUE(fish->HookOffFlag());  // the answer comes between frames
    Step();
    EXPECT_EQ(hud()->ReStartFightNum, 1);
    EXPECT_FALSE(fish->HookOffFlag());
    EXPECT_TRUE(fm()->IsFighting());
}

}  // namespace
}  // namespace tarn
