// A whole tournament as a player plays it, on the embedded store: the main menu's tournament button
// opens today's lobby with its conditions, time left and top three; go fishing opens the setup
// screen, whose Go draws two replay rivals and a start point; the outing's rivals are those
// entrants; a catch, the time-up and the weigh-in lead to the end rank window with the place and
// the counted record; its OK and the catch list's lead back to the menu, where the lobby opens again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Analytics.h"
#include "engine/host/Host.h"
#include "engine/net/Backend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolChild.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/GUIBase.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/SettingGUI.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentLobby.h"
#include "game/outing/StageFlow.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "game/screen/NpcNameLabel.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/WaysOn.h"

namespace tarn {
namespace {

constexpr int64_t kLoopCycle = 1000000000000;

class TournamentLoopScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        test::InstallEmbeddedBackend(data().Path());
        recorders = eng::Host::InstallRecorders();
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    bool Until(const std::function<bool()>& done, float seconds = 10.0f) {
        return RunUntil(
            [&] {
                Settle();
                return done();
            },
            seconds);
    }
    static eng::GameObject* MenuButton(const char* name) {
        return Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), name);
    }
    static std::string TextOf(const eng::Ref<eng::SpriteText>& label) {
        return label ? label->text() : "(none)";
    }
    // Every fishing day of the calendar ends a minute after it starts, so the clock runs out soon.
    static void ShortDays() {
        for (auto& row : gm()->m_TournamentConditionInfo.rows) {
            row.endTimeHour = row.startTimeHour + (row.startTimeMinute == 59 ? 1 : 0);
            row.endTimeMinute = (row.startTimeMinute + 1) % 60;
        }
    }
    // The entries of tournament day `day` above `score` in its cycle, as the store holds them.
    int EntriesAbove(int day, int64_t score) {
        int count = 0;
        eng::net::Net::Current().Count(eng::net::Query("TournamentData" + std::to_string(day % 10))
                                           .WhereGreaterThan("sort", score)
                                           .WhereGreaterThanOrEqualTo("sort", int64_t(day / 10) * kLoopCycle),
                                       [&](const eng::net::Answer& a) { count = int(a.count); });
        EXPECT_TRUE(Settle());
        return count;
    }

    // Presses the shown control `name` where a player's finger would; exactly one button there.
    void Press(const char* name) {
        const auto ways = test::WaysOn();
        const test::WayOn* way = test::FindWay(ways, name);
        ASSERT_NE(way, nullptr) << "no " << name << " among " << test::Names(ways);
        EXPECT_EQ(test::ButtonsAt(way->at).size(), 1u) << name;
        feed->Down(9, way->at.x, way->at.y);
        Step();
        feed->Up(9);
        Step();
    }

    eng::Host::Recorders recorders;
};

