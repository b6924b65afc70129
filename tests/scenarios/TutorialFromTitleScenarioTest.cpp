// A first launch played as a player does it, from the boot scene with no save files: a touch on the
// title and the tutorial prompt's Yes start the lesson outing, and the whole lesson is played by taps on the
// screen alone (the windows, the cast button, the enlarged buttons, the reel in the free fight) until the
// main menu. The game's own angler, lure and fish give every signal the lesson waits for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/InGameGUIManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/FirstLaunchSteps.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/LessonTaps.h"
#include "tests/support/TapSupport.h"

namespace tarn {
namespace {

using TitleMain = InGameGUIManager::TutorialMainState;

class TutorialFromTitleScenario : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
        mHook = engine().AddHook(eng::Engine::Phase::EndOfFrame, [this] { Note(); });
    }
    void TearDown() override {
        if (mHook >= 0) engine().RemoveHook(mHook);
        mScript.reset();
        feed.reset();
        eng::Input::Reset();
        GameSceneFixture::TearDown();
    }

    bool Sent(const std::string& action) const {
        for (const auto& e : host.analytics->events)
            if (e.category == "First" && e.action == action) return true;
        return false;
    }
    static bool InLesson() {
        return ActiveScene() == "Game" && InGameGUIManager::IsCreateAlive() &&
               gm()->GameStatus() == GameManager::GameStatusNum::Tutorial;
    }
    // Notes each step the lesson enters.
    void Note() {
        if (InLesson()) reached.insert(InGameGUIManager::Instance()->getTutorialMainState());
    }
    void TapAt(float x, float y) {
        feed->Down(5, x, y);
        Step();
        feed->Up(5);
        Step();
    }
    // The place of a HUD object on the screen.
    static eng::Vector2 ScreenOf(eng::GameObject* go) { return test::ScreenPointOf(go); }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }

    std::unique_ptr<test::TouchFeed> feed;
    std::set<int> reached;
    std::unique_ptr<eng::InputScript> mScript;
    int mHook = -1;
};

TEST_F(TutorialFromTitleScenario, AFirstLaunchTouchOnTheTitleLeadsThroughTheWholeLessonByTaps) {
    // A new data folder: no save file yet.
    EXPECT_TRUE(std::filesystem::is_empty(data().Path()));
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 2.0f));
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Title);
    EXPECT_FALSE(gm()->PlayerData().FirstStart());
    EXPECT_EQ(MusicHeard(), std::vector<std::string>{"BGM/bgmMenu"});
    // A new player starts the lesson with no items.
    gm()->PlayerData().SetItemPossessionNum(2, 5);
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    eng::LogCapture log;
    TapAt(w * 0.5f, h * 0.5f);
    EXPECT_TRUE(Sent("FirstTitle"));
    // The first-launch setup, walked by taps, ends at the tutorial prompt; its Yes is answered and
    // saved before the scene changes.
    ASSERT_TRUE(test::PassFirstLaunchSetup(
        [this](eng::GameObject* go) {
            ASSERT_TRUE(go && go->activeInHierarchy());
            const eng::Vector2 p = ScreenOf(go);
            TapAt(p.x, p.y);
        },
        [this](const std::function<bool()>& p, float s) { return RunUntil(p, s); }));
    eng::GameObject* yes = eng::GameObject::Find("YesButton");
    ASSERT_TRUE(yes && yes->activeInHierarchy());
    const eng::Vector2 at = ScreenOf(yes);
    TapAt(at.x, at.y);
    EXPECT_TRUE(gm()->IsTutorialStartFlag);
    EXPECT_TRUE(gm()->StartPlaceTutorialFlag);
    EXPECT_TRUE(gm()->IsCheckNPCUpdataFlag);
    EXPECT_TRUE(Sent("FirstTitle"));
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tutorial);
    EXPECT_EQ(gm()->getCourseType(), CourseType::CircleLake);
    auto saved = Reread();
    EXPECT_TRUE(saved->playerData->FirstStart());
    EXPECT_EQ(saved->playerData->getItemPossessionNum(2), 0);
    // A second touch while the title fades out starts nothing more.
    TapAt(w * 0.5f, h * 0.5f);
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    // The lesson's placement is made for the lesson's course: every kind its point rolls has a school.
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "GenerationProbability name"));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "FishPlacement/Tutorial"));
    Step(30);
    EXPECT_EQ(MusicHeard(), std::vector<std::string>{"BGM/bgmFishing"}) << "the lesson's outing";

    test::PlayLessonByTaps([this](const eng::Vector2& p) { TapAt(p.x, p.y); }, [this](int n) { Step(n); });
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f))
        << "stopped in step "
        << (InGameGUIManager::IsCreateAlive() ? InGameGUIManager::Instance()->getTutorialMainState() : -1);
    for (int step = 0; step <= int(TitleMain::TutorialEnd); ++step)
        EXPECT_TRUE(reached.count(step)) << "step " << step << " was never entered";
    EXPECT_TRUE(Sent("TutorialComplete"));
    EXPECT_FALSE(Sent("TutorialCancel"));
    EXPECT_FALSE(gm()->IsTutorialStartFlag);
    EXPECT_TRUE(Reread()->playerData->FirstStart());
    // After the lesson the menu music starts at once, over whatever the lesson's outing played.
    Step(30);
    EXPECT_EQ(MusicHeard(), std::vector<std::string>{"BGM/bgmMenu"});
}

TEST_F(TutorialFromTitleScenario, AReturningPlayersTouchOnTheTitleGoesToTheMainMenu) {
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 2.0f));
    gm()->PlayerData().FirstStart(true);
    gm()->PlayerData().SetItemPossessionNum(2, 5);
    TapAt(float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f);
    EXPECT_TRUE(gm()->IsCheckNPCUpdataFlag);
    EXPECT_FALSE(gm()->IsTutorialStartFlag);
    EXPECT_FALSE(Sent("FirstTitle"));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    EXPECT_EQ(gm()->PlayerData().getItemPossessionNum(2), 5);
    EXPECT_TRUE(reached.empty());
}

TEST_F(TutorialFromTitleScenario, TheLessonScriptPlaysFromTheBootSceneToTheMainMenu) {
    // As `tarn --data-dir NEW --script tests/fixtures/scripts/tutorial_lesson.txt` plays it.
    std::string error;
    std::optional<eng::InputScript> script =
        eng::InputScript::Load(TARN_TEST_FIXTURES "/scripts/tutorial_lesson.txt", error);
    ASSERT_TRUE(script) << error;
    mScript = std::make_unique<eng::InputScript>(std::move(*script));
    mScript->Attach(engine());
    eng::SceneManager::LoadSceneImmediate("Boot");
    bool menuReached = false;
    RunUntil(
        [&] {
            if (ActiveScene() == "MainMenu") menuReached = true;
            return eng::Application::QuitRequested();
        },
        200.0f);
    EXPECT_TRUE(eng::Application::QuitRequested()) << "the script ends with quit";
    EXPECT_TRUE(menuReached) << "stopped in step "
                             << (InGameGUIManager::IsCreateAlive()
                                     ? InGameGUIManager::Instance()->getTutorialMainState()
                                     : -1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    for (int step = 0; step <= int(TitleMain::TutorialEnd); ++step)
        EXPECT_TRUE(reached.count(step)) << "step " << step << " was never entered";
    EXPECT_TRUE(Sent("TutorialComplete"));
    EXPECT_FALSE(Sent("TutorialCancel"));
    EXPECT_TRUE(Reread()->playerData->FirstStart());
}

}  // namespace
}  // namespace tarn
