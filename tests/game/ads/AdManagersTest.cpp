// The advert managers: one instance for the run, the interstitial's entry points each one host
// request, its closing, the reward flag word, the rectangle's flags and the advert icon.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/ads/AdMobInterstitialManager.h"
#include "game/ads/AdShowIcon.h"
#include "game/ads/AdmobRectangleManager.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/core/GameManager.h"
#include "game/core/Signal.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

// The record of host requests is cleared last in SetUp, because adding the receiver sends a
// request of its own (onReady). Tests that expect an empty record, such as the rectangle's, would
// fail on it otherwise.
class AdManagersTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = eng::Host::InstallRecorders().channel;
        receiver = eng::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
        host->calls.clear();
    }
    // Counts by request name and leaves the argument out. The record is not cleared between the
    // steps of a test, so the expected numbers are running totals.
    size_t Interstitials() const {
        size_t n = 0;
        for (const auto& c : host->calls) n += c.first == "TestADInterstitial" ? 1 : 0;
        return n;
    }
    eng::RecordingHostChannel* host = nullptr;
    ClientIdeMessage* receiver = nullptr;
};

// A component that counts the closing message.
class InterstitialClosedCounter : public eng::Behaviour {
  public:
    int closed = 0;
    void AdClosed() { ++closed; }
    // The manager knows its caller just as an object and a message text, so the method has to be
    // listed here by name for that text to reach it.
    TARN_METHODS(InterstitialClosedCounter, AdClosed);
};

TEST_F(AdManagersTest, TheInterstitialsEntryPointsEachSendOneRequest) {
    auto* first = eng::GameObject::Create("Interstitial")->AddComponent<AdMobInterstitialManager>();
    // The second manager gives way to the first while it is being added, so this pointer serves
    // for the IsAlive check and nothing more.
    auto* later = eng::GameObject::Create("Interstitial2")->AddComponent<AdMobInterstitialManager>();
    EXPECT_FALSE(eng::IsAlive(later));
    EXPECT_EQ(AdMobInterstitialManager::Instance(), first);
    first->requestInterstitial();
    EXPECT_EQ(Interstitials(), 1u);
    first->show(true);
    EXPECT_EQ(Interstitials(), 2u);
    // A null caller does not hold the request back: the object and the message name matter when
    // the advert closes, not when it is shown.
    first->show_Action(nullptr, "AdClosed", false);
    EXPECT_EQ(Interstitials(), 3u);
    // The capture starts after the three requests, so the line looked for comes from IsLoaded,
    // which answers false even though requests were sent.
    eng::LogCapture log;
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_TRUE(log.Contains("広告が読み込めていません"));
}

TEST_F(AdManagersTest, ClosingAnInterstitialTellsItsCallerOnlyWhenSetAndAsksForTheNext) {
    auto* ads = eng::GameObject::Create("Interstitial")->AddComponent<AdMobInterstitialManager>();
    // The result is dropped on purpose. The call has the game manager in place before the close,
    // which sets CloseInterstitial on it.
    GameManager::Instance();
    // All three flags go up first, so that finding them down afterwards proves the close reset
    // them.
    ads->isRequest = ads->isRequestNextAd = ads->m_showInterstitial = true;
    ads->HandleAdClosed();
    EXPECT_TRUE(GameManager::Instance()->CloseInterstitial);
    EXPECT_FALSE(ads->isRequest || ads->isRequestNextAd || ads->m_showInterstitial);
    EXPECT_EQ(Interstitials(), 1u);
    auto* counter = eng::GameObject::Create("Caller")->AddComponent<InterstitialClosedCounter>();
    ads->callObject = counter->gameObject();
    // One request goes out for each close, with or without a caller to tell. The three closes in
    // this test therefore end at 3, while the counter stands at 1.
    ads->HandleAdClosed();  // no message name: nothing sent
    EXPECT_EQ(counter->closed, 0);
    ads->callMessage = "AdClosed";
    ads->HandleAdClosed();
    EXPECT_EQ(counter->closed, 1);
    EXPECT_EQ(Interstitials(), 3u);
}

