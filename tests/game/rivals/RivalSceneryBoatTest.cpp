// Scenery boats move between the course's placement points now and then, never where the player
// could see them go or arrive; without two points there is nowhere to go and the manager stops.
#include <gtest/gtest.h>

#include "game/outing/NpcPlaceTable.h"
#include "game/rivals/NPCPlacementManager.h"
#include "tests/support/RivalsFixture.h"

namespace {

class RivalSceneryBoat : public tarn::test::RivalsFixture {
  protected:
    // Every course gets `count` points at `at`.
    static void Points(int count, eng::Vector3 at) {
        auto table = std::make_shared<tarn::NpcPlaceTable>();
        for (auto& course : table->m_NpcPlace) course.assign(size_t(count), {at, 0.0f});
        gm()->m_NpcPlaceTable = table;
    }
    tarn::NPCPlacementManager* Boats(int boats) {
        eng::GameObject* root = eng::GameObject::Create("SceneryBoats");
        for (int i = 0; i < boats; ++i) eng::GameObject::Create("SceneryBoat", root->transform());
        auto* manager = root->AddComponent<tarn::NPCPlacementManager>();
        manager->NextPositionTimer = 0.2f;
        return manager;
    }
};

TEST_F(RivalSceneryBoat, MovesOnlyOutOfView) {
    // The angler sits at the origin facing the bow, along -z.
    struct Case {
        const char* name;
        eng::Vector3 boat, points;
        bool moves;
    };
    const Case kCases[] = {
        {"the boat is in view", {0, 0, -150}, {0, 0, 200}, false},
        {"the boat is within 100 m", {0, 0, 60}, {0, 0, 200}, false},
        {"a point 300 m away, even in view", {0, 0, 150}, {0, 0, -350}, true},
        {"a nearer point in view", {0, 0, 150}, {0, 0, -200}, false},
        {"a point out of view and 50 m away", {0, 0, 150}, {0, 0, 50}, true},
        {"a point out of view but too near", {0, 0, 150}, {0, 0, 30}, false},
    };
    // The game manager keeps a course's points once made: each case on a course of its own.
    int course = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Points(4, c.points);
        MissionSetUp m;
        m.course = tarn::CourseType(course++);
        EnterMission(m, {Row(0)});
        tarn::NPCPlacementManager* manager = Boats(1);
        Step(2);  // set-up, then every boat on its point
        ASSERT_EQ(manager->phase(), tarn::NPCPlacementManager::Phase::Running);
        eng::Transform* boat = manager->Boats().at(0).NpcGameObject->transform();
        EXPECT_EQ(boat->position(), c.points);
        boat->set_position(c.boat);
        Step(15);
        EXPECT_EQ(boat->position() == c.points, c.moves) << boat->position().z;
    }
}

TEST_F(RivalSceneryBoat, EachBoatOnAPointOfItsOwnAndNoneWithoutTwoPoints) {
    struct Case {
        int points;
        bool runs;
    };
    int course = 0;
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{6, true}}) {
        SCOPED_TRACE(c.points);
        Points(c.points, {0, 0, -200});
        MissionSetUp m;
        m.course = tarn::CourseType(course++);
        EnterMission(m, {Row(0)});
        tarn::NPCPlacementManager* manager = Boats(c.points > 2 ? 3 : 1);
        Step(2);
        EXPECT_EQ(manager->enabled(), c.runs);
        if (!c.runs) continue;
        // Draws run from point 0 to count - 2: the last point is never used.
        std::vector<int> used;
        for (const auto& b : manager->Boats()) {
            EXPECT_GE(b.UseIndex, 0);
            EXPECT_LE(b.UseIndex, c.points - 2);
            used.push_back(b.UseIndex);
        }
        std::sort(used.begin(), used.end());
        EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end()) << "two boats on one point";
    }
}

}  // namespace
