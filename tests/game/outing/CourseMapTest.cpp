// The course map: the boat cursor's place and turn, the moving scenery's legs, and the warning of a
// start point without move points.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/Sprite.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/device/AppInfo.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatManager.h"
#include "game/outing/FreeFishingInitTransTbl.h"
#include "game/outing/Map.h"
#include "game/outing/MiniMap.h"
#include "game/outing/MiniMapCursor.h"
#include "game/outing/MoveIsland.h"
#include "game/outing/StartPoint.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

TEST(MiniMapCursorPlaceTest, CourseAdjustmentTimesTheMapsShare) {
    struct Case {
        int course;
        eng::Vector3 boat;
        eng::Vector2 expected;
    };
    // Map drawn 200 × 100 of a 1000 × 500 interface, sprite scale (0.5, 2): x = −0.2 × rx × 0.5 × bx,
    // y = −0.2 × rz × 2 × bz.
    const Case kCases[] = {
        {1, {10, 0, 20}, {-1.8f, -8.0f}},                                   // CircleLake 1.8, 1.0
        {0, {10, 0, 20}, {-1.4f, -5.52f}},                                  // ThunderLake 1.4, 0.69
        {4, {-5, 3, -10}, {1.0f, 3.0f}},                                    // SouthWetland 2.0, 0.75
        {5, {0, 0, 0}, {0.0f, 0.0f}},      {6, {10, 0, 20}, {0.0f, 0.0f}},  // no such course: the centre
    };
    for (const Case& c : kCases) {
        // The arguments after the boat are the drawn map size, the interface size, the sprite
        // scale and the course number. Both sizes have different sides, so swapping width and
        // height would show.
        const eng::Vector2 p =
            MiniMapCursor::CursorPosition(c.boat, {200, 100}, {1000, 500}, {0.5f, 2.0f}, c.course);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.course;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.course;
    }
}

// Every scene test here starts from a booted game, because they read services such as gm() and
// AppInfo.
class CourseMapTest : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
    }
};

// Checks the same formula as the plain test, but through live components, with the sizes taken
// from the sprite and the boat's pose read from the scene.
TEST_F(CourseMapTest, CursorTurnsAgainstTheBoatAndMovesWithIt) {
    // The course has to be chosen before the first Step, which is when the map is expected to swap
    // its picture.
    gm()->setCourseType(CourseType::CircleLake);
    eng::GameObject* go = eng::GameObject::Create("Boat");
    go->AddComponent<BoatManager>();
    Boat* boat = go->AddComponent<Boat>();
    // Casting holds the boat still, so its own motion does not disturb the pose set below.
    boat->setCasting(true);
    // The sprite starts on g_map00, so finding g_map01 after a frame proves that MiniMap changed
    // it.
    auto* map = eng::GameObject::Create("MiniMap")->AddComponent<eng::Sprite>("Hud", "g_map00");
    map->gameObject()->AddComponent<MiniMap>()->m_MiniMap = map;
    map->set_scale({0.5f, 0.5f, 1});
    // The cursor is a child of the map, so its local position is measured from the map and its
    // local z angle is its turn on the picture.
    auto* cursor = eng::GameObject::Create("Cursor", map->transform())->AddComponent<MiniMapCursor>();
    cursor->m_MiniMapSprite = map;
    Step();
    EXPECT_EQ(map->CurrentSpriteName(), std::optional<std::string>("g_map01"));  // the course's picture
    go->transform()->set_position({10, 0, 20});
    go->transform()->set_eulerAngles({0, 30, 0});
    Step();
    // The expected values divide by this resolution, so a zero width has to end the test here.
    const eng::Vector2 native = AppInfo::Instance()->NativeResolution();
    ASSERT_GT(native.x, 0.0f);
    // The map is 256 × 256 at half scale: 128 drawn.
    const float w = 128.0f, h = 128.0f;
    // 1.8 and 1.0 are CircleLake's adjustments, 0.5 is the map's scale, and 10 and 20 are the
    // boat's x and z. The sign is negative on both axes.
    EXPECT_NEAR(cursor->transform()->localPosition().x, -(w / native.x) * 1.8f * 0.5f * 10.0f, 1e-4f);
    EXPECT_NEAR(cursor->transform()->localPosition().y, -(h / native.y) * 1.0f * 0.5f * 20.0f, 1e-4f);
    // Euler angles may read back as 330 instead of -30. DeltaAngle brings both to -30, so the
    // check does not depend on the range the engine reports.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(0.0f, cursor->transform()->localEulerAngles().z), -30.0f, 1e-3f);
}

