// The course preview's buttons: the preview's fixed conditions on the chosen course, the analytics
// event, the course selection remembered for the return, and the main menu reopening it.
#include <gtest/gtest.h>

#include "game/menus/GameGUIManager.h"
#include "game/menus/PreviewMenuManager.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;
using Select = PreviewMenuManager::SelectModePreview;

class PreviewMenuTest : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        menu = eng::GameObject::Create("PreviewMenu")->AddComponent<PreviewMenuManager>();
        // Nine known poses on Red River: pose r at (r, 0, 10 r) turned 10 r degrees.
        auto& row = menu->m_FreeFishingTransInfoTbl.m_FreeFishingTransInfo[size_t(CourseType::RedRiver)];
        row.initPosition.clear();
        row.initRotation.clear();
        for (int r = 0; r < 9; ++r) {
            row.initPosition.push_back({float(r), 0.0f, 10.0f * float(r)});
            row.initRotation.push_back({0.0f, 10.0f * float(r), 0.0f});
        }
    }
    PreviewMenuManager* menu = nullptr;
};

TEST_F(PreviewMenuTest, ARedRiverPreviewFixesItsConditionsAndGoesThroughTheDemo) {
    gm()->GameStatus(Status::FreeFishing);
    menu->Push_RedRiver();
    EXPECT_EQ(gm()->GameStatus(), Status::Preview);
    EXPECT_EQ(gm()->getCourseType(), CourseType::RedRiver);
    EXPECT_EQ(gm()->PreviewIsSelectMode, int(Select::Freefishing));
    const GameManager::FreeFishingInfo info = gm()->GetFreeFishingInfo();
    EXPECT_EQ(info.startTimeHour, 0);
    EXPECT_EQ(info.startTimeMinute, 0);
    EXPECT_EQ(info.endTimeHour, 99);
    EXPECT_EQ(info.endTimeMinute, 0);
    EXPECT_EQ(info.season, GameManager::Season::Autumn);
    EXPECT_EQ(info.weather, GameManager::Weather::Sunny);
    EXPECT_EQ(info.waterTemperature, GameManager::WaterTemperatureType::Common);
    // Whichever pose was drawn, position and angles are the same pose r of the nine.
    const int r = int(info.initPosition.x);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 8);
    EXPECT_FLOAT_EQ(info.initPosition.z, 10.0f * float(r));
    EXPECT_FLOAT_EQ(info.initRotation.y, 10.0f * float(r));
    ASSERT_EQ(host.analytics->events.size(), 1u);
    EXPECT_EQ(host.analytics->events[0], (eng::AnalyticsEvent{"PREVIEW", "Red River", "Label", 0}));
    EXPECT_TRUE(ArriveAt("Demo", 4.0f));
}

TEST_F(PreviewMenuTest, EachButtonNamesItsCourse) {
    // Pressed as the course buttons call them, by name. (Called through pointers to members, the
    // sanitized build's type check of the fixture read a stack slot that g++ 12 never writes on the
    // non-virtual branch of such a call, and reported the fixture as of another type.)
    struct Case {
        const char* button;
        CourseType course;
        const char* action;
    };
    const Case kCases[] = {{"Push_ThunderRake", CourseType::ThunderLake, "Thunder Lake"},
                           {"Push_CircleRake", CourseType::CircleLake, "Circle Lake"},
                           {"Push_NorthWetland", CourseType::NorthWetland, "North Wetland"},
                           {"Push_LakeAcer", CourseType::LakeAcer, "Lake Acer"},
                           {"Push_SouthWetland", CourseType::SouthWetland, "South Wetland"},
                           {"Push_RedRiver", CourseType::RedRiver, "Red River"}};
    for (const Case& c : kCases) {
        host.analytics->events.clear();
        menu->gameObject()->SendMessage(c.button);
        EXPECT_EQ(gm()->getCourseType(), c.course) << c.button;
        ASSERT_EQ(host.analytics->events.size(), 1u) << c.button;
        EXPECT_EQ(host.analytics->events[0].action, c.action);
        // The first press started the change of scene; the later ones only set their values.
    }
}

TEST_F(PreviewMenuTest, TheSelectionRememberedDependsOnTheModeItCameFrom) {
    struct Case {
        Status from;
        int before;
        int after;
    };
    const Case kCases[] = {{Status::Mission, int(Select::Freefishing), int(Select::Mission)},
                           {Status::FreeFishing, int(Select::Mission), int(Select::Freefishing)},
                           {Status::MainMenu, int(Select::Freefishing), int(Select::Freefishing)},
                           {Status::Preview, int(Select::Mission), int(Select::Mission)},
                           {Status::Tournament, int(Select::Mission), int(Select::Mission)}};
    for (const Case& c : kCases) {
        gm()->GameStatus(c.from);
        gm()->PreviewIsSelectMode = c.before;
        menu->Push_LakeAcer();
        EXPECT_EQ(gm()->PreviewIsSelectMode, c.after) << int(c.from);
    }
}

TEST_F(PreviewMenuTest, TheMainMenuOpensTheScreenOfTheModeThePlayerComesBackFrom) {
    using Screen = GameGUIManager::Screen;
    struct Case {
        Status status;
        int select;
        bool takeover;
        Screen screen;
        Status after;
    };
    const Case kCases[] = {
        {Status::Mission, 0, false, Screen::MissionScreen, Status::Mission},
        {Status::FreeFishing, 0, false, Screen::Conditions, Status::FreeFishing},
        {Status::Tournament, 0, false, Screen::TournamentLobby, Status::Tournament},
        {Status::Preview, int(Select::Mission), false, Screen::MissionCourseSelect, Status::Mission},
        {Status::Preview, int(Select::Freefishing), false, Screen::FreeCourseSelect, Status::FreeFishing},
        {Status::Preview, 7, false, Screen::Nothing, Status::Preview},
        // A pending takeover opens its screen from every other mode, and only from those.
        {Status::MainMenu, 0, true, Screen::Takeover, Status::Option},
        {Status::Tutorial, 0, true, Screen::Takeover, Status::Option},
        {Status::FreeFishing, 0, true, Screen::Conditions, Status::FreeFishing},
        {Status::MainMenu, 0, false, Screen::MainMenu, Status::MainMenu},
        // Back from the lesson the mode stays, so the once-a-day windows wait for a menu action.
        {Status::Tutorial, 0, false, Screen::MainMenu, Status::Tutorial},
        {Status::Option, int(Select::Mission), false, Screen::MainMenu, Status::Option},
    };
    for (const Case& c : kCases) {
        const GameGUIManager::Opening open = GameGUIManager::ScreenForStatus(c.status, c.select, c.takeover);
        EXPECT_EQ(open.screen, c.screen) << int(c.status) << " " << c.select << " " << c.takeover;
        EXPECT_EQ(open.after, c.after) << int(c.status) << " " << c.select << " " << c.takeover;
    }
}

}  // namespace
}  // namespace tarn
