// Every remaining board as a player reaches it, on the embedded store: on day 112 (the largemouth
// bass hunt, slot 0 of week 16) the player holds two golds and a bronze, lands a monster and a big
// largemouth in free fishing, and the way back to the menu uploads the profile, the fish record and
// the event record through the game's own senders. Two other anglers stand one ahead and one
// behind on each board; the player opens the trophy, largemouth monster, big-fish (weekly and all
// time), experience (weekly and all time) and event boards and reads second place on each, as the
// own row and as the listed row.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/Backend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/SaveEnums.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/EventRules.h"
#include "game/online/FishRankingRecord.h"
#include "game/online/ProfileRecord.h"
#include "game/outing/StageFlow.h"
#include "game/rankings/BigFishRankingGUI.h"
#include "game/rankings/BigFishRankingListGUI.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/LandingSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OutingReady.h"

namespace tarn {
namespace {

constexpr int kBoardsDay = 112;  // week 16, slot 0: the largemouth bass hunt (kind 7) of cycle 2
constexpr int kBoardsHunt = 7;
constexpr int64_t kExpWeek = 16 * int64_t(10000000);
constexpr int64_t kFishWeek = 16 * int64_t(100000000000);

class ProfileBoardsScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The embedded store on a scripted clock, as tarn opens it in the data folder.
        test::InstallEmbeddedBackendOnClock(data().File("backend.db"), "profile-boards", &s_BoardsMs);
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    bool Until(const std::function<bool()>& done) { return RunSettlingUntil(done, 6.0f); }
    static MainMenuGUI* Menu() { return GameGUIManager::Instance()->mMainMenuGUI.Get(); }
    static LeaderBoardIndexGUI* Index() {
        return GameGUIManager::Instance()->m_LeaderBoardIndexGUI->GetComponent<LeaderBoardIndexGUI>();
    }
    static std::string Text(eng::GameObject* parent, const char* path) {
        eng::GameObject* go = Under(parent, path);
        auto* text = go ? go->GetComponent<eng::SpriteText>() : nullptr;
        return text ? text->text() : "(none)";
    }
    void Launch() { ASSERT_NO_FATAL_FAILURE(ReachMainMenu()); }
    static void Land(FishType kind, SchoolChild::SizeType size, float grams, float centimetres) {
        test::LandAsTheLandingDoes(test::LandedFish(kind, size, grams, centimetres));
    }
    void FreeFishing() {
        GameGUIManager* manager = GameGUIManager::Instance();
        ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu()->gameObject(), "FreeFishingButton")));
        ASSERT_TRUE(RunUntil([&] { return manager->mStageSelectGUI->activeSelf(); }, 3.0f));
        ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "CourseIcon0")));
        ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "GoButton")));
        ASSERT_NO_FATAL_FAILURE(Tap(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
        ASSERT_TRUE(ArriveAt("Game", 60.0f));
        ASSERT_TRUE(RunUntil(test::OutingReadyOnBoatPanel, 8.0f));
        Step(2);
    }
    // Another angler's profile, fish and event records, all keys as another installation writes them.
    static void OtherAngler(const std::string& name, int64_t trophies, int64_t monsterKey, int exp,
                            int64_t weeklyExp, int64_t fishKey, double eventScore) {
        eng::net::Record p("ProfileData");
        p.Set("PlayerName", name);
        p.Set("AvatarID", int32_t(2));
        p.Set("AvatarClothesID", int32_t(3));
        p.Set("Rank", int32_t(1));
        p.Set("Lv", int32_t(9));
        p.Set("Exp", int32_t(exp));
        p.Set("OnlineAchievement", int32_t(trophies));
        p.Set("FishDataLMB", monsterKey);
        p.Set(ProfileRecord::WeeklySortKey(0), kExpWeek + weeklyExp);
        eng::net::Net::Current().Save(p);
        eng::net::Record f(FishRankingRecord::ClassName(0));
        f.Set("PlayerName", name);
        f.Set("ProfileId", "Other" + name);
        f.Set("AllSort", fishKey);
        f.Set(ProfileRecord::WeeklySortKey(0), kFishWeek + fishKey);
        eng::net::Net::Current().Save(f);
        eng::net::Record e(EventRules::ClassName(kBoardsHunt));
        e.Set("PlayerName", name);
        e.Set("ProfileId", "Other" + name);
        e.Set("RankingData", eventScore);
        eng::net::Net::Current().Save(e);
    }
    // The board shows the player second, in the own row and as the listed row between the two.
    void ExpectSecond(LeaderBoardGUI& board, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(board.DrawnRows().size(), 3u);
        EXPECT_EQ(board.OwnPlace(), 2);
        EXPECT_EQ(Text(board.RowObject(0), "Name"), "Ahead");
        EXPECT_EQ(Text(board.RowObject(1), "Name"), gm()->PlayerName());
        EXPECT_EQ(Text(board.RowObject(2), "Name"), "Behind");
        ASSERT_NE(board.m_PlayerRankNum[3], nullptr);
        EXPECT_EQ(board.m_PlayerRankNum[3]->CurrentSpriteName(), std::optional<std::string>("num_b_2"));
    }

    static std::atomic<int64_t> s_BoardsMs;
};

