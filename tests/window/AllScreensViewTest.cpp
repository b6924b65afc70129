// The screens no other view test pictures, reached as a player reaches them and drawn for real at
// 1280 x 720 in Japanese and in English: the title, the first launch (its texts, faces, clothes, the
// name window, the tutorial prompt), the main menu's once-a-day windows and its back-key windows,
// free fishing's course select, conditions and setup screen, the demo, the outing's HUD, its pause
// menu, its back-key window and the lure equip window, and every tab and dialog of the shop.
// Each picture goes through the screen check (tests/window/ScreenCheck.h); scripts/pictures writes
// them, with those of the other view tests, into one folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/InGameGUIManager.h"
#include "game/language/LanguageManager.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/NameEditGUI.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "game/outing/DemoMenu.h"
#include "game/scenes/GameScenes.h"
#include "game/screen/Fade.h"
#include "game/shop/CoinPresentGUI.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/DressPurchaseDialogGUI.h"
#include "game/shop/DressPurchaseGUI.h"
#include "game/shop/EquipWindow.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/LureStrengtheningGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "game/shop/ShopGUIManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/TapShown.h"
#include "tests/support/WaysOn.h"
#include "tests/window/WindowFixture.h"

namespace {

// Walks the game in a real 1280 x 720 window, once per language code given as the test parameter.
// SetUp installs the device language, the scenes, a touch feed and a memory backend; the tests
// then move by Tap, Press and Back, wait with RunUntil or ArriveAt, and picture each stop with
// Take. The game's state carries over from one step to the next, so a window opened for a picture
// has to be closed again before the walk can go on.
class AllScreensView : public tarn::test::WindowFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    AllScreensView() : WindowFixture(1280, 720) {}
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it is checked here
        // before the engine is used.
        if (IsSkipped()) return;
        eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(GetParam()));
        tarn::LanguageManager::Reset();
        tarn::RegisterGameScenes();
        feed = std::make_unique<tarn::test::TouchFeed>(*eng::Engine::Current());
        // The backend holds only the settings record, with its coin present set, and those schema
        // records whose class name begins with "TournamentData"; rfind from position 0 is a prefix
        // test.
        std::vector<eng::net::Record> seed;
        eng::net::Record settings = tarn::test::SettingsRecord();
        settings.Set("coinPresent", int32_t(2017005));  // an apology of 500 coins
        seed.push_back(settings);
        for (const eng::net::Record& r : tarn::BackendSchema::SeedRecords())
            if (r.ClassName().rfind("TournamentData", 0) == 0) seed.push_back(r);
        store = tarn::test::InstallMemoryBackend(seed);
        store->SetServerTime({tarn::test::ServerTimeOfDay(5)});
    }
    void TearDown() override {
        // The feed was built on the running engine, so it goes before the base fixture's teardown.
        // This also runs after a skipped SetUp, when the feed is still null and the reset does
        // nothing.
        feed.reset();
        eng::Input::Reset();
        WindowFixture::TearDown();
    }

    // The picture of a screen: <screen>_<jp|en>.png.
    void Take(const std::string& screen) {
        Step(2);
        // With "ja", Take("title") writes title_jp.png. Any other code gets the "en" ending, so a
        // further language needs its own ending here and its own name at the instantiation below.
        tarn::test::Picture(screen + "_" + (std::string(GetParam()) == "ja" ? "jp" : "en") + ".png");
    }
    // Time is counted as 30 frames to the second: 4.0f allows 120 frames. The condition is tested
    // before each frame and once more after the last, so a change made by the final frame still
    // counts.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds * 30); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    static tarn::GameManager* gm() { return tarn::GameManager::Instance(); }
    // The scene is on and its fade-in over: a player could tap now.
    bool ArriveAt(const std::string& scene, float seconds) {
        const bool there = RunUntil(
            [&] {
                // The fade is looked up anew each frame, and a missing one counts as not arrived.
                // The scene name is compared first, so the manager is not asked about scene
                // changes until the name matches.
                tarn::Fade* fade = tarn::Fade::Instance();
                return ActiveScene() == scene && !gm()->IsSceneChanging() && fade &&
                       !fade->filter->activeSelf();
            },
            seconds);
        // These frames run after a timeout too, but the answer is the one taken before them.
        Step(2);
        return there;
    }
    // Taps a given object, with the fixture's Step handed over so that the helper can run frames
    // itself. Unlike Press, it does not ask that the object be a button whose message resolves to
    // a method.
    void Tap(eng::GameObject* go) {
        tarn::test::TapShown(*feed, go, [this](int frames) { Step(frames); });
    }
    // A tap on the shown way on of that name (a button whose press leads somewhere).
    void Press(const char* name) {
        // The list is gathered anew for each press, as buttons and their screen points change with
        // the panels. FindWay returns a pointer into it, so the list has to stay alive until the
        // tap is done.
        const auto ways = tarn::test::WaysOn();
        const tarn::test::WayOn* way = tarn::test::FindWay(ways, name);
        // A failed assertion leaves only this helper: the test is marked failed but its body
        // carries on with the next line.
        ASSERT_NE(way, nullptr) << "no " << name << " among " << tarn::test::Names(ways);
        feed->Down(5, way->at.x, way->at.y);
        // Down and up fall in separate frames, so the press is seen before its release.
        Step();
        feed->Up(5);
        Step(2);
    }
    void TapScreen() {
        // The middle of the 1280 x 720 window; it has to follow the size given in the constructor.
        feed->Down(5, 640, 360);
        Step();
        feed->Up(5);
        Step();
    }
    void Back() {
        feed->Key(eng::KeyCode::Escape);
        Step(3);
    }
    static eng::GameObject* Under(eng::GameObject* parent, const char* path) {
        // The path may name nested children, as in "Window/OKButton". A null parent or a missing
        // child gives null, so lookups can be chained and the caller decides whether to assert.
        eng::Transform* t = parent ? parent->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static eng::GameObject* Menu(const char* name) {
        // The manager is used unchecked, so this works only once the main menu scene is up.
        return Under(tarn::GameGUIManager::Instance()->mMainMenuGUI->gameObject(), name);
    }
    static void AnswerNetworkWindow() {
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        // Closed by a direct call and only if it is showing, so it can be called on arrival
        // whether or not the window came up.
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
    }

    std::unique_ptr<tarn::test::TouchFeed> feed;
    std::shared_ptr<eng::net::MemoryBackend> store;
};

