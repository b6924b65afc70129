// Static ground: height fields and triangle meshes under down rays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {
namespace {

using eng::Physics;
using eng::RaycastHit;
using eng::Vector3;

class GroundTest : public EngineFixture {};

// 5 x 5 samples, 2 m apart; the object at (100, 0, 50) and the grid's first sample 4 m back on x
// and z and 1 m up, so sample (row r, column c) is at x 96 + 2c, z 46 + 2r, y 1 + height.
eng::HeightFieldCollider* MakeField(float (*height)(int row, int col)) {
    eng::GameObject* go = eng::GameObject::Create("field");
    go->set_layer(8);
    go->transform()->set_position({100, 0, 50});
    auto* hf = go->AddComponent<eng::HeightFieldCollider>();
    std::vector<float> heights;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) heights.push_back(height(r, c));
    EXPECT_TRUE(hf->SetHeights(5, 5, 2.0f, heights));
    hf->set_origin({-4, 1, -4});
    return hf;
}

TEST_F(GroundTest, DownRayOnAHeightFieldGivesTheHeightAndTheSlope) {
    struct Case {
        const char* what;
        float (*height)(int, int);
        float x, z;      // where the ray comes down
        float groundY;   // 1 + the plane's height there
        Vector3 normal;  // the plane's normal
    };
    // Planes, so the cell's split into triangles does not matter. Rising along x by 1 per sample
    // (0.5 per metre): at x 101 the grid's x is 5, height 2.5. Normal of y = 0.5x: (-0.5, 1, 0)/|..|.
    const float k = 1.0f / std::sqrt(1.25f);
    const Case cases[] = {
        {"flat", [](int, int) { return 3.0f; }, 101, 49, 4.0f, {0, 1, 0}},
        {"rises along x", [](int, int c) { return float(c); }, 101, 49, 3.5f, {-0.5f * k, k, 0}},
        {"rises along z", [](int r, int) { return float(r); }, 99, 49, 1.0f + 1.5f, {0, k, -0.5f * k}},
        {"falls along z", [](int r, int) { return -float(r); }, 97.5f, 53, 1.0f - 3.5f, {0, k, 0.5f * k}},
    };
    for (const Case& c : cases) {
        eng::HeightFieldCollider* hf = MakeField(c.height);
        RaycastHit hit;
        // Unlimited, from y 0 as the fish does, and from high above.
        for (float fromY : {0.0f, 50.0f}) {
            const Vector3 from(c.x, std::max(fromY, c.groundY + 1), c.z);
            ASSERT_TRUE(Physics::Raycast(from, {0, -1, 0}, hit, eng::Mathf::Infinity, 1 << 8)) << c.what;
            EXPECT_NEAR(hit.point.y, c.groundY, 1e-3f) << c.what;
            EXPECT_NEAR(hit.distance, from.y - c.groundY, 1e-3f) << c.what;
            EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f) << c.what;
            EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f) << c.what;
            EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3f) << c.what;
            EXPECT_EQ(hit.collider, hf);
        }
        // Outside the grid nothing is hit.
        EXPECT_FALSE(Physics::Raycast({c.x + 20, 50, c.z}, {0, -1, 0}, hit));
        eng::DestroyImmediate(hf->gameObject());
    }
}

TEST_F(GroundTest, RayFromBelowTheGroundIsStoppedByTheLength) {
    MakeField([](int, int) { return 0.0f; });  // ground at y 1
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({100, 5, 50}, {0, -1, 0}, hit, 3.9f));
    EXPECT_TRUE(Physics::Raycast({100, 5, 50}, {0, -1, 0}, hit, 4.1f));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