TEST_F(TournamentLoopScenario, LobbyGoFishingACatchTimeUpWeighInEndRankAndBackToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ShortDays();
    const int day = NCMBEventManager::EventCourseDay();
    ASSERT_GT(day, 0);
    const int n = day % 10;

    // The lobby of today's tournament, after its mode title.
    ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("TournamentButton")));
    TournamentGUI* lobby = GameGUIManager::Instance()->m_TournamentGUI.Get();
    ASSERT_TRUE(Until([&] { return lobby->IsOpen() && !lobby->IsTopRankerLoading(); }));
    EXPECT_EQ(lobby->LobbyDay(), day);
    EXPECT_EQ(gm()->GetTournamentNum, n);
    EXPECT_EQ(lobby->m_TournamentIcon->CurrentSpriteName().value_or(""),
              TournamentLobby::TournamentPicture(n, true));
    const std::string left = TextOf(lobby->m_TournamentEndTime);
    EXPECT_NE(left.find("時間"), std::string::npos) << left;
    EXPECT_EQ(left.substr(left.size() - 3), "分") << left;
    EXPECT_EQ(TextOf(lobby->m_TournamentGameStartTime).size(), 5u);
    // The seeded computer entrants of the cycle fill the top three, best first.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(TextOf(lobby->m_TopRankerName[size_t(i)]), TournamentLobby::Dash) << i;
        EXPECT_TRUE(lobby->m_TopRankerFace[size_t(i)]->gameObject()->activeSelf()) << i;
    }
    EXPECT_EQ(TextOf(lobby->m_PlayerRecord), TournamentLobby::Dash) << "not entered yet";
    EXPECT_EQ(TextOf(lobby->m_PlayerRank), TournamentLobby::Dash);

    // Go fishing: the setup screen, then its Go.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(lobby->mLobby.Get(), "GoFishingButton")));
    SettingGUI* setting = eng::FindObjectOfType<SettingGUI>();
    ASSERT_NE(setting, nullptr);
    ASSERT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    // As after an earlier outing whose send failed: this outing must score itself, not resend that.
    backend()->SetSendCheck(NCMBEventManager::SEND_CHECK_NUM::TOURNAMENT, false);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(setting->gameObject(), "GoButton")));
    EXPECT_TRUE(backend()->SendCheck(NCMBEventManager::SEND_CHECK_NUM::TOURNAMENT));
    EXPECT_EQ(gm()->getTournamentJoinFlag(n), 1);
    EXPECT_GE(gm()->NpcAId, 0);
    EXPECT_LT(gm()->NpcAId, 5);
    EXPECT_GE(gm()->NpcBId, 5);
    EXPECT_LT(gm()->NpcBId, 10);
    bool logged = false;
    for (const auto& e : recorders.analytics->events)
        logged |= e == eng::AnalyticsEvent{"TOURNAMENT", "Tournament " + std::to_string(n), "Label", 0};
    EXPECT_TRUE(logged);

    // The outing starts once the rivals' replay records are in; its rivals are those entrants.
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Game" && !gm()->IsSceneChanging(); }, 30.0f));
    EXPECT_EQ(gm()->TournamentReplayDataNumNpc, 10) << "the ten best other entrants";
    ASSERT_TRUE(Until([] { return StageFlow::Instance()->IsCompletePreparation(); }));
    Step(5);
    std::vector<NonPlayerCharacter*> rivals = eng::FindObjectsOfType<NonPlayerCharacter>();
    ASSERT_EQ(rivals.size(), 2u);
    for (NonPlayerCharacter* rival : rivals) {
        const int entry = rival->Id == 0 ? gm()->NpcAId : gm()->NpcBId;
        ASSERT_NE(rival->NameLabel(), nullptr);
        EXPECT_EQ(NpcNameLabel::Text(rival->NameLabel()),
                  gm()->TournamentReplayDataNpc()[size_t(entry)]->PlayerName)
            << rival->Id;
    }

    // A catch of the tournament's kind (a largemouth when any counts), 2000 g and 60 cm, above every
    // keeper size, landed as the landing sequence lands it.
    const auto row = gm()->GetTournamentData();
    const FishType kind = row.target == FishType::Any ? FishType::LargeMouthBass : row.target;
    eng::GameObject* fishGo = eng::GameObject::Create("LandedFish");
    fishGo->SetActive(false);
    Fish* fish = fishGo->AddComponent<Fish>();
    fish->m_FishType = kind;
    fish->SizeType(SchoolChild::SizeType::Middle);
    fish->Weight(2000.0f);
    fish->CentimeterSize(60.0f);
    StageFlow::Instance()->IsTimeTimer(false);
    FishManager::Instance()->FightFish(fishGo);
    LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
    ASSERT_NE(landing, nullptr);
    landing->SettingText(fish);
    InGameGUIManager::Instance()->ChangeLandingGUI();
    // The first catch may raise the level: its window comes first.
    const auto shown = [](const char* name) { return test::FindWay(test::WaysOn(), name) != nullptr; };
    ASSERT_TRUE(RunUntil([&] { return shown("NextButton") || shown("LevelUpOkButton"); }, 3.0f))
        << test::Names(test::WaysOn());
    for (int i = 0; i < 10 && shown("LevelUpOkButton"); ++i) {
        ASSERT_NO_FATAL_FAILURE(Press("LevelUpOkButton"));
        Step(10);
    }
    ASSERT_TRUE(RunUntil([&] { return shown("NextButton"); }, 3.0f)) << test::Names(test::WaysOn());
    ASSERT_NO_FATAL_FAILURE(Press("NextButton"));

    // Time-up, the weigh-in's upload, then the end rank window with the place and the record.
    TournamentEndNowRankGUI* window = TournamentEndNowRankGUI::Instance();
    ASSERT_TRUE(Until([&] { return window->IsFilled(); }, 40.0f)) << "the end rank window never filled";
    ASSERT_TRUE(window->mParent->activeSelf());
    const int64_t saved = gm()->getTournamentRankingScore(day);
    EXPECT_EQ(saved / kLoopCycle, day / 10) << "the outing's score is kept for its cycle";
    const int place = EntriesAbove(day, saved) + 1;
    EXPECT_EQ(TextOf(window->mRank), std::to_string(place) + "位");
    // The one catch is the outing's record; no earlier entry of this cycle beats it.
    const char* expected = row.condition == GameManager::TournamentConditionType::FishNum       ? "1匹"
                           : row.condition == GameManager::TournamentConditionType::TotalWeight ? "2000.00g"
                                                                                                : "60.00cm";
    EXPECT_EQ(TextOf(window->mResult), expected);

    // Its OK closes it over the catch list, whose OK leaves for the menu, where the lobby opens again.
    ASSERT_NO_FATAL_FAILURE(Press("StandingsOkButton"));
    EXPECT_FALSE(window->IsOpen());
    FishLogGUI* log = eng::FindObjectOfType<FishLogGUI>();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(Until([&] { return log->m_OkButton && log->m_OkButton->activeInHierarchy(); }));
    ASSERT_NO_FATAL_FAILURE(Press("OkButton"));
    ASSERT_TRUE(ArriveAt("MainMenu", 15.0f));
    TournamentGUI* again = GameGUIManager::Instance()->m_TournamentGUI.Get();
    ASSERT_TRUE(Until([&] { return again->IsOpen() && !again->IsTopRankerLoading(); }));
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tournament);
    EXPECT_EQ(again->LobbyDay(), day);
}

}  // namespace
}  // namespace tarn
