// Every panel of the outing leads on: the pause menu, the catch list in its pause state with its quit
// question, the catch result with its level-up window, the mission's result signs, the time-up, the
// messages, the retry offer and the outing's result panel. Each state is checked for a shown button
// whose press reaches a method (or, for the banners and messages, that it moves on by itself), and
// the way on is pressed by a tap on the screen where the button shows, which must press nothing
// else. The lure's equip window is shown beside the casting panel's own controls; no button opens
// the item windows yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/MessageGUI.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/WaysOn.h"

namespace tarn {
namespace {

using Condition = GameManager::ConditionType;
using MissionType = GameManager::MissionType;

class OutingPanelsScenario : public test::CatchFixture {
  protected:
    void SetUp() override {
        CatchFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
    }
    // The state `state` has a way on, `name` is one of them, and a tap on it presses only it.
    void Press(const std::string& state, const char* name) {
        const auto ways = test::WaysOn();
        ASSERT_FALSE(ways.empty()) << state << ": no control leads on";
        const test::WayOn* way = test::FindWay(ways, name);
        ASSERT_NE(way, nullptr) << state << ": no " << name << " among " << test::Names(ways);
        const auto under = test::ButtonsAt(way->at);
        std::string all;
        for (const std::string& n : under) all += " " + n;
        EXPECT_EQ(under.size(), 1u) << state << ": a tap on " << name << " presses" << all;
        feed->Down(9, way->at.x, way->at.y);
        Step();
        feed->Up(9);
        Step();
        Step();  // the state it led to settles
    }
    static bool Shows(const char* name) { return test::FindWay(test::WaysOn(), name) != nullptr; }
    template <class Panel>
    static bool IsOpen() {
        GUIBase* open = hud()->OpenGUI();
        return open && open->GetComponent<Panel>();
    }
    // The outing has ended: the main menu is on screen.
    void ExpectMainMenu(const std::string& state) {
        EXPECT_TRUE(ArriveAt("MainMenu", 8.0f)) << state << " did not leave the outing";
        // Without a store the main menu shows the network window once it is visible; the player
        // answers it before the next outing.
        if (backend()->ErrorLogCheckActive()) backend()->ErrorWindow()->closeDialog();
    }
    static void EndAt(int hour, int minute) {
        auto free = gm()->GetFreeFishingInfo();
        free.endTimeHour = hour;
        free.endTimeMinute = minute;
        gm()->SetFreeFishingInfo(free);
        Mission([&](MissionInfoTbl::MissionInfo& m) {
            m.endTimeHour = hour;
            m.endTimeMinute = minute;
        });
    }
    static void SoloMission() {
        Mission([](MissionInfoTbl::MissionInfo& m) {
            m.missionType = MissionType::Solo_Mission;
            m.conditionType = Condition::Solo_FishNum;
            m.targetFishName = FishType::Any;
            m.necessaryFishNum = 1;
        });
    }