std::atomic<int64_t> ProfileBoardsScenario::s_BoardsMs{0};

TEST_F(ProfileBoardsScenario, AnOutingPutsThePlayerSecondOnEveryBoardOfTheEmbeddedStore) {
    s_BoardsMs = test::ServerTimeOfDay(kBoardsDay, 8 * 60);
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kBoardsDay);
    if (NCMBEventManager::IsMissingId(gm()->NiftyCloudData().ProfileId())) {
        backend()->SetProfileData(true);
        ASSERT_TRUE(Settle());
    }
    ASSERT_FALSE(NCMBEventManager::IsMissingId(gm()->NiftyCloudData().ProfileId()));
    // Two golds and a bronze from the tournaments: 2,000,001.
    gm()->addTrophyNum(TrophyType::Gold, 0);
    gm()->addTrophyNum(TrophyType::Gold, 1);
    gm()->addTrophyNum(TrophyType::Boronze, 2);

    ASSERT_NO_FATAL_FAILURE(FreeFishing());
    using Size = SchoolChild::SizeType;
    Land(FishType::LargeMouthBass, Size::Monster, 4535.92f, 55.0f);
    Land(FishType::LargeMouthBass, Size::Big, 1500.0f, 42.0f);
    ASSERT_EQ(gm()->monsterSizeFishing(0), 1);
    const int exp = gm()->PlayerEXP();
    const int64_t weeklyExp = gm()->PlayerData().getWeeklyExp(0) - kExpWeek;
    ASSERT_GT(weeklyExp, 0) << "the catches count for this week";
    ASSERT_EQ(gm()->getEventData00(), 2) << "two largemouth bass for the hunt";
    // The heaviest largemouth this week and of all time: 4535.92 g and 55.00 cm.
    const int64_t own = 453592 * int64_t(100000) + 5500;
    OtherAngler("Ahead", 3000000, 5 * int64_t(10000000) + 100000, exp + 1000, weeklyExp + 10, own + 100000,
                EventRules::PackRankingData(kBoardsHunt, 2, 5, 900));
    OtherAngler("Behind", 1000000, 1 * int64_t(10000000) + 100000, 1, 1, 100000 * int64_t(100000) + 3000,
                EventRules::PackRankingData(kBoardsHunt, 2, 1, 10));

    // The way back to the menu sends the profile, the fish record and the event record.
    gm()->LoadGameToTitle();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    ASSERT_TRUE(Settle());
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu()->gameObject(), "RankingButton")));
    LeaderBoardIndexGUI* index = Index();
    ASSERT_TRUE(index->gameObject()->activeSelf());

    // Trophies: 3,000,000 > 2,000,001 > 1,000,000.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "TrophyRankingButton")));
    TrophyRankingGUI* trophy = index->mTrophyRanking.Get();
    ASSERT_TRUE(Until([&] { return trophy->IsShown(); }));
    ExpectSecond(*trophy, "trophies");
    EXPECT_EQ(Text(trophy->RowObject(1), "GoldTrophyNum"), "2");
    EXPECT_EQ(Text(trophy->RowObject(1), "BronzeTrophyNum"), "1");
    EXPECT_EQ(trophy->mPlayerValue[0]->text(), "2");
    EXPECT_EQ(trophy->mPlayerValue[2]->text(), "1");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(trophy->mParent.Get(), "BackButton")));
    ASSERT_TRUE(index->gameObject()->activeSelf());

    // Largemouth monsters: five ahead, then one at 4535.92 g above one at 1000.00 g.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "LMBMonsterRankingButton")));
    LMBMonsterRankingGUI* lmb = index->mLMBMonsterRanking.Get();
    ASSERT_TRUE(Until([&] { return lmb->IsShown(); }));
    ExpectSecond(*lmb, "largemouth monsters");
    EXPECT_EQ(Text(lmb->RowObject(1), "MaxWeight"), "4535.92");
    EXPECT_EQ(lmb->mPlayerValue[0]->text(), "1");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(lmb->mParent.Get(), "BackButton")));

    // Big largemouth of the week and of all time, from the picker.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "BigFishRankingButton")));
    SelectFishKindGUI* picker = index->mSelectFishKindGUI.Get();
    ASSERT_TRUE(picker->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(picker->gameObject(), "LargeMouthBass")));
    BigFishRankingGUI* bigFish = picker->m_BigFishRankingGUI.Get();
    ASSERT_TRUE(Until([&] { return bigFish->gameObject()->activeSelf(); }));
    EXPECT_FALSE(picker->gameObject()->activeSelf());
    ExpectSecond(*bigFish->m_BigFishWeeklyRankingGUI, "weekly big fish");
    EXPECT_EQ(bigFish->m_BigFishWeeklyRankingGUI->mPlayerValue[0]->text(), "4535.92");
    EXPECT_EQ(bigFish->m_BigFishWeeklyRankingGUI->mPlayerValue[1]->text(), "55.00");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(bigFish->gameObject(), "Title/AllTab")));
    EXPECT_TRUE(bigFish->m_AllRanking->activeSelf());
    ExpectSecond(*bigFish->m_BigFishAllRankingGUI, "all-time big fish");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(bigFish->m_BigFishAllRankingGUI->mParent.Get(), "BackButton")));
    EXPECT_TRUE(picker->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(picker->gameObject(), "BackButton")));
    ASSERT_TRUE(index->gameObject()->activeSelf());

    // Experience of the week and of all time.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "ExpRankingButton")));
    ExpRankingGUI* expBoards = index->mExpRanking.Get();
    ASSERT_TRUE(Until([&] { return expBoards->m_GUI->activeSelf(); }));
    EXPECT_FALSE(index->gameObject()->activeSelf());
    ExpectSecond(*expBoards->m_ExpWeeklyRankingGUI, "weekly experience");
    EXPECT_EQ(Text(expBoards->m_ExpWeeklyRankingGUI->RowObject(1), "Exp"), std::to_string(weeklyExp));
    ExpectSecond(*expBoards->m_ExpAllRankingGUI, "all-time experience");
    EXPECT_EQ(Text(expBoards->m_ExpAllRankingGUI->RowObject(1), "Exp"), std::to_string(exp));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(expBoards->m_ExpWeeklyRankingGUI->mParent.Get(), "BackButton")));
    ASSERT_TRUE(index->gameObject()->activeSelf());

    // The week's event, from the event screen.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(index->gameObject(), "BackButton")));
    gm()->OldDay = kBoardsDay;
    ASSERT_NO_FATAL_FAILURE(Tap(Under(Menu()->gameObject(), "EventButton")));
    EventGUI* screen = Menu()->m_EventGUI.Get();
    ASSERT_TRUE(Until([&] { return screen->m_EventGUI->activeSelf(); }));
    Step();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen->m_EventGUI.Get(), "RankingButton")));
    EventRankingGUI* event = screen->mEventRankingGUI->GetComponent<EventRankingGUI>();
    ASSERT_TRUE(Until([&] { return event->IsShown(); }));
    EXPECT_EQ(event->mEventType, kBoardsHunt);
    ExpectSecond(*event, "the event");
    EXPECT_EQ(Text(event->RowObject(1), "Data00"), "2");
    ASSERT_NO_FATAL_FAILURE(Tap(Under(event->mParent.Get(), "BackButton")));
    EXPECT_TRUE(screen->m_EventGUI->activeSelf()) << "back to the event screen";
}

}  // namespace
}  // namespace tarn