// The target index says which leg is running. Without a loop the two targets take turns; a looping
// first leg repeats for good, so B is never reached and the index stays 0.
TEST_F(CourseMapTest, IslandLegsAlternateUnlessALegLoops) {
    struct Case {
        eng::LoopType first;
        // Legs last one second, so each sample falls in the middle of a leg and a frame of delay
        // cannot move it into the next one.
        std::vector<int> indexes;  // the target index at 0.5, 1.5, 2.5 and 3.5 s
    };
    const Case kCases[] = {
        {eng::LoopType::none, {0, 1, 0, 1}},
        {eng::LoopType::loop, {0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        // Adds the loop type to any failure message from this pass.
        SCOPED_TRACE(int(c.first));
        eng::GameObject* a = eng::GameObject::Create("A");
        a->transform()->set_position({0, 0, 10});
        eng::GameObject* b = eng::GameObject::Create("B");
        b->transform()->set_position({10, 0, 0});
        b->transform()->set_eulerAngles({0, 90, 0});
        auto* island = eng::GameObject::Create("Island")->AddComponent<MoveIsland>();
        island->moveTargets = {{a->transform(), 1.0f, 0.0f, c.first, eng::EaseType::linear},
                               {b->transform(), 1.0f, 0.0f, eng::LoopType::none, eng::EaseType::linear}};
        std::vector<int> seen;
        // The clock keeps running from one case to the next, so sample times are counted from here
        // and not from zero.
        const float start = eng::Time::time();
        for (float at : {0.5f, 1.5f, 2.5f, 3.5f}) {
            // The 5 s limit only stops a clock that fails to advance; the samples are at most a
            // second apart.
            ASSERT_TRUE(RunUntil([&] { return eng::Time::time() - start >= at; }, 5.0f));
            seen.push_back(island->IslandIndex());
        }
        EXPECT_EQ(seen, c.indexes);
        if (c.first == eng::LoopType::none) {
            // At 3.5 s half way back from A to B.
            const eng::Vector3 p = island->transform()->position();
            // A is at (0, 0, 10) and B at (10, 0, 0), so the midpoint is (5, 0, 5). Each axis
            // moves 10 units a second, so the tolerance of 0.5 allows 0.05 s of frame timing.
            EXPECT_NEAR(p.x, 5.0f, 0.5f);
            EXPECT_NEAR(p.z, 5.0f, 0.5f);
        }
        island->Stop();
        // The island is stopped in the middle of a leg, where one more frame of linear motion
        // would change the position. Exact equality after five frames therefore shows that the
        // motion has ended.
        const eng::Vector3 held = island->transform()->position();
        Step(5);
        EXPECT_EQ(island->transform()->position(), held);
        eng::Destroy(island->gameObject());
    }
}

// Covers three states of a start point: move data that is present but empty, move data with
// points, and no move data at all.
TEST_F(CourseMapTest, AStartPointWithoutMovePointsWarnsOnceAndStillRuns) {
    eng::LogCapture log;
    auto* map = eng::GameObject::Create("Course03Map")->AddComponent<Map>();
    auto* start = eng::GameObject::Create("StartPoint")->AddComponent<StartPoint>();
    start->moveData = Map::MoveData{};
    map->_StartPoint = start;
    // Three frames are run so that a warning repeated every frame would be counted more than once.
    Step(3);
    EXPECT_EQ(log.Count("Course03Map : MoveData.movePoint = 0!!!"), 1u);
    // The map ends up with one move point although the start point supplied none, so code that
    // reads the first point still finds an entry.
    EXPECT_EQ(map->GetMoveData().movePoint.size(), 1u);
    // With points the map says nothing and hands them on.
    eng::GameObject* p = eng::GameObject::Create("P");
    auto* map2 = eng::GameObject::Create("Map2")->AddComponent<Map>();
    auto* start2 = eng::GameObject::Create("StartPoint2")->AddComponent<StartPoint>();
    // Both points share one transform; duplicates are kept, so the size below is 2.
    start2->SetMovePont({{p->transform()}, {p->transform()}});
    map2->_StartPoint = start2;
    Step();
    // The capture spans both maps, so the total stays at 1 only if the second map logged no
    // warning of its own.
    EXPECT_EQ(log.Count("MoveData.movePoint"), 1u);
    EXPECT_EQ(map2->GetMoveData().movePoint.size(), 2u);
    // No move data at all: nothing, with the debug line.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<StartPoint>();
    EXPECT_FALSE(bare->GetMapData().has_value());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "MapData is NULL"));
}

// The first half checks the shipped asset, the second feeds hand-made rows to the reader.
TEST(FreeFishingInitTransTblTest, ShippedPosesAndBadRows) {
    const FreeFishingInitTransTbl shipped = FreeFishingInitTransTbl::Load();
    ASSERT_EQ(shipped.getFreeFishingTransInfo().size(), 6u);
    for (int c = 0; c < 6; ++c) {
        const auto& row = shipped.getFreeFishingTransInfo(c);
        EXPECT_GE(row.initPosition.size(), 9u) << c;
        EXPECT_EQ(row.initPosition.size(), row.initRotation.size()) << c;
    }
    // Compares addresses, not contents: a course number past the six rows gives back row 0 itself.
    EXPECT_EQ(&shipped.getFreeFishingTransInfo(7), &shipped.getFreeFishingTransInfo(0));
    // A row with fewer than nine poses, one with unpaired angles and one with text keep the centre;
    // the good rows are read.
    std::vector<nlohmann::json> poses(9, nlohmann::json::array({1, 0, 2}));
    nlohmann::json good = {{"initPosition", poses}, {"initRotation", poses}};
    nlohmann::json shortRow = {{"initPosition", {{1, 0, 2}}}, {"initRotation", {{1, 0, 2}}}};
    nlohmann::json unpaired = good;
    // Leaves nine positions against eight angles.
    unpaired["initRotation"].erase(0);
    nlohmann::json text = good;
    text["initPosition"][3] = {"x", 0, 0};
    nlohmann::json json = {{"m_FreeFishingTransInfo", {good, shortRow, unpaired, text, good, good}}};
    eng::LogCapture log;
    TableJsonReader r("test");
    FreeFishingInitTransTbl table;
    table.Read(r, json);
    // Rows 1, 2 and 3 are the bad ones, and each adds exactly one error, so a faulty row is not
    // reported again for every pose in it.
    EXPECT_EQ(r.ErrorCount(), 3);
    EXPECT_EQ(table.getFreeFishingTransInfo(0).initPosition[8], eng::Vector3(1, 0, 2));
    // A rejected row still has nine poses, all zero, so callers can index it like a good one.
    for (int c : {1, 2, 3}) {
        EXPECT_EQ(table.getFreeFishingTransInfo(c).initPosition.size(), 9u) << c;
        EXPECT_EQ(table.getFreeFishingTransInfo(c).initPosition[0], eng::Vector3()) << c;
    }
}

}  // namespace
}  // namespace tarn
