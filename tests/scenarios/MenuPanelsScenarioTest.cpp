// The small panels around the title and the main menu played by touch: the lobby's reward table
// with its five bands, the title's privacy panel whose Close is not a title touch, and the network
// error window whose filter keeps the title's touch from going through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/net/Backend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "game/shop/RewardConfirmationGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

class MenuPanelsScenario : public test::MenuFixture {
  protected:
    // From the boot to a main menu with the first visit's once-a-day windows answered.
    eng::GameObject* ToMainMenu() {
        test::InstallMemoryBackend();
        EXPECT_NO_FATAL_FAILURE(ReachMainMenu());
        return GameGUIManager::Instance()->mMainMenuGUI->gameObject();
    }
    static bool Sounding(const std::string& clip) {
        for (eng::AudioSource* source : eng::FindObjectsOfType<eng::AudioSource>())
            if (source->isPlaying() && source->clip() &&
                source->clip()->name().find(clip) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(MenuPanelsScenario, TheLobbysRewardListShowsTheFiveBandsAndClosesBackToTheLobby) {
    eng::GameObject* menu = ToMainMenu();
    eng::GameObject* root = menu->transform()->parent()->gameObject();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(menu, "TournamentButton")));
    eng::GameObject* open = Under(root, "TournamentGUI/Lobby/RewardButton");
    ASSERT_TRUE(RunUntil(
        [&] {
            test::SettleBackend();
            return open && open->activeInHierarchy();
        },
        5.0f));
    ASSERT_NO_FATAL_FAILURE(Tap(open));
    auto* table = eng::FindObjectOfType<RewardConfirmationGUI>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->gameObject()->activeInHierarchy());
    const char* kBands[] = {"×2000", "×1500", "×1000", "×500", "×300"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(table->m_CoinNum[size_t(i)]) << i;
        EXPECT_EQ(table->m_CoinNum[size_t(i)]->text(), kBands[i]) << "band " << i;
    }
    // The lobby's buttons stay behind the table's filter while it is up.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(root, "TournamentGUI/Lobby/BackButton")));
    EXPECT_TRUE(table->gameObject()->activeInHierarchy());
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tournament);

    ASSERT_NO_FATAL_FAILURE(Tap(Under(table->gameObject(), "Window/CloseButton")));
    EXPECT_FALSE(table->gameObject()->activeSelf());
    EXPECT_TRUE(Sounding("seCancel"));
    EXPECT_TRUE(Under(root, "TournamentGUI/Lobby")->activeInHierarchy()) << "the lobby stays open";
    // Opened again, it is filled again; leaving the lobby takes it down with it.
    ASSERT_NO_FATAL_FAILURE(Tap(open));
    EXPECT_EQ(table->m_CoinNum[4]->text(), "×300");
    table->CloseRewardConfirmationGUI();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(root, "TournamentGUI/Lobby/BackButton")));
    EXPECT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
}

TEST_F(MenuPanelsScenario, ClosingThePrivacyPanelIsNotATouchOfTheTitle) {
    test::InstallMemoryBackend();
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 2.0f));
    // A returning player's title.
    gm()->PlayerData().FirstStart(true);
    eng::SceneManager::LoadSceneImmediate("Title");
    ASSERT_TRUE(ArriveAt("Title", 2.0f));
    ASSERT_TRUE(test::SettleBackend());
    eng::GameObject* privacy = eng::GameObject::Find("TitleRoot/PrivacyPolicy");
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(privacy->activeInHierarchy()) << "a returning player sees the panel";
    // A touch on the panel's body is the panel's too.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(privacy, "Text")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(privacy, "CloseButton")));
    EXPECT_FALSE(privacy->activeSelf());
    Step(30);
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_FALSE(gm()->IsSceneChanging());
    // The next touch is the title's.
    TapScreen();
    EXPECT_TRUE(ArriveAt("MainMenu", 8.0f));
}

TEST_F(MenuPanelsScenario, TheNetworkErrorWindowKeepsTheTitleFromTakingTheTouch) {
    test::InstallMemoryBackend();
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 2.0f));
    ASSERT_TRUE(test::SettleBackend());
    eng::net::Net::Install(std::make_shared<eng::net::OfflineBackend>());
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    Step(2);
    NCMBEventManager* backend = NCMBEventManager::Instance();
    ASSERT_TRUE(backend->ErrorLogCheckActive());
    eng::GameObject* title = eng::GameObject::Find("TitleRoot/TitleGameGUI");
    ASSERT_NE(title, nullptr);
    TapScreen();
    Step(30);
    EXPECT_TRUE(title->activeSelf()) << "the title under the window took the touch";
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_FALSE(gm()->IsSceneChanging());
    // The window's own OK still answers.
    ASSERT_NO_FATAL_FAILURE(Tap(backend->ErrorWindow()->okButton.Get()));
    EXPECT_FALSE(backend->ErrorLogCheckActive());
}

}  // namespace
}  // namespace tarn
