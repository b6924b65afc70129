// Every button of the main menu leads somewhere a player can leave again: each opens its screen (or
// the least stand-in of a screen still to come) and that screen's back button brings the main menu
// back in the mode MainMenu; the shop is a scene of its own with its way back.
#include <gtest/gtest.h>

#include <string>

#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/shop/CoinPresentGUI.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

class MainMenuButtonsScenario : public test::MenuFixture {};

TEST_F(MainMenuButtonsScenario, EachButtonOpensItsScreenAndItsBackButtonReturns) {
    test::InstallMemoryBackend();
    // The once-a-day windows of this first visit are answered first.
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    GameGUIManager* manager = GameGUIManager::Instance();
    eng::GameObject* menu = manager->mMainMenuGUI->gameObject();
    eng::GameObject* root = menu->transform()->parent()->gameObject();

    struct Case {
        const char* button;
        const char* back;  // under the main menu's root
        GameManager::GameStatusNum mode;
    };
    using S = GameManager::GameStatusNum;
    const Case kCases[] = {
        {"FreeFishingButton", "StageSelectGUI/BackButton", S::FreeFishing},
        {"MissionButton", "MissionStageSelectGUI/BackButton", S::Mission},
        {"TournamentButton", "TournamentGUI/Lobby/BackButton", S::Tournament},
        {"TournamentUnderButton", "TournamentGUI/Lobby/BackButton", S::Tournament},
        {"EventButton", "EventGUI/Content/BackButton", S::Event},
        {"ProfileButton", "ProfileGUI/BackButton", S::MainMenu},
        {"RankingButton", "LeaderBoardIndexGUI/BackButton", S::Ranking},
        {"PastTournamentButton", "TournamentPastIndexGUI/Panel/BackButton", S::Tournament},
        {"OptionButton", "OptionGUI/BackButton", S::Option},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(manager->IsMainMenuShown());
        ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, c.button)));
        eng::GameObject* back = Under(root, c.back);
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(RunUntil(
            [&] {
                test::SettleBackend();
                return back->activeInHierarchy();
            },
            5.0f));
        EXPECT_FALSE(manager->IsMainMenuShown());
        EXPECT_EQ(gm()->GameStatus(), c.mode);
        EXPECT_FALSE(backend()->ErrorLogCheckActive());
        ASSERT_NO_FATAL_FAILURE(Tap(back));
        EXPECT_TRUE(manager->IsMainMenuShown());
        EXPECT_EQ(gm()->GameStatus(), S::MainMenu);
    }
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, "ShopButton")));
    ASSERT_TRUE(ArriveAt("Shop", 8.0f));
    EXPECT_EQ(gm()->GameStatus(), S::Shop);
    ASSERT_NO_FATAL_FAILURE(Tap(eng::GameObject::Find("ShopRoot/ShopMenuGUI/BackButton")));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    EXPECT_EQ(gm()->GameStatus(), S::MainMenu);
    EXPECT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
}

}  // namespace
}  // namespace tarn
