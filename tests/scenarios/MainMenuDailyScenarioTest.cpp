// The main menu's once-a-day windows as a new player meets them on a scripted server clock: the
// first launch skips the lesson from its skip button and reaches the main menu, where nothing opens
// until a menu action; then the daily bonus pays and saves before its window shows, the release
// present and the operator's coins follow in turn, a relaunch on the same server day opens none of
// them, the next server day pays the next slot, and free fishing comes back to its own screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/net/MemoryBackend.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/hud/InGameGUIManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/BackendSchema.h"
#include "game/shop/CoinPresentGUI.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/FirstLaunchSteps.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;

class MainMenuDailyScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::vector<eng::net::Record> seed;
        eng::net::Record settings = test::SettingsRecord();
        settings.Set("coinPresent", int32_t(2017005));  // an apology of 500 coins
        seed.push_back(settings);
        for (const eng::net::Record& r : BackendSchema::SeedRecords())
            if (r.ClassName().rfind("TournamentData", 0) == 0) seed.push_back(r);
        store = test::InstallMemoryBackend(seed);
        store->SetServerTime({test::ServerTimeOfDay(5)});
    }
    static eng::GameObject* Menu(const char* name) {
        return Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), name);
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    // From a touch on the title to the settled main menu.
    void TitleToMenu() {
        ASSERT_TRUE(ArriveAt("Title", 2.0f));
        ASSERT_TRUE(test::SettleBackend());
        TapScreen();
    }
    // The two bonus windows answered with OK.
    void AnswerBonus(DailyBonusGUI* bonus) {
        Tap(Under(bonus->m_ItemLog.Get(), "OKButton"));
        ASSERT_TRUE(bonus->m_LogInBonus->activeSelf());
        Tap(Under(bonus->m_LogInBonus.Get(), "OKButton"));
        EXPECT_FALSE(gm()->DrawLogInBonusFlag);
    }

    std::shared_ptr<eng::net::MemoryBackend> store;
};