// One unbroken walk in which each screen is reached from the one before, so a step that is moved
// or left out changes what the later taps meet.
TEST_P(AllScreensView, FromTheTitleThroughTheFirstLaunchAndTheMainMenuToTheOuting) {
    if (IsSkipped()) return;
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 4.0f));
    tarn::test::SettleBackend();
    Step(10);
    Take("title");
    Back();
    Take("back_key_title");
    Press("BackKeyQuitAppButton");
    Take("back_key_quit_title");
    // Declining leads back to the first back-key window, so a second press is needed to return to
    // the title itself.
    Press("BackKeyNoButton");
    Press("BackKeyReturnButton");

    // The first launch, as the setup walks it.
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return tarn::FirstStartShopGUIManager::Find() != nullptr; }, 3.0f));
    tarn::FirstStartShopGUIManager* setup = tarn::FirstStartShopGUIManager::Find();
    // Both have to hold, the text showing and the camera's move ended, or the picture could catch
    // the camera on its way.
    ASSERT_TRUE(RunUntil(
        [setup] {
            return setup->m_FastText->activeInHierarchy() &&
                   setup->m_CameraMovePhase == tarn::FirstStartShopGUIManager::CameraMovePhase::End;
        },
        4.0f));
    Take("first_launch_text");
    Tap(setup->m_FastText->transform()->Find("Filter")->gameObject());
    Step(20);
    Take("first_launch_faces");
    Tap(eng::GameObject::Find("ClothesCategory"));
    Step(20);
    Take("first_launch_clothes");
    Tap(eng::GameObject::Find("SetupOKButton"));
    tarn::NameEditGUI* walk = eng::FindObjectOfType<tarn::NameEditGUI>();
    ASSERT_NE(walk, nullptr);
    Take("first_launch_walk");
    // Two taps on the filter lead to the name window; a third, after the name is accepted, leads
    // to the tutorial prompt.
    Tap(walk->mFilter.Get());
    Tap(walk->mFilter.Get());
    Take("name_entry");
    Tap(eng::GameObject::Find("NameOKButton"));
    Tap(walk->mFilter.Get());
    ASSERT_NE(eng::GameObject::Find("TitleTutorialGUI"), nullptr);
    Take("tutorial_prompt");
    // Declining the lesson is what sends the walk to the main menu rather than into the tutorial.
    Tap(eng::GameObject::Find("SkipButton"));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    tarn::test::SettleBackend();
    Step(10);
    AnswerNetworkWindow();
    // The once-a-day windows open on the first visit of the day, or once the player comes back
    // from a menu screen when the lesson came first.
    tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
    auto* bonus = eng::FindObjectOfType<tarn::DailyBonusGUI>();
    ASSERT_NE(bonus, nullptr);
    if (!bonus->m_ItemLog->activeSelf()) {
        Tap(Menu("OptionButton"));
        eng::GameObject* optionsBack = Under(manager->mOptionGUI.Get(), "BackButton");
        // The null test is inside the condition, so a missing button ends as a failed wait and not
        // as a crash.
        ASSERT_TRUE(RunUntil([&] { return optionsBack && optionsBack->activeInHierarchy(); }, 3.0f));
        Tap(optionsBack);
        Step();
    }
    // From here the windows come in a fixed order, each opened after the OK of the last: item log,
    // login calendar, release present, coin present.
    ASSERT_TRUE(bonus->m_ItemLog->activeSelf());
    Take("daily_bonus");
    Tap(Under(bonus->m_ItemLog.Get(), "OKButton"));
    ASSERT_TRUE(bonus->m_LogInBonus->activeSelf());
    Take("login_bonus_calendar");
    Tap(Under(bonus->m_LogInBonus.Get(), "OKButton"));
    Step();
    eng::GameObject* release = manager->mReleaseMemorialGUI->mParent.Get();
    ASSERT_TRUE(release->activeSelf());
    Take("release_present");
    Tap(Under(release, "OKButton"));
    Step();
    // This window depends on the coinPresent value put into the settings record in SetUp.
    tarn::CoinPresentGUI* coins = manager->mCoinPresentGUI.Get();
    ASSERT_TRUE(coins->gameObject()->activeSelf());
    Take("coin_present");
    Tap(Under(coins->gameObject(), "Window/OKButton"));
    Step(10);
    Take("main_menu_home");
    Back();
    Take("back_key_main_menu");
    Press("BackKeyQuitAppButton");
    Take("back_key_quit_main_menu");
    Press("BackKeyNoButton");
    Press("BackKeyReturnButton");

    // Free fishing: the course select, a course's conditions, the setup screen and the demo.
    Tap(Menu("FreeFishingButton"));
    ASSERT_TRUE(RunUntil([&] { return manager->mStageSelectGUI->activeSelf(); }, 3.0f));
    Step(10);
    Take("free_fishing_courses");
    Tap(Under(manager->mStageSelectGUI.Get(), "CourseIcon5"));
    Step(10);
    Take("free_fishing_conditions");
    Tap(Under(manager->m_ConditionSelectGUI.Get(), "GoButton"));
    Step(10);
    Take("setup_screen");
    Tap(Under(eng::GameObject::Find("SettingGUI"), "GoButton"));
    // On a timeout the message names the scene the walk was stuck in.
    ASSERT_TRUE(ArriveAt("Demo", 20.0f)) << ActiveScene();
    Step(30);
    Take("demo");
    tarn::DemoMenu* demo = eng::FindObjectOfType<tarn::DemoMenu>();
    ASSERT_NE(demo, nullptr);
    // Skipped by a direct call, not a tap; the outing's scene follows.
    demo->TouchSkipDemo();
    ASSERT_TRUE(ArriveAt("Game", 20.0f)) << ActiveScene();
    Step(30);
    Take("outing");

    // The outing's windows: pause, the back key's window, the lure equip window, the retry offer.
    Press("PauseMenuButton");
    Take("pause");
    Press("ResumeButton");
    Back();
    Take("back_key_outing");
    Press("BackKeyReturnGameNowButton");
    Press("StandUpButton");
    auto* equip = tarn::InGameGUIManager::Instance()->m_EquipWindow->GetComponent<tarn::EquipWindow>();
    // The window passes through other states on its way, so each picture waits for the end state:
    // Open for the equip window, Close for the aim behind it.
    ASSERT_TRUE(RunUntil([&] { return equip->CurrentState() == tarn::EquipWindow::State::Open; }, 2.0f));
    Take("lure_equip");
    Tap(eng::GameObject::Find("Tab"));
    ASSERT_TRUE(RunUntil([&] { return equip->CurrentState() == tarn::EquipWindow::State::Close; }, 2.0f));
    Take("aim");
}

