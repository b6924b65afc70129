// The back key (Escape on the desktop) in each scene: the quit window in the title and the menus,
// the end window in the outing and the demo (the weigh-in in a tournament), each with its Yes/No
// confirmation. A second press while a window is open does nothing; Yes in a paused outing gives
// the time scale back before the scene changes; a platform without the key opens nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "game/hud/LogGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/BackKeyWindowGUI.h"
#include "game/online/NetworkErrorDialog.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/TapSupport.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;

class BackKeyWindowScenario : public test::CatchFixture {
  protected:
    void SetUp() override {
        CatchFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
    }
    void TearDown() override {
        feed.reset();
        eng::Application::set_platform(eng::Application::Platform::Desktop);
        eng::Input::Reset();
        CatchFixture::TearDown();
    }
    void Back() {
        feed->Key(eng::KeyCode::Escape);
        Step(3);
    }
    void Press(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_TRUE(go && go->activeInHierarchy()) << name;
        test::TapOn(*feed, engine(), go, 5);
    }
    static BackKeyWindowGUI* window() { return eng::FindObjectOfType<BackKeyWindowGUI>(); }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    static std::string ConfirmText() {
        AutoTextSetter* text = window()->mText.Get();
        return text ? text->GetComponent<eng::SpriteText>()->text() : std::string();
    }
    static std::string QuitSprite() { return window()->m_QuitButton->CurrentSpriteName().value_or(""); }

    std::unique_ptr<test::TouchFeed> feed;
};

TEST_F(BackKeyWindowScenario, TheMenuScenesAskBeforeTheGameQuits) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const char* scene : {"Title", "MainMenu"}) {
        SCOPED_TRACE(scene);
        if (std::string(scene) == "MainMenu") {
            gm()->LoadNextScene("MainMenu");
            ASSERT_TRUE(ArriveAt("MainMenu", 6.0f));
            if (backend()->ErrorLogCheckActive()) backend()->ErrorWindow()->closeDialog();
        }
        BackKeyWindowGUI* back = window();
        ASSERT_NE(back, nullptr);
        Back();
        EXPECT_TRUE(Shown(back->mGUI));
        EXPECT_FALSE(Shown(back->mGameNowGUI));
        EXPECT_TRUE(Shown(back->mFilter));
        EXPECT_TRUE(gm()->IsOpenBackKeyWindowFlag);
        // A second press changes nothing.
        Back();
        EXPECT_TRUE(Shown(back->mGUI));
        EXPECT_FALSE(Shown(back->mQuitWindowGUI));
        // Quit asks; No goes back to the first window; its return closes everything.
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyQuitAppButton"));
        EXPECT_TRUE(Shown(back->mQuitWindowGUI));
        EXPECT_FALSE(Shown(back->mGUI));
        EXPECT_EQ(ConfirmText(),
                  LanguageManager::Instance().IsJapanese() ? "ゲームを終了しますか？" : "Quit the game?");
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyNoButton"));
        EXPECT_TRUE(Shown(back->mGUI));
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyReturnButton"));
        EXPECT_FALSE(Shown(back->mGUI));
        EXPECT_FALSE(Shown(back->mFilter));
        EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
        // Yes quits, and nothing else.
        Back();
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyQuitAppButton"));
        const int before = host.quitter->requests;
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyYesButton"));
        EXPECT_EQ(host.quitter->requests, before + 1);
        EXPECT_EQ(ActiveScene(), scene);
        // After Yes the key is ignored until the scene changes.
        EXPECT_TRUE(back->mtouchBackKeyFlag);
    }
}

