// The ways to an outing played as a player plays them, on the embedded store: the main menu's free
// fishing, a course, conditions stepped by their arrows and an outing that runs with them; the
// missions, a course, the card ring turned by a scripted finger through the real input path, a tap
// on a side card, the mission started and the ring laid out around it on the way back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/TouchManager.h"
#include "game/outing/StageFlow.h"
#include "tests/support/MainMenuFixture.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;

class CourseSelectScenario : public test::MainMenuFixture {
  protected:
    void TearDown() override {
        if (mHook >= 0) engine().RemoveHook(mHook);
        MainMenuFixture::TearDown();
    }
    eng::GameObject* Menu(const char* name) { return Under(manager->mMainMenuGUI->gameObject(), name); }
    // Plays an input script from now on, through the engine's input phase as `--script` does.
    void Play(const std::string& text) {
        std::string error;
        mScript = eng::InputScript::Parse(text, error);
        ASSERT_TRUE(mScript) << error;
        const double start = double(eng::Time::realtimeSinceStartup());
        mHook = engine().AddHook(eng::Engine::Phase::Input, [this, start] {
            mScript->Apply(double(eng::Time::realtimeSinceStartup()) - start);
        });
    }
    bool ScriptDone() const { return mScript && mScript->Finished(); }

    std::optional<eng::InputScript> mScript;
    int mHook = -1;
};

TEST_F(CourseSelectScenario, FreeFishingOnTheConditionsTheArrowsChose) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("FreeFishingButton")));
    ASSERT_TRUE(RunUntil([&] { return manager->mStageSelectGUI->activeSelf(); }, 3.0f));
    // Red River sits in the last slot; the screen opens in autumn there.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(manager->mStageSelectGUI.Get(), "CourseIcon5")));
    EXPECT_EQ(gm()->getCourseType(), CourseType::RedRiver);
    eng::GameObject* screen = manager->m_ConditionSelectGUI.Get();
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_FALSE(manager->mStageSelectGUI->activeSelf());
    auto* gui = screen->GetComponent<ConditionSelectGUI>();
    EXPECT_EQ(gui->Conditions().mSeasonIndex, int(GameManager::Season::Autumn));
    // Winter (one left), rain (two right), 15:00 to 18:00 (one left), cold water (one left).
    for (const char* arrow :
         {"SeasonLeftPress", "WeatherRightPress", "WeatherRightPress", "TimeLeftPress", "WaterTempLeftPress"})
        ASSERT_NO_FATAL_FAILURE(Tap(Under(screen, arrow)));
    const GameManager::FreeFishingInfo chosen = gm()->GetFreeFishingInfo();
    EXPECT_EQ(chosen.season, GameManager::Season::Winter);
    EXPECT_EQ(chosen.weather, GameManager::Weather::Rainy);
    EXPECT_EQ(chosen.waterTemperature, GameManager::WaterTemperatureType::Cold);
    EXPECT_EQ(chosen.startTimeHour, 15);
    EXPECT_EQ(chosen.endTimeHour, 18);
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen, "GoButton")));
    // The setup screen stands before every outing.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Game"; }, 60.0f)) << ActiveScene();
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    // The outing runs on them: the river, a winter afternoon in the rain.
    EXPECT_EQ(gm()->GameStatus(), Status::FreeFishing);
    EXPECT_EQ(gm()->getCourseType(), CourseType::RedRiver);
    EXPECT_EQ(gm()->getSeason(), GameManager::Season::Winter);
    EXPECT_EQ(gm()->getWeather(), GameManager::Weather::Rainy);
    EXPECT_EQ(gm()->getWaterTemperatureType(), GameManager::WaterTemperatureType::Cold);
    EXPECT_EQ(StageFlow::Instance()->getTimeIndex(), 15 - StageFlow::FirstHour);
    EXPECT_EQ(StageFlow::StartTimeOfMode().hour, 15);
    EXPECT_EQ(StageFlow::EndTimeOfMode().hour, 18);
    // The sky is the river's grey one of a day without sun.
    eng::MeshRenderer* sky = StageFlow::Instance()->m_SkyTexture.Get();
    ASSERT_TRUE(sky && sky->material());
    EXPECT_EQ(sky->material()->mainTexture(), "Texture/Sky/rr_sky_01");

    // Back in the menu the conditions open afresh on the same course.
    gm()->LoadGameToTitle();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    manager = GameGUIManager::Instance();
    ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    EXPECT_EQ(manager->m_ConditionSelectGUI->GetComponent<ConditionSelectGUI>()->Conditions().mSeasonIndex,
              int(GameManager::Season::Autumn));
}