TEST_P(AllScreensView, EveryTabAndDialogOfTheShop) {
    if (IsSkipped()) return;
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 4.0f));
    // The first launch and the main menu are bypassed: the player's data and the status are set on
    // the manager that the title left running, before the shop is loaded.
    gm()->PlayerData().FirstStart(true);
    gm()->PlayerData().Money(3000);
    gm()->GameStatus(tarn::GameManager::GameStatusNum::Shop);
    gm()->LoadNextScene("Shop");
    ASSERT_TRUE(ArriveAt("Shop", 8.0f));
    AnswerNetworkWindow();
    tarn::ShopGUIManager* shop = tarn::ShopGUIManager::Instance();
    eng::GameObject* icons = Under(eng::GameObject::Find("ShopRoot"), "ShopMenuGUI");
    ASSERT_NE(icons, nullptr);
    // In the order of the shop's categories, one name for each: the loop indexes this array up to
    // CategoryNum, so a new category needs a name here.
    const char* names[] = {"shop_items", "shop_boats", "shop_lures", "shop_faces", "shop_clothes"};
    for (int i = 0; i < tarn::ShopGUIManager::CategoryNum; ++i) {
        // The first child is not a tab, so category i is child 1 + i: category 0 is child 1 and
        // gives the shop_items picture.
        Tap(icons->transform()->GetChild(1 + i)->gameObject());
        Step(30);
        Take(names[i]);
    }
    // The lures: buying the second, strengthening the first.
    Tap(icons->transform()->GetChild(1 + tarn::ShopGUIManager::LureIndex)->gameObject());
    Step(30);
    auto* lures =
        shop->m_ShopCategory[tarn::ShopGUIManager::LureIndex]->GetComponent<tarn::LureStrengtheningGUI>();
    Tap(lures->m_StrengthButton[0].Get());
    Take("shop_lure_strengthen");
    Tap(Under(lures->m_Dialog->gameObject(), "Window/StrengthButton"));
    Take("shop_lure_strengthened");
    // The result is a dialog of its own inside the strengthening dialog; it is closed before the
    // next tab is tapped.
    Tap(Under(lures->m_Dialog->m_LureStrengtheningEndDialogGUI.Get(), "Window/OKButton"));
    // A face tried on and bought, and one coin short.
    Tap(icons->transform()->GetChild(1 + tarn::ShopGUIManager::FaceIndex)->gameObject());
    Step(30);
    auto* faces =
        shop->m_ShopCategory[tarn::ShopGUIManager::FaceIndex]->GetComponent<tarn::DressPurchaseGUI>();
    // The first face not owned yet offers its try-on.
    size_t row = 0;
    // Stops at the first row with a visible try-on button, or at the last row if none has one:
    // with four such rows, row ends at 3. The list must hold at least one row, as it is indexed
    // right after.
    while (row + 1 < faces->m_RowParts.size() &&
           !(faces->m_RowParts[row].tryButton && faces->m_RowParts[row].tryButton->activeInHierarchy()))
        ++row;
    tarn::DressPurchaseGUI::RowParts& face = faces->m_RowParts[row];
    Tap(face.tryButton.Get());
    Take("shop_face_try_on");
    Tap(face.purchaseButton.Get());
    eng::GameObject* dialog = eng::GameObject::Find("PurchaseDialogGUI");
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    Take("shop_buy_dialog");
    // The money is taken away only once the purchase dialog is open, so it is the buy button that
    // meets the shortage.
    gm()->PlayerData().Money(0);
    Tap(Under(dialog, "Window/BuyButton"));
    ASSERT_TRUE(shop->m_CoinShortageGUI->activeSelf());
    Take("shop_coin_shortage");
    Tap(Under(shop->m_CoinShortageGUI.Get(), "Window/OKButton"));
    // A boat's dialog with its bars.
    Tap(icons->transform()->GetChild(1 + tarn::ShopGUIManager::BoatIndex)->gameObject());
    Step(30);
    auto* boats =
        shop->m_ShopCategory[tarn::ShopGUIManager::BoatIndex]->GetComponent<tarn::DressPurchaseGUI>();
    // Boat 1 is marked as not owned before its dialog is opened directly, without a tap on its
    // row.
    gm()->PlayerData().setBoatPurchasedFlag(1, false);
    boats->m_Dialog->OpenDialog(1);
    Step(3);
    Take("shop_boat_dialog");
    Tap(Under(boats->m_Dialog->gameObject(), "Window/CancelButton"));
    // An item pack's dialog.
    Tap(icons->transform()->GetChild(1 + tarn::ShopGUIManager::ItemIndex)->gameObject());
    Step(30);
    eng::GameObject* firstRow = Under(shop->m_ShopCategory[tarn::ShopGUIManager::ItemIndex].Get(), "Content")
                                    ->transform()
                                    ->GetChild(0)
                                    ->gameObject();
    Tap(Under(firstRow, "BuyButton"));
    Take("shop_item_dialog");
    // The item dialog is still open here, so the back key is pressed over it.
    Back();
    Take("back_key_shop");
}

// Each test runs once per code. The names given below replace the plain index, as in
// Languages/AllScreensView.EveryTabAndDialogOfTheShop/Japanese, and have to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, AllScreensView, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(std::string(info.param) == "ja" ? "Japanese" : "English");
                         });

}  // namespace