    std::unique_ptr<test::TouchFeed> feed;
};

TEST_F(OutingPanelsScenario, ThePauseMenuResumesAndRetires) {
    EnterMode(Status::FreeFishing);
    ASSERT_TRUE(IsOpen<BoatMoveGUI>());
    Press("boat panel", "PauseMenuButton");
    EXPECT_TRUE(hud()->IsPaused());
    EXPECT_TRUE(IsOpen<GameMenuGUI>());
    EXPECT_FALSE(flow()->IsTimeTimer());
    EXPECT_FALSE(gm()->NpcPauseFlag());
    EXPECT_FALSE(Shows("StandUpButton")) << "the boat panel's controls are under the menu";
    EXPECT_FALSE(Shows("PauseMenuButton"));
    const float clock = flow()->getGameTime();
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(flow()->getGameTime(), clock) << "the clock stands while paused";

    Press("pause menu", "ResumeButton");
    EXPECT_FALSE(hud()->IsPaused());
    EXPECT_TRUE(IsOpen<BoatMoveGUI>());
    EXPECT_TRUE(flow()->IsTimeTimer());
    EXPECT_TRUE(gm()->NpcPauseFlag());
    EXPECT_TRUE(Shows("StandUpButton"));

    // Retire asks first; no keeps the menu.
    Press("boat panel", "PauseMenuButton");
    Press("pause menu", "RetireButton");
    EXPECT_FALSE(Shows("ResumeButton")) << "the question covers the menu's buttons";
    Press("retire question", "NoButton");
    EXPECT_TRUE(hud()->IsPaused());
    Press("pause menu", "RetireButton");
    Press("retire question", "YesButton");
    ExpectMainMenu("retire");
}

TEST_F(OutingPanelsScenario, RetryStartsTheOutingAgainFromTheCastingPanel) {
    EnterMode(Status::FreeFishing);
    Press("boat panel", "StandUpButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen<CastingGUI>(); }, 5.0f));
    Step(2);
    Press("casting panel", "PauseMenuButton");
    EXPECT_FALSE(Shows("CastButton"));
    EXPECT_FALSE(Shows("CameraChangeButton")) << "the cast-point view's switch is under the menu";
    Press("pause menu", "RetryButton");
    Press("retry question", "NoButton");
    Press("pause menu", "ResumeButton");
    EXPECT_TRUE(IsOpen<CastingGUI>());
    EXPECT_TRUE(Shows("CastButton"));

    Press("casting panel", "PauseMenuButton");
    Press("pause menu", "RetryButton");
    const eng::Ref<StageFlow> old = flow();
    Press("retry question", "YesButton");
    ASSERT_TRUE(RunUntil([&] { return !old && ActiveScene() == "Game" && !gm()->IsSceneChanging(); }, 8.0f));
    ASSERT_TRUE(RunUntil([] { return IsOpen<BoatMoveGUI>() && !hud()->IsNotEndLoading(); }, 5.0f));
    EXPECT_EQ(gm()->GameStatus(), Status::FreeFishing);
    EXPECT_TRUE(flow()->IsTimeTimer());
}

TEST_F(OutingPanelsScenario, ATournamentIsRetiredThroughTheWeighInAndItsStandings) {
    EnterMode(Status::Tournament);
    // Today's tournament of day 12, still open when the standings show.
    gm()->GetTournamentNum = 2;
    gm()->GetStartTournamentDayNum = 12;
    gm()->TournamentIndex = 0;
    auto store = tarn::test::InstallMemoryBackend();
    store->SetAutoDeliver(false);  // the clock answers when the test says
    Press("boat panel", "PauseMenuButton");
    EXPECT_FALSE(Shows("RetryButton")) << "a tournament's outing starts from its own screens";
    Press("pause menu", "RetireButton");
    Press("retire question", "YesButton");
    store->SetServerTime({tarn::test::ServerTimeOfDay(12)});
    ASSERT_TRUE(tarn::test::SettleBackend());
    store->SetAutoDeliver(true);  // the entry's lookup and save answer as they come
    TournamentEndNowRankGUI* standings = TournamentEndNowRankGUI::Instance();
    ASSERT_TRUE(RunUntil([&] { return standings->IsOpen(); }, 8.0f)) << "the weigh-in led nowhere";
    // The window asks for the own place, then fills.
    ASSERT_TRUE(RunUntil(
        [&] {
            tarn::test::SettleBackend();
            return standings->IsFilled();
        },
        5.0f));
    Step();
    Press("standings", "StandingsOkButton");
    ExpectMainMenu("the weigh-in's standings");
}

TEST_F(OutingPanelsScenario, TheCatchListGoesBackOrLeavesTheOuting) {
    EnterMode(Status::FreeFishing);
    Land(Landed(FishType::Carp, Size::Middle, 1200.0f, 40.0f));
    RunFor(0.6f);  // the panel's pop
    Press("result", "NextButton");
    ASSERT_TRUE(IsOpen<CastingGUI>());
    Press("casting panel", "FishLogButton");
    EXPECT_TRUE(fishLog()->gameObject()->activeSelf());
    EXPECT_EQ(fishLog()->mOpenType, FishLogGUI::OpenType::PauseState);
    EXPECT_FALSE(flow()->IsTimeTimer());
    EXPECT_FALSE(Shows("CastButton")) << "the casting panel is under the list";
    EXPECT_EQ(fishLog()->m_ScrollViewContent->transform()->childCount(), 1) << "one row for the carp";
    Press("catch list", "BackButton");
    EXPECT_FALSE(fishLog()->gameObject()->activeSelf());
    EXPECT_TRUE(flow()->IsTimeTimer());
    EXPECT_TRUE(Shows("CastButton"));

    Press("casting panel", "FishLogButton");
    Press("catch list", "QuitButton");
    Press("quit question", "NoButton");
    Press("catch list", "QuitButton");
    Press("quit question", "YesButton");
    ExpectMainMenu("the catch list's quit");
}

TEST_F(OutingPanelsScenario, TheResultsLevelUpWindowAndTheMissionClearLeadToTheEnd) {
    EnterMode(Status::Mission, CourseType::ThunderLake, [] { SoloMission(); });
    // Level 1 needs 15: a monster's 40 raises it, and one fish clears the mission.
    gm()->PlayerLV(1);
    gm()->PlayerEXP(0);
    LandingGUI* panel = landing();
    Land(Landed(FishType::LargeMouthBass, Size::Monster, 3000.0f, 55.0f));
    ASSERT_TRUE(RunUntil([&] { return panel->mLevelUpGUI->activeInHierarchy(); }, 3.0f));
    RunFor(0.6f);  // the window's pop
    EXPECT_FALSE(Shows("NextButton"));
    Press("level-up window", "LevelUpOkButton");
    // The clear's screen stands over the result: its stars spin in, then its OK leads to the list.
    EXPECT_TRUE(panel->mMissionClearGUI->activeSelf());
    EXPECT_FALSE(Shows("NextButton"));
    ASSERT_TRUE(RunUntil([] { return Shows("OkButton"); }, 6.0f)) << "the mission clear offers no way on";
    EXPECT_TRUE(Shows("ShareButton"));
    Press("mission clear", "OkButton");
    ASSERT_TRUE(RunUntil([] { return fishLog()->gameObject()->activeSelf(); }, 1.0f))
        << "the mission clear led nowhere";
    EXPECT_EQ(fishLog()->mOpenType, FishLogGUI::OpenType::LandingState);
    EXPECT_FALSE(panel->mMissionClearGUI->activeSelf());
    EXPECT_FALSE(Shows("BackButton"));
    Press("end catch list", "OkButton");
    ExpectMainMenu("the end catch list");
}

TEST_F(OutingPanelsScenario, AResultWithOrWithoutALevelUpLeadsBackToCastingInEveryMode) {
    for (Status status : {Status::FreeFishing, Status::Mission, Status::Tournament, Status::Event})
        for (bool levelUp : {false, true}) {
            SCOPED_TRACE(std::to_string(int(status)) + (levelUp ? " with a level-up" : ""));
            EnterMode(status, CourseType::ThunderLake, [&] {
                if (status == Status::Mission)
                    Mission([](MissionInfoTbl::MissionInfo& m) {
                        m.missionType = MissionType::Solo_Mission;
                        m.conditionType = Condition::Solo_FishNum;
                        m.targetFishName = FishType::Any;
                        m.necessaryFishNum = 5;
                    });
            });
            // Level 1 needs 15, which a big fish's 20 passes; level 10 is far from its next.
            gm()->PlayerLV(levelUp ? 1 : 10);
            gm()->PlayerEXP(0);
            LandingGUI* panel = landing();
            Land(Landed(FishType::BlueGill, Size::Big, 300.0f, 20.0f));
            if (levelUp) {
                ASSERT_TRUE(RunUntil([&] { return panel->mLevelUpGUI->activeInHierarchy(); }, 3.0f));
                RunFor(0.6f);  // the window's pop
                EXPECT_FALSE(Shows("NextButton"));
                EXPECT_FALSE(Shows("ShareButton"));
                Press("level-up window", "LevelUpOkButton");
            }
            // The pop hands on: the big fish may be shared.
            ASSERT_TRUE(RunUntil([] { return Shows("ShareButton"); }, 2.0f));
            RunFor(0.2f);
            Press("result", "NextButton");
            EXPECT_TRUE(IsOpen<CastingGUI>());
            EXPECT_TRUE(flow()->IsTimeTimer());
        }
}

TEST_F(OutingPanelsScenario, TheTimeUpEndsOnTheCatchList) {
    for (Status status : {Status::FreeFishing, Status::Mission}) {
        SCOPED_TRACE(int(status));
        EnterMode(status, CourseType::ThunderLake, [&] {
            EndAt(9, 1);
            if (status == Status::Mission) SoloMission();
        });
        // The banner, then (in a mission) the failed sign: each moves on by itself.
        ASSERT_TRUE(RunUntil([] { return fishLog()->gameObject()->activeSelf(); }, 4.0f + 2.0f + 4.0f + 4.0f))
            << "the time-up led nowhere";
        EXPECT_EQ(fishLog()->mOpenType, FishLogGUI::OpenType::LandingState);
        Press("end catch list", "OkButton");
        ExpectMainMenu("the time-up's catch list");
    }
}

TEST_F(OutingPanelsScenario, MessagesEndByThemselvesAndTheOfferAndResultPanelHaveTheirButtons) {
    EnterMode(Status::FreeFishing);
    // The fish-on message is over the fight's own controls and fades by itself.
    MessageGUI* messages = eng::FindObjectOfType<MessageGUI>();
    ASSERT_NE(messages, nullptr);
    eng::GameObject* fishOn = messages->m_FishOnMessage.Get();
    ASSERT_NE(fishOn, nullptr);
    hud()->startFishOnMessage();
    EXPECT_TRUE(fishOn->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return eng::Tween::Count(fishOn) == 0; }, 4.0f));

    // The retry offer answers with either of its buttons.
    ASSERT_TRUE(hud()->mHookOffReward);
    hud()->mHookOffReward->SetActive(true);
    EXPECT_TRUE(Shows("WatchButton"));
    EXPECT_TRUE(Shows("NoButton"));
    hud()->mHookOffReward->SetActive(false);

    // The outing's result panel, opened by a button of its own, goes on to the main menu.
    hud()->ChangeResultGUI();
    ASSERT_TRUE(IsOpen<ResultGUI>());
    Press("outing result", "NextButton");
    ExpectMainMenu("the outing's result");
}

}  // namespace
}  // namespace tarn