TEST_F(CourseSelectScenario, TheRingTurnsUnderAScriptedFingerAndTheFrontCardGoesFishing) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(Menu("MissionButton")));
    eng::GameObject* courses = manager->m_MissionStageSelectGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return courses->activeSelf(); }, 3.0f));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(courses, "CourseIcon1")));
    MissionGUI* screen = manager->m_MissionGUI.Get();
    RotationGUI* ring = screen->m_RotationGUI[size_t(CourseType::CircleLake)].Get();
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    ASSERT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_EQ(screen->CurrentRotationGUI(), ring->gameObject());
    EXPECT_FALSE(courses->activeSelf());
    EXPECT_EQ(ring->FrontCard(), 0);

    // At 1280 x 720 a step under the finger takes 375 x 4/3 = 500 screen px. A slow drag of 550 px to
    // the right: one step while held, and the 50 px after it finish a second step on release. Then a
    // quick drag of 250 px to the left in 0.1 s (2500 px/s, past 1400 x 4/3): its own step and two more.
    std::string script = "0.00 down 0 300 446\n";
    for (int i = 1; i <= 10; ++i) script += eng::Format("{0} move 0 {1} 446\n", 0.1 * i, 300 + 55 * i);
    script += "1.10 move 0 900 446\n1.50 up 0\n";
    // Each command half a frame off the 1/30 s frames, so each lands in a frame of its own.
    script += "2.51 down 0 900 446\n2.55 move 0 780 446\n2.58 move 0 650 446\n2.62 up 0\n";
    Play(script);
    ASSERT_TRUE(RunUntil([&] { return ring->FrontCard() == 19; }, 2.0f));
    EXPECT_TRUE(TouchManager::Instance()->IsPressed()) << "a step while the finger is down";
    ASSERT_TRUE(RunUntil([&] { return ScriptDone(); }, 4.0f));
    Step(40);
    EXPECT_EQ(ring->FrontCard(), 1) << "two left, then three right";
    EXPECT_EQ(gm()->MissionNum(), 1);
    // Mission 1 is not open yet: its Go button is covered and starts nothing.
    EXPECT_TRUE(screen->IsGoLocked());
    EXPECT_TRUE(screen->m_LockGoFishingGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen->gameObject(), "GoButton")));
    Step(20);
    EXPECT_FALSE(gm()->IsSceneChanging());

    // The card beside the front on the left is mission 1's neighbour, card 0: a tap brings it forward.
    ASSERT_NO_FATAL_FAILURE(Tap(ring->m_RotationInfo[0].RotationGUI.Get()));
    Step(10);
    EXPECT_EQ(ring->FrontCard(), 0);
    EXPECT_EQ(gm()->MissionNum(), 0);
    EXPECT_FALSE(screen->IsGoLocked());
    host.analytics->events.clear();
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen->gameObject(), "GoButton")));
    ASSERT_NO_FATAL_FAILURE(Tap(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Game"; }, 60.0f)) << ActiveScene();
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    EXPECT_EQ(gm()->GameStatus(), Status::Mission);
    EXPECT_EQ(gm()->getPreCourseType(), CourseType::CircleLake);
    bool reported = false;
    for (const auto& e : host.analytics->events)
        reported = reported || (e.category == "MISSION" && e.action == "CL Lv1");
    EXPECT_TRUE(reported);

    // Back from the mission: its screen and the course's ring, the mission just played in front.
    gm()->MissionNum(0);
    gm()->LoadGameToTitle();
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    manager = GameGUIManager::Instance();
    EXPECT_EQ(manager->OpenedScreen(), GameGUIManager::Screen::MissionScreen);
    screen = manager->m_MissionGUI.Get();
    ring = screen->m_RotationGUI[size_t(CourseType::CircleLake)].Get();
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    ASSERT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_EQ(ring->FrontCard(), 0);
    EXPECT_EQ(ring->m_RotationInfo[19].CurrentIndex, 1);
    // Its back button returns to the course select.
    ASSERT_NO_FATAL_FAILURE(Tap(Under(screen->gameObject(), "BackButton")));
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_TRUE(manager->m_MissionStageSelectGUI->activeSelf());
}

}  // namespace
}  // namespace tarn
