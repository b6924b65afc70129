// A whole tournament as a player plays it, on the embedded store: the main menu's tournament button
// opens today's lobby with its conditions, time left and top three; go fishing opens the setup
// screen, whose Go draws two replay rivals and a start point; the outing's rivals are those
// entrants; a catch, the time-up and the weigh-in lead to the end rank window with the place and
// the counted record; its OK and the catch list's lead back to the menu, where the lobby opens again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Analytics.h"
#include "engine/host/Host.h"
#include "engine/sprite/Sprite.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/SettingGUI.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentLobby.h"
#include "game/outing/StageFlow.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "game/screen/NpcNameLabel.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/TournamentLoopFixture.h"

namespace tarn {
namespace {

class TournamentLoopScenario : public test::TournamentLoopFixture {
  protected:
    void SetUp() override {
        TournamentLoopFixture::SetUp();
        test::InstallEmbeddedBackend(data().Path());
        recorders = eng::Host::InstallRecorders();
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
    ASSERT_NO_FATAL_FAILURE(OpenTodaysLobby());
    TournamentGUI* lobby = Lobby();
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

    ASSERT_NO_FATAL_FAILURE(LandACatch());

    // Time-up, the weigh-in's upload, then the end rank window with the place and the record.
    int place = 0;
    ASSERT_NO_FATAL_FAILURE(WeighIn(day, place));
    const auto row = gm()->GetTournamentData();
    // The one catch is the outing's record; no earlier entry of this cycle beats it.
    const char* expected = row.condition == GameManager::TournamentConditionType::FishNum       ? "1匹"
                           : row.condition == GameManager::TournamentConditionType::TotalWeight ? "2000.00g"
                                                                                                : "60.00cm";
    EXPECT_EQ(TextOf(TournamentEndNowRankGUI::Instance()->mResult), expected);

    // Its OK closes it over the catch list, whose OK leaves for the menu, where the lobby opens again.
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
    TournamentGUI* again = Lobby();
    ASSERT_TRUE(Until([&] { return again->IsOpen() && !again->IsTopRankerLoading(); }));
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tournament);
    EXPECT_EQ(again->LobbyDay(), day);
}

}  // namespace
}  // namespace tarn
