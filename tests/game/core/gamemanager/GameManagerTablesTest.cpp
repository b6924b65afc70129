/*
 * Checks the data tables a game manager holds once it has been made, using the manager the shared
 * fixture leaves in gm. The first test asserts table pointers before reading values through them,
 * the second covers the range check on rival tables, and the third swaps in a hand-made scenery
 * table and follows the object built from it as the course changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureDivingFlameTbl.h"
#include "game/core/tables/MissionInfoReleaseTbl.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/FishLifeGaugeTbl.h"
#include "game/fish/FishLightTbl.h"
#include "game/online/EventInfoTable.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/NpcPlaceTable.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::GameManager;

class GameManagerTables : public tarn::test::GameManagerFixture {};

TEST_F(GameManagerTables, EveryEditorTableIsReadFromItsAssetWhenTheManagerIsMade) {
    // Fatal asserts come first because value checks below dereference some of these tables; a null
    // one would crash the run instead of failing the test.
    for (const auto& rules : gm->m_MissionInfoRelease) ASSERT_TRUE(rules);
    for (int t = 0; t < GameManager::TournamentTableNum; ++t)
        ASSERT_NE(gm->GetTournamentNpcDataTbl(t), nullptr);
    ASSERT_TRUE(gm->m_EventInfoTable);
    ASSERT_TRUE(gm->m_LureDivingFlame);
    ASSERT_NE(gm->TutorialInit(), nullptr);
    ASSERT_NE(gm->FishLifeGaugeTbl(), nullptr);
    ASSERT_NE(gm->getCameraSettingParamTbl(), nullptr);
    ASSERT_NE(gm->getFishLightTbl(), nullptr);
    // Each course's rules are its own: mission 5 waits for level 3 + 2 × course.
    EXPECT_EQ(gm->m_MissionInfoRelease[4]->getMissionInfoRelease(5).playerLv, 11);
    EXPECT_EQ(gm->getPlayerExpInfoTbl(6), 225);
    EXPECT_GT(gm->getBoatInfoTbl(5).SpeedParam, gm->getBoatInfoTbl(0).SpeedParam);
    EXPECT_FALSE(gm->getLureDistanceRangeTbl(9).LureActionType.empty());
    EXPECT_FALSE(gm->TutorialInit()->getTutorialInit().FishPointY.empty());
    EXPECT_GT(gm->getCameraSettingParamTbl()->getCameraSettingParam().UnderFightCameraFogColor[0].a, 0.0f);
}

TEST_F(GameManagerTables, TheRivalTableOutsideTheTenIsNoneWithALine) {
    eng::LogCapture log;
    EXPECT_EQ(gm->GetTournamentNpcDataTbl(10), nullptr);
    EXPECT_EQ(gm->GetTournamentNpcDataTbl(-1), nullptr);
    // Ten is one past the last table and -1 is below the first; each refused lookup logs its own
    // line, hence two.
    EXPECT_EQ(log.Count("GetTournamentNpcDataTbl: no tournament"), 2u);
}

TEST_F(GameManagerTables, TheSceneryPlacesFollowTheCourse) {
    auto table = std::make_shared<tarn::NpcPlaceTable>();
    // Slots are indexed by course: slot 1 serves CircleLake and slot 3 LakeAcer. Their different
    // lengths let the child count tell which slot was used.
    table->m_NpcPlace[1] = {{eng::Vector3(1, 0, 1), 0}, {eng::Vector3(2, 0, 2), 0}};
    table->m_NpcPlace[3] = {
        {eng::Vector3(3, 0, 3), 0}, {eng::Vector3(4, 0, 4), 0}, {eng::Vector3(5, 0, 5), 0}};
    gm->m_NpcPlaceTable = table;
    gm->setCourseType(GameManager::CourseType::CircleLake);
    eng::GameObject* places = gm->getNpcPlaceTable();
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->transform()->childCount(), 2);
    EXPECT_EQ(gm->getNpcPlaceTable(), places);  // kept while the course stays
    EXPECT_EQ(places->transform()->parent(), gm->transform());
    gm->setCourseType(GameManager::CourseType::LakeAcer);
    eng::GameObject* other = gm->getNpcPlaceTable();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->transform()->childCount(), 3);
    // The third entry of slot 3, so places keep their table order and position.
    EXPECT_FLOAT_EQ(other->transform()->GetChild(2)->position().z, 5.0f);
}

}  // namespace