// Rays that pass near a lone peak, above and below the ground and off the grid: those clear of the
// ground are turned away before the triangle test, so each case checks that no real hit is lost.
TEST_F(GroundTest, RaysNearAPeakHitWhatTheyCross) {
    struct Case {
        const char* what;
        Vector3 from, direction;
        float length;
        bool hits;
    };
    auto check = [](const Case(&cases)[6]) {
        for (const Case& c : cases) {
            RaycastHit hit;
            EXPECT_EQ(Physics::Raycast(c.from, c.direction, hit, c.length, 1 << 8), c.hits) << c.what;
        }
    };
    // Flat at y 1 but for sample (row 3, column 4), 4 higher: a peak at (104, 5, 52) whose sides
    // fall 2 m a metre. The rays keep off the grid's lines, where the triangle test is unsure.
    eng::HeightFieldCollider* hf = MakeField([](int r, int c) { return r == 3 && c == 4 ? 4.0f : 0.0f; });
    const Case plain[] = {
        {"just under the ridge", {103, 4.4f, 52.2f}, {1, 0, 0}, 2, true},  // 4.6 high where it crosses
        {"just over the ridge", {103, 4.8f, 52.2f}, {1, 0, 0}, 2, false},
        {"over the flat", {97, 1.5f, 47}, {1, 0, 0}, 2, false},
        {"up through the ground", {98.3f, 0.5f, 48.3f}, {0, 1, 0}, 1, true},
        {"short of it from below", {98.3f, 0.2f, 48.3f}, {0, 1, 0}, 0.5f, false},
        {"into the grid from outside", {90, 3, 52.2f}, {1, 0, 0}, 20, true},
    };
    check(plain);
    // Turned a quarter about y and twice as tall: the peak is at (102, 10, 46).
    hf->transform()->set_rotation(eng::Quaternion::Euler(0, 90, 0));
    hf->transform()->set_localScale({1, 2, 1});
    const Case turned[] = {
        {"just under the ridge", {101, 8.9f, 46.2f}, {1, 0, 0}, 2, true},  // 9.2 high where it crosses
        {"just over the ridge", {101, 9.5f, 46.2f}, {1, 0, 0}, 2, false},
        {"where the peak was", {103, 4.4f, 52.2f}, {1, 0, 0}, 2, false},
        {"down onto the peak", {102.1f, 12, 46.1f}, {0, -1, 0}, 3, true},
        {"along a side", {102.2f, 7, 43}, {0, 0, 1}, 6, true},
        {"under the flat", {97, 1.5f, 53}, {0, 0, 1}, 1, false},
    };
    check(turned);
}

// Straight down rays onto ground layers that hold only height fields read the cell under them; the
// general walk (RaycastAll goes through it) is the reference for the height, the slope and the split
// of each cell into its two triangles. The points keep off the cells' diagonals, where either
// triangle's slope is right.
TEST_F(GroundTest, DownRaysOnUnevenCellsAgreeWithTheTriangleWalk) {
    // No cell is a plane: each has a different height at every corner.
    eng::HeightFieldCollider* hf =
        MakeField([](int r, int c) { return float((r * 7 + c * 3) % 5) * 0.7f - float(r == 2) * 1.3f; });
    auto agree = [&](const char* what) {
        int hits = 0;
        for (float x = 96.31f; x < 104; x += 0.47f) {
            for (float z = 46.23f; z < 54; z += 0.53f) {
                const Vector3 from(x, 30, z);
                RaycastHit hit;
                std::vector<RaycastHit> all = Physics::RaycastAll(from, {0, -1, 0}, 100, 1 << 8);
                const bool found = Physics::Raycast(from, {0, -1, 0}, hit, 100, 1 << 8);
                EXPECT_EQ(found, !all.empty()) << what << " at " << x << ", " << z;
                if (!found || all.empty()) continue;
                ++hits;
                EXPECT_EQ(hit.collider, all[0].collider) << what;
                EXPECT_NEAR(hit.point.y, all[0].point.y, 2e-3f) << what << " at " << x << ", " << z;
                EXPECT_NEAR(hit.distance, all[0].distance, 2e-3f) << what;
                EXPECT_NEAR(hit.normal.x, all[0].normal.x, 2e-3f) << what << " at " << x << ", " << z;
                EXPECT_NEAR(hit.normal.y, all[0].normal.y, 2e-3f) << what;
                EXPECT_NEAR(hit.normal.z, all[0].normal.z, 2e-3f) << what;
            }
        }
        return hits;
    };
    EXPECT_GT(agree("as made"), 200);
    // Stretched unevenly and moved: the cells follow the object.
    hf->transform()->set_localScale({0.6f, 2.5f, 0.8f});
    hf->transform()->set_position({101, -2, 51});
    EXPECT_GT(agree("scaled and moved"), 50);
    // Turned, the ground goes back to the general walk, which still finds it.
    hf->transform()->set_rotation(eng::Quaternion::Euler(0, 30, 0));
    EXPECT_GT(agree("turned"), 50);
}