TEST_F(MainMenuDailyScenario, FirstLaunchBonusNextDayBonusAndFreeFishingBack) {
    eng::SceneManager::LoadSceneImmediate("Boot");
    TitleToMenu();
    // The first launch: the setup, then the tutorial prompt; Yes starts the lesson, whose skip ends it.
    ASSERT_TRUE(test::PassFirstLaunchSetup(
        [this](eng::GameObject* go) { Tap(go); },
        [this](const std::function<bool()>& p, float s) { return RunUntil(p, s); }));
    ASSERT_NO_FATAL_FAILURE(Tap(eng::GameObject::Find("YesButton")));
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    InGameGUIManager::Instance()->SkipTutorial();
    InGameGUIManager::Instance()->TouchYesButton();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    GameGUIManager* manager = GameGUIManager::Instance();
    auto* bonus = eng::FindObjectOfType<DailyBonusGUI>();
    ASSERT_NE(bonus, nullptr);
    // Back from the lesson the mode stays Tutorial: the main menu, and no window yet.
    EXPECT_EQ(gm()->GameStatus(), Status::Tutorial);
    EXPECT_TRUE(manager->IsMainMenuShown());
    EXPECT_FALSE(bonus->m_ItemLog->activeSelf());
    EXPECT_TRUE(gm()->DrawLogInBonusFlag);
    ASSERT_TRUE(test::SettleBackend());

    // Into the options and back: the mode MainMenu lets the daily bonus decide.
    const int stockBefore = gm()->PlayerData().getItemPossessionNum(bonus->m_Params.m_ItemType[0]);
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("OptionButton")));
    EXPECT_EQ(gm()->GameStatus(), Status::Option);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mOptionGUI.Get(), "BackButton")));
    EXPECT_EQ(gm()->GameStatus(), Status::MainMenu);
    Step();
    ASSERT_TRUE(bonus->Paid().has_value());
    EXPECT_EQ(bonus->Paid()->slot, 0);
    ASSERT_TRUE(bonus->m_ItemLog->activeSelf());
    // Paid and saved before the window said so.
    {
        auto saved = Reread();
        EXPECT_EQ(saved->systemData->EventBonusNum(), 1);
        EXPECT_EQ(saved->playerData->getItemPossessionNum(bonus->m_Params.m_ItemType[0]),
                  std::min(stockBefore + bonus->m_Params.m_ItemGetNum, 9));
        EXPECT_EQ(saved->systemData->BonusDayTime().Ticks(), gm()->NowDayTime().Ticks());
    }
    EXPECT_TRUE(bonus->m_DailyItemIcons[0].getFrame->activeSelf());
    EXPECT_FALSE(bonus->m_DailyItemIcons[1].getFrame->activeSelf());
    // Nothing else opens while the bonus shows.
    Step(5);
    EXPECT_FALSE(manager->mReleaseMemorialGUI->mParent->activeSelf());
    EXPECT_FALSE(manager->mCoinPresentGUI->gameObject()->activeSelf());
    // The menu behind the window takes no press.
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("ShopButton")));
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_FALSE(gm()->IsSceneChanging());
    ASSERT_NO_FATAL_FAILURE(AnswerBonus(bonus));

    // The release present comes next (five days after the release), then the operator's coins.
    Step();
    eng::GameObject* release = manager->mReleaseMemorialGUI->mParent.Get();
    ASSERT_TRUE(release->activeSelf());
    EXPECT_TRUE(gm()->PlayerData().ReleaseMemorialFlag());
    EXPECT_TRUE(Reread()->playerData->ReleaseMemorialFlag());
    EXPECT_FALSE(manager->mCoinPresentGUI->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(release, "OKButton")));
    Step();
    CoinPresentGUI* coins = manager->mCoinPresentGUI.Get();
    ASSERT_TRUE(coins->gameObject()->activeSelf());
    ASSERT_TRUE(coins->Current().has_value());
    EXPECT_EQ(coins->Current()->code.coins, 500);
    const int money = gm()->PlayerMoney();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(coins->gameObject(), "Window/OKButton")));
    EXPECT_EQ(gm()->PlayerMoney(), money + 500);
    EXPECT_EQ(Reread()->playerData->Money(), money + 500);
    Step(10);
    EXPECT_FALSE(coins->gameObject()->activeSelf());

    // A relaunch on the same server day opens none of them again.
    eng::SceneManager::LoadSceneImmediate("Boot");
    TitleToMenu();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    Step(5);
    bonus = eng::FindObjectOfType<DailyBonusGUI>();
    manager = GameGUIManager::Instance();
    EXPECT_FALSE(bonus->Paid().has_value());
    EXPECT_FALSE(bonus->m_ItemLog->activeSelf());
    EXPECT_FALSE(manager->mReleaseMemorialGUI->mParent->activeSelf());
    EXPECT_FALSE(manager->mCoinPresentGUI->gameObject()->activeSelf());
    EXPECT_EQ(gm()->EventBonusNum(), 1);

    // The next server day: the resume reads the clock, and the next visit pays the next slot.
    store->SetServerTime({test::ServerTimeOfDay(6)});
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    ASSERT_TRUE(test::SettleBackend());
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("ShopButton")));
    ASSERT_TRUE(ArriveAt("Shop", 8.0f));
    ASSERT_NO_FATAL_FAILURE(Tap(eng::GameObject::Find("ShopRoot/ShopMenuGUI/BackButton")));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    bonus = eng::FindObjectOfType<DailyBonusGUI>();
    manager = GameGUIManager::Instance();
    ASSERT_TRUE(bonus->Paid().has_value());
    EXPECT_EQ(bonus->Paid()->slot, 1);
    EXPECT_EQ(Reread()->systemData->EventBonusNum(), 2);
    ASSERT_NO_FATAL_FAILURE(AnswerBonus(bonus));
    Step(5);
    EXPECT_FALSE(manager->mReleaseMemorialGUI->mParent->activeSelf()) << "received once per save";

    // Free fishing: its title, the course select, the conditions, the outing, and back to its own screen.
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("FreeFishingButton")));
    EXPECT_EQ(gm()->GameStatus(), Status::FreeFishing);
    ASSERT_TRUE(RunUntil([&] { return manager->mStageSelectGUI->activeSelf(); }, 3.0f));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "CourseIcon0")));
    ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "GoButton")));
    // The setup screen stands before every outing.
    eng::GameObject* setup = eng::GameObject::Find("SettingGUI");
    ASSERT_TRUE(setup && setup->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(setup, "GoButton")));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Game"; }, 60.0f)) << ActiveScene();
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    gm()->LoadGameToTitle();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    manager = GameGUIManager::Instance();
    EXPECT_EQ(manager->OpenedScreen(), GameGUIManager::Screen::Conditions);
    EXPECT_EQ(gm()->GameStatus(), Status::FreeFishing);
    EXPECT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    EXPECT_FALSE(manager->IsMainMenuShown());
    EXPECT_FALSE(eng::FindObjectOfType<DailyBonusGUI>()->m_ItemLog->activeSelf());
    // Its back button returns to the course select, and that one's to the main menu.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->m_ConditionSelectGUI.Get(), "BackButton")));
    EXPECT_TRUE(manager->mStageSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "BackButton")));
    EXPECT_TRUE(manager->IsMainMenuShown());
    EXPECT_EQ(gm()->GameStatus(), Status::MainMenu);
}

}  // namespace
}  // namespace tarn
