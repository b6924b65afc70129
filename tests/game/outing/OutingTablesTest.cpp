/*
 * Loads the boat handling, rival placement and camera fog tables, first from their shipped assets
 * and then from JSON built in the test, and checks what each one holds afterwards. A load returns
 * a usable table even when values are bad: the problem shows in the ok flag and in the error log,
 * while the table takes neutral values. The log capture therefore has to exist before the read
 * whose messages are checked. The last test skips loading, fills a placement table by hand and
 * turns one course into scene objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/NpcPlaceTable.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using nlohmann::json;

class OutingTables : public test::EngineFixture {};

TEST_F(OutingTables, TheShippedTablesLoadClean) {
    eng::LogCapture log;
    // Starts false, so the first check passes only if the load itself reports success.
    bool ok = false;
    auto boats = LoadSharedTable<BoatInfoTbl>(BoatInfoTbl::AssetPath, &ok);
    EXPECT_TRUE(ok);
    for (int b = 0; b < BoatInfoTbl::BoatNum; ++b)
        EXPECT_GT(boats->getBoatInfoTbl(b).SteeringParam, 0.0f) << b;
    auto places = LoadSharedTable<NpcPlaceTable>(NpcPlaceTable::AssetPath, &ok);
    EXPECT_TRUE(ok);
    // Two points is also the minimum that the reader enforces in the next test.
    for (int c = 0; c < NpcPlaceTable::CourseNum; ++c) EXPECT_GE(places->getNpcPlace(c).size(), 2u) << c;
    auto cameras = LoadSharedTable<CameraSettingParamTbl>(CameraSettingParamTbl::AssetPath, &ok);
    EXPECT_TRUE(ok);
    // Index 5 is the last of the six courses, so the array has been filled to its end.
    EXPECT_GT(cameras->getCameraSettingParam().UnderFightCameraFogParam[5], 0.0f);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

// The extent of the fallback differs by table: a bad boat value resets the whole boat, a short
// course loses all its points, and a bad camera entry leaves its neighbours as read.
TEST_F(OutingTables, BadValuesAreReportedAndTakeTheirNeutralOnes) {
    eng::LogCapture log;
    json rows = json::array();
    // Only boat 3 gets a steering value of 0; the other five rows are valid.
    for (int b = 0; b < 6; ++b)
        rows.push_back({{"SpeedParam", 1.5}, {"AccelParam", 1.2}, {"SteeringParam", b == 3 ? 0.0 : 6.0}});
    // Starts true, so the false below must come from the read.
    bool ok = true;
    auto boats = ReadSharedTable<BoatInfoTbl>({{"m_BoatInfo", rows}}, "boats", &ok);
    EXPECT_FALSE(ok);
    // The row just before the bad one keeps its own value.
    EXPECT_EQ(boats->getBoatInfoTbl(2).SpeedParam, 1.5f);
    // A boat that could not turn keeps the neutral handling: 1, 1, 4.5.
    EXPECT_EQ(boats->getBoatInfoTbl(3).SpeedParam, 1.0f);
    EXPECT_EQ(boats->getBoatInfoTbl(3).SteeringParam, 4.5f);
    // Rows run from 0 to 5, so 6 is out of range: the call returns neutral handling and logs an
    // error instead of failing.
    EXPECT_EQ(boats->getBoatInfoTbl(6).SteeringParam, 4.5f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "boats: m_BoatInfo[3].SteeringParam"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BoatInfoTbl: no boat 6"));

    json courses = json::array();
    for (int c = 0; c < 6; ++c) {
        json points = json::array({{{"position", {1, 0, 2}}, {"rotationY", 90}}});
        // Course 1 is left with a single point, one below the minimum.
        if (c != 1) points.push_back({{"position", {3, 0, 4}}, {"rotationY", 0}});
        courses.push_back({{"points", points}});
    }
    auto places = ReadSharedTable<NpcPlaceTable>({{"m_NpcPlace", courses}}, "places", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(places->getNpcPlace(0).size(), 2u);
    EXPECT_TRUE(places->getNpcPlace(1).empty());
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "places: m_NpcPlace[1]: 1 points; a course needs 2 at least"));

    json colours = json::array();
    // Colour 2 gets an alpha of 1.5, which is refused, while 1.0 is accepted. Alpha is element 3,
    // hence the path ending in [2][3] in the message below.
    for (int c = 0; c < 6; ++c) colours.push_back({0.1, 0.2, 0.3, c == 2 ? 1.5 : 1.0});
    json camera = {{"UnderFightCameraFogParam", {1, 2, 3, 4, 5, 6}},
                   {"CastPointCameraFogParam", {1, 2, 3, 4, 5}},
                   {"CastPointCameraFogColor", colours},
                   {"CastPointFogOnColor", colours},
                   {"UnderFightCameraFogColor", colours},
                   {"UnderFightFogOnColor", colours}};
    auto cameras = ReadSharedTable<CameraSettingParamTbl>({{"mCameraSettingParam", camera}}, "camera", &ok);
    EXPECT_FALSE(ok);
    const auto s = cameras->getCameraSettingParam();
    EXPECT_EQ(s.UnderFightCameraFogParam[5], 6.0f);
    EXPECT_EQ(s.CastPointCameraFogParam[5], 0.0f);  // the short array is padded
    EXPECT_EQ(s.UnderFightCameraFogColor[1].g, 0.2f);
    EXPECT_EQ(s.UnderFightCameraFogColor[2].a, 0.0f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "camera: mCameraSettingParam.CastPointCameraFogParam: has 5 entries"));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "camera: mCameraSettingParam.UnderFightCameraFogColor[2][3]"));
}

// Courses are looked up by index, so only entry 2 needs filling.
TEST_F(OutingTables, ThePlacementObjectHasAChildPerPointOfTheCourse) {
    NpcPlaceTable table;
    table.m_NpcPlace[2] = {
        {eng::Vector3(5, 0, 6), 90.0f}, {eng::Vector3(-5, 0, 1), 0.0f}, {eng::Vector3(0, 0, 9), 180.0f}};
    eng::GameObject* root = table.BuildPlacementObject(2, nullptr);
    // Stops here on a wrong count, since the lines below use the first child.
    ASSERT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(root->name(), "NpcPlaceTable");
    eng::Transform* first = root->transform()->GetChild(0);
    // Children are numbered from 0 in the order of the points.
    EXPECT_EQ(first->gameObject()->name(), "PlacementTransform_0");
    EXPECT_FLOAT_EQ(first->position().x, 5.0f);
    // The heading is read back from a rotation, so it is compared with a tolerance.
    EXPECT_NEAR(first->eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace tarn