TEST_F(AdManagersTest, TheRewardWordDropsOnlyASpentRetry) {
    AdmobRewardManager& reward = AdmobRewardManager::Instance();
    struct Case {
        int word, answer, after;
    };
    // 17 = bits 0 and 4: the extension was spent, so the word clears; 1 alone stays.
    const Case kCases[] = {{17, 0, 0}, {16, 0, 0}, {1, 1, 1}, {0, 0, 0}};
    // ChkisReward both answers and may change the word, so GetisReward is read after it. Word 17
    // is answered with 0 and then reads 0; word 1 is answered with 1 and still reads 1.
    for (const Case& c : kCases) {
        EXPECT_EQ(reward.SetisReward(c.word), c.word);
        EXPECT_EQ(reward.ChkisReward(), c.answer) << c.word;
        EXPECT_EQ(reward.GetisReward(), c.after) << c.word;
    }
    // The manager is reached through Instance and not made by this test, so the word is put back
    // to 0 instead of being left for whoever reads it next.
    reward.SetisReward(0);
}

TEST_F(AdManagersTest, AClosedVideoClearsTheWordThenHandsOnWhetherItWasEarned) {
    AdmobRewardManager& reward = AdmobRewardManager::Instance();
    struct Heard {
        bool earned;
        int word;  // as the result's screen finds it
    };
    std::vector<Heard> heard;
    // The word is read inside the callback, at the moment the signal fires. Reading it after
    // OnAdClosed returns could not tell whether it was cleared before the result was handed on or
    // after.
    SignalConnection link = GameManager::Instance()->RewardVideoClosed.Subscribe([&](bool earned) {
        heard.push_back({earned, reward.GetisReward()});
    });
    struct Case {
        bool rewarded;
        int word;
    };
    // The word and the reward are crossed, to show that the result follows OnAdRewarded alone.
    // With {false, 1} bit 0 is set and the screen still hears false; with {true, 0} the word is
    // empty and it hears true.
    const Case kCases[] = {{true, 17}, {false, 1}, {true, 0}, {false, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.rewarded << " " << c.word);
        reward.SetisReward(c.word);
        if (c.rewarded) reward.OnAdRewarded();
        eng::LogCapture log;
        reward.OnAdClosed();
        // An ASSERT and not an EXPECT, since back() on an empty vector is undefined.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().earned, c.rewarded);
        EXPECT_EQ(heard.back().word, 0);
        EXPECT_FALSE(reward.IsRewardEarned());
        EXPECT_TRUE(log.Contains("リワード終了"));
    }
    EXPECT_EQ(heard.size(), 4u);
    // A reward counts for one video only: the next close without one is a failure.
    reward.OnAdRewarded();
    reward.OnAdClosed();
    reward.OnAdClosed();
    // Four closes came from the table, so index 4 is the close that follows the reward and index 5
    // the one after it.
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_TRUE(heard[4].earned);
    EXPECT_FALSE(heard[5].earned);

    // With no screen linked, the result is a log line and nothing else.
    link.Disconnect();
    eng::LogCapture log;
    reward.OnAdRewarded();
    reward.OnAdClosed();
    EXPECT_TRUE(log.Contains("a rewarded video was earned with no screen to take it; nothing granted"));
    reward.OnAdClosed();
    EXPECT_TRUE(log.Contains("a rewarded video closed unearned with no screen offering it"));
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(reward.GetisReward(), 0);
    // This differs from the interstitial, whose close sends a request for the next advert.
    EXPECT_TRUE(host->calls.empty()) << "the close asks the host for nothing";
}

TEST_F(AdManagersTest, TheRectangleKeepsItsFlags) {
    auto* banner = eng::GameObject::Create("Banner")->AddComponent<AdmobRectangleManager>();
    auto* later = eng::GameObject::Create("Banner2")->AddComponent<AdmobRectangleManager>();
    EXPECT_FALSE(eng::IsAlive(later));
    EXPECT_FALSE(banner->IsRectangleReady());
    // ReserveFlag can raise LoadFlag but not lower it. The calls false, true, false leave it at
    // false, true, true, and none of them reaches the host.
    banner->ReserveFlag(false);
    EXPECT_FALSE(banner->LoadFlag);  // false leaves it as it was
    banner->ReserveFlag(true);
    EXPECT_TRUE(banner->LoadFlag);
    banner->ReserveFlag(false);
    EXPECT_TRUE(banner->LoadFlag);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(AdManagersTest, TheAdvertIconFollowsTheLastSettings) {
    for (bool allowed : {false, true}) {
        // The setting is in place before the icon is added, and each pass makes a new icon, so
        // what is checked is how an icon comes up and not how a living one reacts to a change.
        receiver->showAdIcon = allowed;
        auto* icon = eng::GameObject::Create("AdIcon")->AddComponent<AdShowIcon>();
        Step();
        EXPECT_EQ(icon->gameObject()->activeSelf(), allowed);
    }
}

}  // namespace
}  // namespace tarn
