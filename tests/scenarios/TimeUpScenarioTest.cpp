// From the clock's end to the last screen of each mode: the time-up fires once at the end time in
// force, the banner fades in and out, and the mission result, the tournament's entry with its
// standings, or the catch list follows.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/hud/CommonGUI.h"
#include "game/hud/FishingEndGUI.h"
#include "game/hud/TimeUpAlphaAnime.h"
#include "game/modes/MissionClearAnime.h"
#include "game/modes/MissionFailedGUIMove.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/rivals/NPCManager.h"
#include "game/shop/ItemManager.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/CatchFixture.h"

namespace {

using Condition = tarn::GameManager::ConditionType;
using MissionType = tarn::GameManager::MissionType;
using EndTime = tarn::TimeManage::EndTime;

class TimeUpScenario : public tarn::test::CatchFixture {
  protected:
    // The free-fishing, mission and tournament records all end at 9:02 (the outing starts at 9:00).
    static void EndAt(int hour, int minute) {
        auto free = gm()->GetFreeFishingInfo();
        free.endTimeHour = hour;
        free.endTimeMinute = minute;
        gm()->SetFreeFishingInfo(free);
        Mission([&](tarn::MissionInfoTbl::MissionInfo& m) {
            m.endTimeHour = hour;
            m.endTimeMinute = minute;
        });
        gm()->m_TournamentConditionInfo.rows[0].endTimeHour = hour;
        gm()->m_TournamentConditionInfo.rows[0].endTimeMinute = minute;
        gm()->SetTournamentInfo(0, 0);
    }
    size_t TimeUps() const { return log->Count("TimeManage: time-up"); }
    static bool Requested(const std::string& request) {
        const auto& r = backend()->Requests();
        return std::find(r.begin(), r.end(), request) != r.end();
    }
};

TEST_F(TimeUpScenario, EndTimeInForceWithTheExtensionItem) {
    struct Case {
        Status mode;
        EndTime end;
        bool extended;
        EndTime inForce;
        EndTime missionStart = {9, 0};
    };
    const Case kCases[] = {
        {Status::FreeFishing, {18, 30}, true, {19, 30}},
        {Status::FreeFishing, {18, 30}, false, {18, 30}},
        {Status::Mission, {17, 45}, true, {18, 15}},
        {Status::Mission, {17, 15}, true, {17, 45}},
        {Status::Tournament, {12, 30}, true, {13, 0}},
        // An end the clock could never show is its last minute.
        {Status::FreeFishing, {19, 0}, true, {19, 59}},
        {Status::Tournament, {19, 45}, true, {19, 59}},
        {Status::FreeFishing, {21, 0}, false, {19, 59}},
        // No end, and a mission without a clock, stay as they are.
        {Status::FreeFishing, {0, 0}, true, {0, 0}},
        {Status::Event, {0, 0}, true, {0, 0}},
        {Status::Mission, {20, 0}, true, {20, 0}, {0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.end.hour << ":" << c.end.minute);
        Record(c.mode, 9, 0, Weather::Sunny);
        Mission([&](tarn::MissionInfoTbl::MissionInfo& m) {
            m.startTimeHour = c.missionStart.hour;
            m.startTimeMinute = c.missionStart.minute;
        });
        EXPECT_EQ(tarn::TimeManage::EndTimeInForce(c.end, c.extended), c.inForce);
    }
}

TEST_F(TimeUpScenario, TheExtensionIsShownAndNeverAddsUp) {
    EnterMode(Status::FreeFishing, tarn::CourseType::ThunderLake, [] { EndAt(9, 2); });
    tarn::ItemManager::Instance()->FlagOn(512);
    RunFor(1.0f);
    const tarn::TimeEndManager* shown = clock()->m_TimeEndManager.Get();
    ASSERT_NE(shown, nullptr);
    // The end in force on its digit rows.
    ASSERT_TRUE(shown->m_HourCounter && shown->m_MinuteCounter);
    EXPECT_EQ(shown->m_HourCounter->NowNum(), 10);
    EXPECT_EQ(shown->m_MinuteCounter->NowNum(), 2);
    RunGameMinutes(2.5f);
    EXPECT_EQ(TimeUps(), 0u) << "9:02 is not the end any more";
    EXPECT_TRUE(flow()->IsTimeTimer());
}

TEST_F(TimeUpScenario, FreeFishingEndsOnceAndOpensTheCatchList) {
    EnterMode(Status::FreeFishing, tarn::CourseType::ThunderLake, [] { EndAt(9, 2); });
    eng::GameObject* banner = HudObject("FishingEndGUI");
    RunGameMinutes(1.9f);
    EXPECT_EQ(TimeUps(), 0u);
    RunGameMinutes(0.2f);
    EXPECT_EQ(TimeUps(), 1u);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FALSE(flow()->IsTimeTimer());
    EXPECT_FALSE(gm()->NpcPauseFlag());
    EXPECT_TRUE(gm()->IsTimeUpFlag);
    EXPECT_FALSE(tarn::CommonGUI::Instance()->IsTargetItem());
    EXPECT_FALSE(clock()->m_ItemIcon->activeSelf());
    EXPECT_EQ(clock()->ShownHour(), 9);
    EXPECT_EQ(clock()->ShownMinute(), 2);
    // The clock's digits say the same.
    ASSERT_TRUE(clock()->m_HourCounter && clock()->m_MinuteCounter);
    EXPECT_EQ(clock()->m_HourCounter->NowNum(), 9);
    EXPECT_EQ(clock()->m_MinuteCounter->NowNum(), 2);

    // One second in, one second out, then the list with only its OK button.
    RunFor(2.2f);
    EXPECT_FALSE(banner->activeSelf());
    tarn::FishLogGUI* list = fishLog();
    ASSERT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(list->mOpenType, tarn::FishLogGUI::OpenType::LandingState);
    EXPECT_TRUE(Shown(list->m_OkButton));
    EXPECT_FALSE(Shown(list->m_BackButton));
    EXPECT_FALSE(Shown(list->m_QuitButton));
    RunFor(3.0f);
    EXPECT_EQ(TimeUps(), 1u);
    // OK leaves the outing.
    list->LoadMainMenu();
    EXPECT_EQ(gm()->NextSceneName(), "MainMenu");
}

TEST_F(TimeUpScenario, AStoppedClockHoldsOffTheTimeUpUntilItRunsAgain) {
    EnterMode(Status::FreeFishing, tarn::CourseType::ThunderLake, [] { EndAt(9, 2); });
    RunGameMinutes(1.5f);
    flow()->IsTimeTimer(false);  // a window is open
    RunFor(5.0f);
    EXPECT_EQ(TimeUps(), 0u);
    flow()->IsTimeTimer(true);
    RunGameMinutes(0.6f);
    EXPECT_EQ(TimeUps(), 1u);
}

TEST_F(TimeUpScenario, TheTutorialHasNoTimeUp) {
    // The tutorial starts at 6:00 whatever the records say; the free-fishing end of 6:02 is not its.
    EnterMode(Status::Tutorial, tarn::CourseType::ThunderLake, [] { EndAt(6, 2); });
    RunGameMinutes(3.0f);
    EXPECT_EQ(TimeUps(), 0u);
    EXPECT_FALSE(gm()->IsTimeUpFlag);
}

TEST_F(TimeUpScenario, MissionTimeUpShowsTheResultByTheStandings) {
    // The standings come from the catch logs: the player's keepers against the one rival's.
    struct Case {
        const char* name;
        MissionType type;
        Condition condition;
        int playerFish, rivalFish;
        bool cleared;
    };
    const Case kCases[] = {
        {"VS count, the player first", MissionType::VS_Mission, Condition::VS_FishNum, 2, 1, true},
        {"VS count, the player second", MissionType::VS_Mission, Condition::VS_FishNum, 0, 2, false},
        {"VS count, a tie", MissionType::VS_Mission, Condition::VS_FishNum, 2, 2, false},
        {"VS speed, not won by a catch", MissionType::VS_Mission, Condition::VS_SpeedFishingNum, 2, 0, false},
        {"solo, not cleared by a catch", MissionType::Solo_Mission, Condition::Solo_FishNum, 0, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        gm()->InitRankArray();
        EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [&] {
            Mission([&](tarn::MissionInfoTbl::MissionInfo& m) {
                m.missionType = c.type;
                m.conditionType = c.condition;
                m.npcDataNum.clear();
                if (c.type == MissionType::VS_Mission) m.npcDataNum.push_back({0, 0, 30, 0});
            });
            EndAt(9, 1);
        });
        for (int i = 0; i < c.playerFish; ++i) {
            tarn::PlayerManager::PlayerGetFishList keeper;
            keeper.weight = 500;
            keeper.length = 30;
            keeper.smallOrMore = true;
            players()->SetGetFish(keeper);
        }
        for (int i = 0; i < c.rivalFish; ++i)
            tarn::NPCManager::Instance()->SetGetFish(0, {tarn::FishType::LargeMouthBass, 0, 500, 30});
        eng::GameObject* banner = HudObject("TimeUpScreen");
        eng::GameObject* failed = HudObject("MissionFailedGUI");
        eng::GameObject* clear = HudObject("MissionClearGUI");
        RunGameMinutes(1.1f);
        ASSERT_EQ(TimeUps(), 1u);
        EXPECT_TRUE(banner->activeSelf());
        RunFor(2.2f);
        EXPECT_FALSE(banner->activeSelf());
        EXPECT_EQ(clear->activeSelf(), c.cleared);
        EXPECT_EQ(failed->activeSelf(), !c.cleared);
        EXPECT_FALSE(fishLog()->gameObject()->activeSelf()) << "the result panel leads to the list";
    }
}

TEST_F(TimeUpScenario, TournamentTimeUpSendsTheEntryAfterTheClockAnswers) {
    EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [] { EndAt(9, 1); });
    auto store = tarn::test::InstallMemoryBackend();
    store->SetAutoDeliver(false);  // the clock answers when the test says
    backend()->ClearRequests();
    ASSERT_TRUE(RunUntil([&] { return TimeUps() == 1; }, 10.0f));
    EXPECT_TRUE(Requested("GetNiftyTime"));
    RunFor(0.5f);
    EXPECT_FALSE(Requested("CheckTournamentProfileIdSame"))
        << "the day is checked once the clock has answered";
    store->SetServerTime({tarn::test::ServerTimeOfDay(12)});
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(tarn::NCMBEventManager::EventCourseDay(), 12);
    Step(2);
    EXPECT_TRUE(Requested("CheckTournamentProfileIdSame"));
    EXPECT_TRUE(Requested("SetTournamentData fishlog"));
    tarn::TournamentEndNowRankGUI* standings = tarn::TournamentEndNowRankGUI::Instance();
    EXPECT_TRUE(standings->SendTournamentDataFlag);
    // The tournament's fades take the banner's second time (2 s each way): 3.5 s after the time-up
    // the banner is still fading out.
    RunFor(2.9f);
    EXPECT_FALSE(fishLog()->gameObject()->activeSelf());
    RunFor(0.7f);
    EXPECT_TRUE(fishLog()->gameObject()->activeSelf());
    EXPECT_EQ(fishLog()->mOpenType, tarn::FishLogGUI::OpenType::LandingState);
    EXPECT_EQ(standings->OpenCount(), 1);
}

TEST_F(TimeUpScenario, TournamentTimeUpPacksAndKeepsTheScoreOnce) {
    EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [] {
        EndAt(9, 1);
        gm()->m_TournamentDataTbl.rows[0].condition =
            tarn::GameManagerTypes::TournamentConditionType::FishNum;
        gm()->m_TournamentDataTbl.rows[0].target = tarn::FishType::Any;
        gm()->SetTournamentData(0, 0);
    });
    gm()->GetTournamentNum = 2;  // open on day 12: the current tournament, cycle 1
    auto store = tarn::test::InstallMemoryBackend();
    store->SetAutoDeliver(false);
    for (int weight : {500, 800}) {
        tarn::PlayerManager::PlayerGetFishList keeper;
        keeper.weight = float(weight);
        keeper.length = 30;
        keeper.smallOrMore = true;
        players()->SetGetFish(keeper);
    }
    tarn::PlayerManager::PlayerGetFishList small;
    small.weight = 2000;
    small.length = 20;
    players()->SetGetFish(small);  // below the keeper size: no part of the score
    ASSERT_TRUE(RunUntil([&] { return TimeUps() == 1; }, 10.0f));
    EXPECT_EQ(gm()->getTournamentRankingScore(12), 1000000000000)
        << "nothing is scored before the clock answers";
    store->SetServerTime({tarn::test::ServerTimeOfDay(12)});
    ASSERT_TRUE(tarn::test::SettleBackend());
    Step(2);
    ASSERT_TRUE(Requested("SetTournamentData fishlog"));
    // Cycle 1, two keepers, the heaviest 800 g.
    constexpr int64_t kScore = 1000000000000 + 2 * 10000000 + 80000;
    EXPECT_EQ(gm()->getTournamentRankingScore(12), kScore);
    // Window 12's Yes sends again: the two fish are not counted twice.
    backend()->SetTournamentData();
    EXPECT_EQ(gm()->getTournamentRankingScore(12), kScore);
}

TEST_F(TimeUpScenario, AnUnansweredClockHoldsTheEntryCheckForFiveSecondsOnly) {
    EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [] { EndAt(9, 1); });
    auto store = tarn::test::InstallMemoryBackend();
    store->SetAutoDeliver(false);  // the clock never answers
    ASSERT_TRUE(RunUntil([&] { return TimeUps() == 1; }, 10.0f));
    backend()->ClearRequests();
    RunFor(4.5f);
    EXPECT_FALSE(Requested("CheckTournamentProfileIdSame"));
    RunFor(1.0f);
    EXPECT_TRUE(Requested("CheckTournamentProfileIdSame"));
    // The clock's fetch runs in the background: once its wait is over, nothing holds the entry.
    Step(2);
    EXPECT_TRUE(Requested("SetTournamentData fishlog"));
    EXPECT_EQ(backend()->GetAsyncConnectingCount(), 1) << "the clock is still asked";
    EXPECT_FALSE(HudObject("TimeUpScreen")->activeSelf()) << "the banner stayed for the send, then went";
}

}  // namespace