TEST_F(BackKeyWindowScenario, NoWindowWithoutTheKeyOrWhileAKeyboardTakesIt) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    eng::Application::set_platform(eng::Application::Platform::IPhone);
    Back();
    EXPECT_FALSE(Shown(window()->mGUI));
    EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
    eng::Application::set_platform(eng::Application::Platform::Android);
    // The back key of an open keyboard cancels the keyboard only.
    auto keyboard = eng::TouchScreenKeyboard::Open("Angler");
    feed->Key(eng::KeyCode::Escape);
    Step();
    keyboard->Poll();
    Step(2);
    EXPECT_TRUE(keyboard->wasCanceled());
    EXPECT_EQ(keyboard->text(), "Angler");
    EXPECT_FALSE(Shown(window()->mGUI));
    Back();
    EXPECT_TRUE(Shown(window()->mGUI));
}

TEST_F(BackKeyWindowScenario, YesInAPausedOutingGivesTheTimeBackAndEndsIt) {
    for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
        LanguageManager::Instance().SetLanguage(language);
        ASSERT_NO_FATAL_FAILURE(EnterMode(Status::FreeFishing));
        BackKeyWindowGUI* back = window();
        Back();
        EXPECT_TRUE(Shown(back->mGameNowGUI));
        EXPECT_FALSE(Shown(back->mGUI));
        EXPECT_EQ(QuitSprite(),
                  language == SystemLanguage::Japanese ? "button_fishing_end_jp" : "button_fishing_end_en");
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyReturnGameNowButton"));
        EXPECT_FALSE(Shown(back->mGameNowGUI));
        EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
        Back();
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyQuitButton"));
        EXPECT_EQ(ConfirmText(), language == SystemLanguage::Japanese
                                     ? "釣りを終了してメニューに戻りますか？"
                                     : "End fishing and return to the menu?");
        gm()->IsPause(true);
        ASSERT_EQ(eng::Time::timeScale(), 0.0f);
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyYesButton"));
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
        if (backend()->ErrorLogCheckActive()) backend()->ErrorWindow()->closeDialog();
    }
}

TEST_F(BackKeyWindowScenario, InATournamentTheEndIsTheWeighIn) {
    for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
        // Each language on a fresh launch: the first weigh-in is still under way behind the menu.
        if (language == SystemLanguage::English) RestartAt(30);
        LanguageManager::Instance().SetLanguage(language);
        ASSERT_NO_FATAL_FAILURE(EnterMode(Status::Tournament));
        Back();
        EXPECT_EQ(QuitSprite(), language == SystemLanguage::Japanese ? "addon_botton_weighin_jp"
                                                                     : "addon_botton_weighin_en");
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyQuitButton"));
        EXPECT_EQ(ConfirmText(), language == SystemLanguage::Japanese
                                     ? "釣りを終えて検量に進みますか？"
                                     : "Finish fishing and go to the weigh-in?");
        ASSERT_NO_FATAL_FAILURE(Press("BackKeyYesButton"));
        // The catch log's return runs the weigh-in: it asks the server clock before the entry goes.
        LogGUI* log = eng::FindObjectOfType<LogGUI>();
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(log->mIsGetTime || log->mCheckTournamentProfileId || log->mIsSendTournamentData ||
                    gm()->IsSceneChanging());
        EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
        // The weigh-in's own way on (the standings) is the catch log's; this outing is left behind.
        gm()->LoadNextScene("MainMenu");
        ASSERT_TRUE(ArriveAt("MainMenu", 12.0f));
    }
}

TEST_F(BackKeyWindowScenario, YesInTheDemoOfAPreviewReturnsToTheMenu) {
    Record(Status::Preview, 9, 0, Weather::Sunny, CourseType::CircleLake);
    gm()->LoadDemoScene();
    ASSERT_TRUE(ArriveAt("Demo", 4.0f));
    Back();
    BackKeyWindowGUI* back = window();
    EXPECT_TRUE(Shown(back->mGameNowGUI));
    ASSERT_NO_FATAL_FAILURE(Press("BackKeyQuitButton"));
    ASSERT_NO_FATAL_FAILURE(Press("BackKeyYesButton"));
    EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    EXPECT_FALSE(gm()->IsOpenBackKeyWindowFlag);
}

}  // namespace
}  // namespace tarn
