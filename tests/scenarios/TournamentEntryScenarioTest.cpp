// The main menu's tournament entry on the embedded store, as tarn runs it: the first tap after a
// title touch reads the board, makes the seeded computer entrants of today's and tomorrow's
// tournaments anew for their cycles, and opens the lobby after its mode title; a second tap on the
// same day finds ten entrants and opens the lobby straight after the board. The end of service
// blocks the entry with its window and lets the menu go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/online/BackendSchema.h"
#include "game/shop/DailyBonusGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

constexpr int64_t kCycle = 1000000000000;

class TournamentEntryScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        eng::net::SqliteBackend::Options o;
        o.path = data().File("backend.db");
        o.installation = eng::net::LoadOrCreateInstallationId(data().Path());
        o.seed = [] { return BackendSchema::SeedRecords(); };
        eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o));
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    // The scores of the ten computer entrants of tournament n, as the store holds them.
    std::vector<int64_t> EntrantSorts(int n) {
        std::vector<int64_t> sorts;
        eng::net::Net::Current().Find(
            eng::net::Query("TournamentData" + std::to_string(n)).WhereEqualTo("ProfileId", std::string()),
            [&](const eng::net::Answer& a) {
                for (const auto& r : a.records) sorts.push_back(r.GetInteger("sort").value_or(0));
            });
        EXPECT_TRUE(Settle());
        return sorts;
    }
    // Title, a touch, the main menu with its daily bonus answered.
    void ToMainMenu() {
        eng::SceneManager::LoadSceneImmediate("Boot");
        ASSERT_TRUE(ArriveAt("Title", 2.0f));
        gm()->PlayerData().FirstStart(true);
        ASSERT_TRUE(Settle());
        TapScreen();
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
        ASSERT_TRUE(Settle());
        if (auto* bonus = eng::FindObjectOfType<DailyBonusGUI>(); bonus && bonus->m_ItemLog->activeSelf()) {
            bonus->OKPush1();
            bonus->OKPush2();
        }
    }
    static eng::GameObject* Menu(const char* name) {
        eng::Transform* t = GameGUIManager::Instance()->mMainMenuGUI->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(TournamentEntryScenario, TheFirstTapRefreshesBothTournamentsEntrantsAndOpensTheLobby) {
    ToMainMenu();
    const int d = NCMBEventManager::EventCourseDay();
    ASSERT_GT(d, 0) << "the seeded calendar has started";
    const int today = d % 10, tomorrow = (d + 1) % 10;
    for (int64_t s : EntrantSorts(today)) EXPECT_LT(s, 0) << "seeded, never refreshed";
    EXPECT_TRUE(gm()->IsCheckNPCUpdataFlag) << "the title's touch asks for a refresh";

    MainMenuGUI* menu = GameGUIManager::Instance()->mMainMenuGUI.Get();
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("TournamentButton")));
    EXPECT_TRUE(menu->ButtonFilter()->activeSelf()) << "the menu is blocked while the entry runs";
    TournamentGUI* lobby = GameGUIManager::Instance()->m_TournamentGUI.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            test::SettleBackendInFrames(engine());
            return lobby->IsOpen();
        },
        10.0f));
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tournament);
    EXPECT_EQ(gm()->TournamentIndex, 0);
    EXPECT_FALSE(gm()->IsCheckNPCUpdataFlag);
    EXPECT_EQ(gm()->OldDay, d);
    // Both tournaments' entrants now belong to their cycles: today's d / 10, tomorrow's (d + 1) / 10.
    const std::vector<int64_t> a = EntrantSorts(today), b = EntrantSorts(tomorrow);
    ASSERT_EQ(a.size(), 10u);
    ASSERT_EQ(b.size(), 10u);
    for (int64_t s : a) EXPECT_EQ(s / kCycle, d / 10) << s;
    for (int64_t s : b) EXPECT_EQ(s / kCycle, (d + 1) / 10) << s;
    EXPECT_FALSE(backend()->IsConnectError());

    // Back on the main menu, a second tap the same day finds ten entrants on the board and opens
    // tomorrow's lobby without another refresh.
    ASSERT_NO_FATAL_FAILURE(Tap(lobby->mLobby->transform()->Find("BackButton")->gameObject()));
    ASSERT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("TournamentUnderButton")));
    ASSERT_TRUE(RunUntil(
        [&] {
            test::SettleBackendInFrames(engine());
            return lobby->IsOpen();
        },
        10.0f));
    EXPECT_EQ(gm()->TournamentIndex, 1);
    EXPECT_GE(gm()->TournamentRank, 10);
    EXPECT_FALSE(menu->ButtonFilter()->activeSelf());
}

TEST_F(TournamentEntryScenario, TheEndOfServiceBlocksTheEntryWithItsWindow) {
    struct Case {
        int32_t state;
        int day;  // the last day is 363 (four hours before the last date); the entry is open to the day after
        bool ended;
    };
    const Case kCases[] = {{0, 364, false}, {0, 365, true}, {4, 10, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.day);
        auto store =
            test::InstallMemoryBackend({test::SettingsRecord("2016-04-01 00:00", 100000, 100000, c.state)});
        store->SetServerTime({test::ServerTimeOfDay(c.day)});
        ToMainMenu();
        if (backend()->ErrorLogCheckActive()) backend()->ErrorWindow()->closeDialog();
        ASSERT_EQ(NCMBEventManager::EventCourseDay(), c.day);
        ASSERT_EQ(backend()->GetState(), c.state);
        MainMenuGUI* menu = GameGUIManager::Instance()->mMainMenuGUI.Get();
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TournamentButton")));
        Step(2);
        const bool window = backend()->ErrorLogCheckActive();
        EXPECT_EQ(window && backend()->ErrorWindow()->WindowType() == NCMBEventManager::END_GAME, c.ended);
        if (c.ended) {
            EXPECT_FALSE(menu->ButtonFilter()->activeSelf());
            EXPECT_FALSE(GameGUIManager::Instance()->m_TournamentGUI->IsOpen());
        }
        if (window) backend()->ErrorWindow()->closeDialog();
    }
}

}  // namespace
}  // namespace tarn