TEST_F(GroundTest, DownRaysMeetWhatElseIsOnTheGroundLayers) {
    MakeField([](int, int) { return 0.0f; });  // ground at y 1
    // A rock on the ground's layer and a trigger on the default layer above it.
    MakeBox("rock", {100, 2, 50}, {1, 2, 1}, 8);
    MakeSphere("sensor", {98, 4, 48}, 0.5f, true);
    struct Case {
        const char* what;
        Vector3 from;
        float length;
        int mask;
        const char* hit;  // the object's name, or null for none
        float y;
    };
    const Case cases[] = {
        {"onto the rock", {100, 10, 50}, 100, 1 << 8, "rock", 3},
        {"beside the rock", {98, 10, 48}, 100, 1 << 8, "field", 1},
        {"the sensor off the mask", {98, 10, 48}, 100, 1 << 8, "field", 1},
        {"the sensor on the mask", {98, 10, 48}, 100, (1 << 8) | 1, "sensor", 4.5f},
        {"too short", {98, 10, 48}, 8.5f, 1 << 8, nullptr, 0},
        {"from under the ground", {98, 0.5f, 48}, 100, 1 << 8, nullptr, 0},
        {"off the grid", {120, 10, 48}, 100, 1 << 8, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.from, {0, -1, 0}, hit, c.length, c.mask);
        ASSERT_EQ(found, c.hit != nullptr) << c.what;
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hit) << c.what;
        EXPECT_NEAR(hit.point.y, c.y, 1e-3f) << c.what;
    }
}

// A trigger ball on the ground hears it while any part of the ground is within its radius, above
// or below the surface, as a fish's trigger does on the lake bottom.
TEST_F(GroundTest, TriggerBallTouchesTheGroundWithinItsRadius) {
    std::vector<std::string> log;
    // Flat at y 1 but for the peak at (104, 5, 52).
    eng::HeightFieldCollider* hf = MakeField([](int r, int c) { return r == 3 && c == 4 ? 4.0f : 0.0f; });
    auto* ground = hf->gameObject()->AddComponent<ContactLog>();
    ground->log = &log;
    eng::GameObject* ball = MakeSphere("ball", {0, 50, 0}, 0.5f, true);
    ball->AddComponent<ContactLog>()->log = &log;
    struct Case {
        const char* what;
        Vector3 at;
        bool touching;
    };
    const Case cases[] = {
        {"resting on the flat", {98, 1.4f, 48}, true},
        {"just above the flat", {98, 1.6f, 48}, false},
        {"sunk into it", {98, 0.6f, 48}, true},
        {"wholly under it", {98, 0.4f, 48}, false},
        {"on the peak", {104, 5.4f, 52}, true},
        {"over the peak", {104, 5.6f, 52}, false},
        {"past the grid's end, within reach of it", {104.3f, 1.2f, 48}, true},
        {"off the grid", {110, 1.2f, 48}, false},
    };
    for (const Case& c : cases) {
        ball->transform()->set_position(c.at);
        log.clear();
        Step(3);  // five steps
        if (c.touching) {
            EXPECT_EQ(CountOf(log, "ball enter field") + CountOf(log, "ball stay field"), 5u) << c.what;
            EXPECT_EQ(CountOf(log, "field stay ball") + CountOf(log, "field enter ball"), 5u) << c.what;
        } else {
            EXPECT_EQ(CountOf(log, "ball enter field") + CountOf(log, "ball stay field"), 0u) << c.what;
        }
        // Away from it between cases: each touching case enters afresh.
        ball->transform()->set_position({0, 50, 0});
        Step(1);
    }
}

TEST_F(GroundTest, SphereCastOnAHeightField) {
    MakeField([](int, int) { return 0.0f; });  // ground at y 1
    RaycastHit hit;
    // The lure's bottom probe: radius 0.035, 0.125 long.
    ASSERT_TRUE(Physics::SphereCast({100, 1.1f, 50}, 0.035f, {0, -1, 0}, hit, 0.125f, 256));
    EXPECT_NEAR(hit.distance, 0.065f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast({100, 1.2f, 50}, 0.035f, {0, -1, 0}, hit, 0.125f, 256));
}

TEST_F(GroundTest, MeshColliderIsHitOnItsTriangles) {
    // A 10 x 10 square at y 2 made of two triangles, and a ramp triangle beside it.
    eng::GameObject* go = eng::GameObject::Create("mesh");
    auto* mesh = go->AddComponent<eng::MeshCollider>();
    ASSERT_TRUE(
        mesh->SetMesh({{0, 2, 0}, {10, 2, 0}, {10, 2, 10}, {0, 2, 10}, {20, 0, 0}, {30, 10, 0}, {20, 0, 10}},
                      {0, 1, 2, 0, 2, 3, 4, 5, 6}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 7}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // The ramp rises 1 per metre along x: at x 25 it is 5 high; normal (-1, 1, 0)/sqrt 2.
    ASSERT_TRUE(Physics::Raycast({25, 20, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_FALSE(Physics::Raycast({15, 20, 5}, {0, -1, 0}, hit));
    // Moving the object moves the mesh.
    go->transform()->set_position({0, 3, 0});
    ASSERT_TRUE(Physics::Raycast({3, 10, 7}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace tarn::test
