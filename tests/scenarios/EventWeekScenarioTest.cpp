// One event week on the embedded store, as a player lives it: the main menu rolls the event record
// over to the week's largemouth bass hunt, three largemouth bass landed in free fishing count for
// it, the way back to the menu uploads them, the event screen reads the rank back; the scripted
// clock turns the week, the next day's notice leads to last week's screen, which pays the rewards
// once; a second launch the day after pays nothing more.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/net/Backend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/EventInformationGUI.h"
#include "game/menus/EventRewardWindowGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/OldEventGUI.h"
#include "game/online/EventInfoTable.h"
#include "game/online/EventRules.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/LandingSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/support/OutingReady.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;
// Day 112: group 2 in cycle 2, the largemouth bass hunt (kind 7). Day 119 runs the coin race.
constexpr int kHuntDay = 112;
constexpr int kHunt = 7;

class EventWeekScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        OpenStore();
    }
    // The embedded store in the data folder on the scripted clock; a new store is seeded with the
    // settings of a calendar started on 2016-04-01 and the computer entrants.
    void OpenStore() {
        test::InstallEmbeddedBackendOnClock(data().File("backend.db"), "event-week", &s_ServerMs);
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    // From the boot, through the title, to the main menu with its daily windows answered.
    void Launch() { ASSERT_NO_FATAL_FAILURE(ReachMainMenu()); }
    static MainMenuGUI* Menu() { return GameGUIManager::Instance()->mMainMenuGUI.Get(); }
    static std::string Text(eng::GameObject* parent, const char* path) {
        eng::GameObject* go = Under(parent, path);
        auto* text = go ? go->GetComponent<eng::SpriteText>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // Lands a fish as the landing sequence hands it to the result panel.
    static void Land(FishType kind, SchoolChild::SizeType size, float grams, float centimetres) {
        test::LandAsTheLandingDoes(test::LandedFish(kind, size, grams, centimetres));
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    // The coins the table pays for rank 1 and a main score of 3, read from the rule's table.
    static int RewardForFirstWithThree(const EventInfoTable::EventInfo& row) {
        int personal = 0;
        for (size_t i = 1; i < row.personalGoalNum.size(); ++i)
            if (row.personalGoalNum[i] <= 3 && i - 1 < row.personalReward.size())
                personal = row.personalReward[i - 1];
        return row.rankReward[0] + personal;
    }

    static std::atomic<int64_t> s_ServerMs;
};

std::atomic<int64_t> EventWeekScenario::s_ServerMs{0};

TEST_F(EventWeekScenario, ThreeBassUploadedRankedRolledOverAndPaidOnceAcrossTwoLaunches) {
    s_ServerMs = test::ServerTimeOfDay(kHuntDay, 8 * 60);
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kHuntDay);
    ASSERT_EQ(gm()->getEventType(), kHunt) << "the main menu rolled the record over to the week's event";
    ASSERT_EQ(gm()->getEventData00(), 0);

    // Free fishing: three largemouth bass and a carp, which the hunt does not count.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu()->gameObject(), "FreeFishingButton")));
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return manager->mStageSelectGUI->activeSelf(); }, 3.0f));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "CourseIcon0")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "GoButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Game"; }, 60.0f)) << ActiveScene();
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    ASSERT_TRUE(RunUntil(test::OutingReadyOnBoatPanel, 8.0f));
    Step(2);
    using Size = SchoolChild::SizeType;
    Land(FishType::LargeMouthBass, Size::Big, 1500.0f, 42.0f);
    Land(FishType::Carp, Size::Middle, 2200.0f, 50.0f);
    Land(FishType::LargeMouthBass, Size::Middle, 800.0f, 35.0f);
    Land(FishType::LargeMouthBass, Size::Small, 300.0f, 24.0f);
    EXPECT_EQ(gm()->getEventData00(), 3);
    EXPECT_TRUE(gm()->IsEventDataUpdate);
    const int experience = gm()->getEventData01();
    EXPECT_GT(experience, 0);

    // Back to the menu: the upload reaches the embedded store.
    gm()->LoadGameToTitle();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gm()->IsEventDataUpdate);
    const SaveData::NiftyCloudData::Id id = gm()->NiftyCloudData().EventDataId()[kHunt];
    ASSERT_TRUE(id.has_value());
    EXPECT_FALSE(backend()->IsSendErrorEventDataFlag());
    // 2 × 10^12 + 3 × 10^6 + the catches' experience.
    const double packed = 2e12 + 3e6 + double(experience);
    {
        eng::net::Answer mine;
        eng::net::Net::Current().Fetch("Event02_02", *id, [&](const eng::net::Answer& a) { mine = a; });
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(mine.ok());
        ASSERT_EQ(mine.records.size(), 1u);
        EXPECT_EQ(mine.records[0].GetNumber("RankingData"), packed);
    }
    EXPECT_EQ(Reread()->eventData->getEventRewardFlagIndex(kHunt), 2 * 10 + 1) << "joined in cycle 2";

    // The event screen reads the rank back.
    // The menu came back on the conditions of the course just fished: back to the main menu.
    manager = GameGUIManager::Instance();
    ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "BackButton")));
    ASSERT_TRUE(manager->mStageSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "BackButton")));
    gm()->OldDay = kHuntDay;
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu()->gameObject(), "EventButton")));
    EventGUI* screen = Menu()->m_EventGUI.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            Settle();
            return screen->m_EventGUI->activeSelf();
        },
        5.0f));
    Step();
    EXPECT_EQ(gm()->EventMyRank, 1);
    EXPECT_EQ(Text(screen->m_EventGUI.Get(), "RankNum"), "1位");
    EXPECT_EQ(Text(screen->m_EventGUI.Get(), "FishNum"), "3");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen->m_EventGUI.Get(), "BackButton")));

    // A week later by the server clock: a resume reads it; the menu rolls the record over and,
    // after the day's bonus, shows the notice of last week's reward.
    s_ServerMs = test::ServerTimeOfDay(kHuntDay + 7, 8 * 60);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kHuntDay + 7);
    EventInformationGUI* notice = GameGUIManager::Instance()->m_EventInformationGUI.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            test::AnswerOnceADayWindow();
            Settle();
            return notice->IsOpen();
        },
        5.0f));
    EXPECT_EQ(gm()->getEventType(), 9) << "the coin race runs now";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gm()->EventMyOldRank, 1);
    const int before = gm()->PlayerMoney();
    const int reward = RewardForFirstWithThree(gm()->m_EventInfoTable->getEventInfo(kHunt));
    ASSERT_GT(reward, 0) << "the designer table pays the winner";

    ASSERT_NO_FATAL_FAILURE(Tap(Under(notice->mParent.Get(), "YesButton")));
    screen = Menu()->m_EventGUI.Get();
    OldEventGUI* old = screen->m_OldEventGUI.Get();
    EventRewardWindowGUI* window = old->mEventRewardWindowGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return window->gameObject()->activeSelf(); }, 3.0f));
    EXPECT_EQ(gm()->PlayerMoney(), before + reward);
    EXPECT_EQ(Text(window->mParent.Get(), "Rank"), "1位");
    {
        auto saved = Reread();
        EXPECT_EQ(saved->playerData->Money(), before + reward);
        EXPECT_EQ(saved->eventData->getEventRewardFlagIndex(kHunt), 2 * 10 + 3);
    }
    ASSERT_NO_FATAL_FAILURE(Tap(window->mOkButton.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(old->m_OldGUI.Get(), "BackButton")));
    EXPECT_TRUE(Menu()->gameObject()->activeSelf());
    const int paid = gm()->PlayerMoney();

    // The second launch, on the next server day: no notice, and last week's screen pays nothing.
    s_ServerMs = test::ServerTimeOfDay(kHuntDay + 8, 8 * 60);
    RestartAt(30);
    OpenStore();
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kHuntDay + 8);
    notice = GameGUIManager::Instance()->m_EventInformationGUI.Get();
    Step(10);
    EXPECT_FALSE(notice->IsOpen());
    const int second = gm()->PlayerMoney();  // the day's bonus may have paid coins
    EXPECT_GE(second, paid);
    gm()->OldDay = kHuntDay + 8;
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu()->gameObject(), "EventButton")));
    screen = Menu()->m_EventGUI.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            Settle();
            return screen->m_EventGUI->activeSelf();
        },
        5.0f));
    EXPECT_FALSE(screen->mCoinIcon->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(screen->mOldEventButton.Get()));
    old = screen->m_OldEventGUI.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            Settle();
            return old->m_OldGUI->activeSelf();
        },
        5.0f));
    Step(5);
    EXPECT_FALSE(old->mEventRewardWindowGUI->gameObject()->activeSelf());
    EXPECT_EQ(gm()->PlayerMoney(), second);
    EXPECT_EQ(Text(old->m_OldGUI.Get(), "FishNum"), "3");
    EXPECT_EQ(Text(old->m_OldGUI.Get(), "RankNum"), "1位");
}

}  // namespace
}  // namespace tarn
