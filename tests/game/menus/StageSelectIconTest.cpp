// A course icon's press by mode: the course of the coming outing is set from the icon (Thunder Lake
// in the second slot is still course 0), then the mission screen with the course's ring, or the
// free-fishing conditions, or nothing more; and the mission screen's lock and way back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/StageSelctGUI.h"
#include "game/menus/StageSelectIcon.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;

// The scene of one press: the course selection is shown, while the mission screen, its ring and
// the free-fishing conditions start hidden, so whichever of them is active after a press was
// opened by it.
class StageSelectIconTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        select = eng::GameObject::Create("StageSelect");
        conditions = eng::GameObject::Create("Conditions");
        conditions->SetActive(false);
        eng::GameObject* screenGo = eng::GameObject::Create("MissionGUI");
        screenGo->SetActive(false);
        screen = screenGo->AddComponent<MissionGUI>();
        screen->m_MissionStageSelectGUI = select;
        ringGo = eng::GameObject::Create("Ring");
        ringGo->SetActive(false);
        // Only Thunder Lake's entry holds a ring, so the mission screen can show this one only if
        // it looks it up by the course the press has just set.
        screen->m_RotationGUI[size_t(CourseType::ThunderLake)] = ringGo->AddComponent<RotationGUI>();
        icon = eng::GameObject::Create("Icon", select->transform())->AddComponent<StageSelectIcon>();
        // The icon stores the course number, not the slot: slot 1 holds Thunder Lake, which is
        // course 0.
        icon->mStageSelectIndex = int(StageSelctGUI::SlotCourse(1));
        icon->m_CurrentStageSelectGUI = select;
        icon->m_ConditionSelectGUI = conditions;
        icon->m_MissionGUI = screen;
        icon->m_RotationMissionGUI = ringGo;
        // The starting course differs from the icon's, so a press that sets the course shows, and
        // so does one that leaves it alone.
        GameManager::Instance()->setCourseType(CourseType::RedRiver);
    }
    eng::GameObject *select = nullptr, *conditions = nullptr, *ringGo = nullptr;
    MissionGUI* screen = nullptr;
    StageSelectIcon* icon = nullptr;
};

TEST_F(StageSelectIconTest, TheSlotsHoldCircleLakeFirstThenThunderLake) {
    const CourseType kSlots[6] = {CourseType::CircleLake, CourseType::ThunderLake,  CourseType::NorthWetland,
                                  CourseType::LakeAcer,   CourseType::SouthWetland, CourseType::RedRiver};
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(StageSelctGUI::SlotCourse(slot), kSlots[slot]) << slot;
}

TEST_F(StageSelectIconTest, APressGoesOnByTheMode) {
    struct Case {
        Status mode;
        bool selectShown, conditionsShown, missionShown;
    };
    // The tournament and main menu rows still expect the course to be set; only the change of
    // screen is missing.
    const Case kCases[] = {{Status::Mission, false, false, true},
                           {Status::FreeFishing, false, true, false},
                           {Status::Tournament, true, false, false},
                           {Status::MainMenu, true, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode));
        // A press leaves panels switched and the course set, so each row begins with a restart,
        // and the manager is fetched after it.
        RestartAt(30);
        GameManager* gm = GameManager::Instance();
        gm->GameStatus(c.mode);
        icon->PressedStageSelectIcon();
        EXPECT_EQ(gm->getCourseType(), CourseType::ThunderLake) << "course 0, from the second slot";
        EXPECT_EQ(select->activeSelf(), c.selectShown);
        EXPECT_EQ(conditions->activeSelf(), c.conditionsShown);
        EXPECT_EQ(screen->gameObject()->activeSelf(), c.missionShown);
        EXPECT_EQ(ringGo->activeSelf(), c.missionShown);
        // Without the mission screen no ring may be current, even though the course is set and has
        // one.
        EXPECT_EQ(screen->CurrentRotationGUI(), c.missionShown ? ringGo : nullptr);
    }
}

TEST_F(StageSelectIconTest, AnIconOutsideTheSixCoursesChoosesNothing) {
    GameManager::Instance()->GameStatus(Status::FreeFishing);
    // The courses are numbered 0 to 5, so 6 is the first value past them. In free fishing a valid
    // press would open the conditions, so their staying hidden shows that the press stopped early.
    icon->mStageSelectIndex = 6;
    icon->PressedStageSelectIcon();
    EXPECT_EQ(GameManager::Instance()->getCourseType(), CourseType::RedRiver);
    EXPECT_FALSE(conditions->activeSelf());
}

TEST_F(StageSelectIconTest, TheMissionScreenLocksAClosedMissionAndGoesBackToTheCourses) {
    GameManager* gm = GameManager::Instance();
    gm->GameStatus(Status::Mission);
    // The press comes first because the lock is judged for the chosen course: it turns Red River
    // into Thunder Lake, the course released below.
    icon->PressedStageSelectIcon();
    // Mission 0 is always open; mission 5 of a fresh record is not.
    gm->MissionNum(0);
    EXPECT_FALSE(screen->IsGoLocked());
    gm->MissionNum(5);
    // The lock is asked again after each change with the screen left open, so it has to follow the
    // present mission number and release, not the state at opening.
    EXPECT_TRUE(screen->IsGoLocked());
    gm->setCourseRelease(CourseType::ThunderLake, 5);
    EXPECT_FALSE(screen->IsGoLocked());
    // The way back undoes the press: the screen and its ring are hidden together and the course
    // selection returns.
    screen->ReturnStageSelect();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(ringGo->activeSelf());
    EXPECT_TRUE(select->activeSelf());
}

}  // namespace
}  // namespace tarn
