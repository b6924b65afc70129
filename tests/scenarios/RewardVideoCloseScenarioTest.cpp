// A rewarded video reported closed by the host, through the reward manager, in the scenes that
// link its result: the outing after its time-up (the reward word and the fight buttons) and the
// menus (an unearned video is counted, an earned one grants nothing, for no menu screen offers
// one). Each scene's link goes with the scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/host/Analytics.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/angler/Player.h"
#include "game/core/GameManager.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

// The host's two reports of a video: its reward (when it was watched to the end), then its close.
void CloseRewardVideo(bool earned) {
    AdmobRewardManager& reward = AdmobRewardManager::Instance();
    if (earned) reward.OnAdRewarded();
    reward.OnAdClosed();
}

size_t RewardAdsEvents(const eng::RecordingAnalytics& analytics, const std::string& action) {
    size_t n = 0;
    for (const auto& e : analytics.events) n += e.category == "RewardAds" && e.action == action ? 1 : 0;
    return n;
}

class TimeUpVideoScenario : public test::CatchFixture {
  protected:
    void TearDown() override {
        AdmobRewardManager::Instance().SetisReward(0);
        CatchFixture::TearDown();
    }
    // A solo mission whose clock ends at 9:01, the outing starting at 9:00.
    void EnterMissionEndingAtOnePast() {
        EnterMode(Status::Mission, CourseType::ThunderLake, [] {
            Mission([](MissionInfoTbl::MissionInfo& m) {
                m.missionType = GameManager::MissionType::Solo_Mission;
                m.conditionType = GameManager::ConditionType::Solo_FishNum;
                m.targetFishName = FishType::Any;
                m.necessaryFishNum = 1;
                m.endTimeHour = 9;
                m.endTimeMinute = 1;
            });
        });
    }
};

TEST_F(TimeUpVideoScenario, TheClosedVideoSetsTheRewardWordAndGivesTheFightButtonsBack) {
    struct Case {
        bool earned;
        int word;  // after the close
    };
    // Bit 0 marks a failed retry video; an earned one leaves the word clear.
    const Case kCases[] = {{false, AdmobRewardManager::FailedRetryBit}, {true, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.earned ? "earned" : "not earned");
        EnterMissionEndingAtOnePast();
        EXPECT_EQ(gm()->RewardVideoClosed.SubscriberCount(), 1u) << "one link, the outing's";
        Player* angler = players()->Player();
        ASSERT_NE(angler, nullptr);
        ASSERT_TRUE(RunUntil([] { return gm()->IsTimeUpFlag; }, 10.0f)) << "no time-up";
        Step(2);
        ASSERT_FALSE(angler->FightButtonsActive()) << "the time-up banner takes the fight buttons";
        AdmobRewardManager::Instance().SetisReward(c.earned ? AdmobRewardManager::FailedRetryBit : 0);

        eng::LogCapture closed;
        CloseRewardVideo(c.earned);
        EXPECT_EQ(AdmobRewardManager::Instance().GetisReward(), c.word);
        EXPECT_TRUE(angler->FightButtonsActive());
        EXPECT_FALSE(AdmobRewardManager::Instance().IsRewardEarned());
        EXPECT_TRUE(closed.Contains("リワード終了"));
        // The time-extension item keeps a failed retry's mark: only a spent extension drops it.
        EXPECT_EQ(AdmobRewardManager::Instance().ChkisReward(), c.word);
    }
}

class MenuVideoScenario : public test::MenuFixture {};

TEST_F(MenuVideoScenario, OnTheMenusAnUnearnedVideoIsCountedAndAnEarnedOneGrantsNothing) {
    test::InstallMemoryBackend();
    ReachMainMenu();
    ASSERT_EQ(gm()->RewardVideoClosed.SubscriberCount(), 1u) << "one link, the main menu's";
    const int coins = gm()->PlayerMoney();
    const int released = gm()->getCourseReleaseNum(gm()->getCourseType());

    CloseRewardVideo(false);
    EXPECT_EQ(RewardAdsEvents(*host.analytics, "Failure_Menu"), 1u);

    eng::LogCapture log;
    CloseRewardVideo(true);
    EXPECT_TRUE(log.Contains("no reward screen open; nothing granted"));
    EXPECT_EQ(gm()->PlayerMoney(), coins);
    EXPECT_EQ(gm()->getCourseReleaseNum(gm()->getCourseType()), released);
    EXPECT_EQ(RewardAdsEvents(*host.analytics, "Failure_Menu"), 1u) << "an earned video is no failure";
    EXPECT_EQ(ActiveScene(), "MainMenu");

    // The shop links its own; the main menu's went with its scene, so the result is heard once.
    gm()->LoadNextScene("Shop");
    ASSERT_TRUE(ArriveAt("Shop", 8.0f));
    EXPECT_EQ(gm()->RewardVideoClosed.SubscriberCount(), 1u);
    CloseRewardVideo(false);
    EXPECT_EQ(RewardAdsEvents(*host.analytics, "Failure_Menu"), 2u);
}

}  // namespace
}  // namespace tarn
