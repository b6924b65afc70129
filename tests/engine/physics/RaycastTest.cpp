// Ray casts, sphere casts and overlaps: layers, lengths, triggers, moved and disabled colliders and
// the ground height field.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {
namespace {

using eng::Physics;
using eng::RaycastHit;
using eng::Vector3;

class RaycastTest : public EngineFixture {};

TEST_F(RaycastTest, RayIgnoresLayersOutsideItsMask) {
    // Along +z: a box on "AquaticGround" (9) at z 5, one on "Ground" (8) at z 10, one on
    // "Ignore Raycast" (2) at z 2. Faces are 0.5 in front of the centres.
    MakeBox("aquatic", {0, 0, 5}, {1, 1, 1}, 9);
    MakeBox("ground", {0, 0, 10}, {1, 1, 1}, 8);
    MakeBox("ignored", {0, 0, 2}, {1, 1, 1}, 2);
    struct Case {
        int mask;
        const char* hitName;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "aquatic", 4.5f},
        {1 << 8, "ground", 9.5f},
        {(1 << 8) | (1 << 9), "aquatic", 4.5f},
        {Physics::AllLayers, "ignored", 1.5f},
        {1 << 2, "ignored", 1.5f},
        {1 << 0, nullptr, 0},
        {0, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, c.mask);
        ASSERT_EQ(got, c.hitName != nullptr) << "mask " << c.mask;
        if (!got) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.hitName) << "mask " << c.mask;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << "mask " << c.mask;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
}

TEST_F(RaycastTest, LayerMaskFromNamesSelectsTheSameLayers) {
    MakeBox("aquatic", {0, 0, 5}, {1, 1, 1}, eng::LayerMask::NameToLayer("AquaticGround"));
    MakeBox("ground", {0, 0, 10}, {1, 1, 1}, eng::LayerMask::NameToLayer("Ground"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity,
                                 eng::LayerMask::GetMask({"Ground"})));
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    EXPECT_EQ(eng::LayerMask::GetMask({"Ground"}), 256);
}

TEST_F(RaycastTest, MaximumDistanceAndDirectionLength) {
    // The box's near face is at z 9.
    MakeBox("box", {0, 0, 10}, {2, 2, 2});
    struct Case {
        Vector3 direction;
        float maxDistance;
        bool hits;
    };
    const Case cases[] = {
        {{0, 0, 1}, 8.9f, false},
        {{0, 0, 1}, 9.1f, true},
        {{0, 0, 5}, 9.1f, true},  // the length of the direction does not scale the distance
        {{0, 0, 0.01f}, 8.9f, false},
        {{0, 0, 1}, eng::Mathf::Infinity, true},
        {{0, 0, -1}, eng::Mathf::Infinity, false},
        {{0, 0, 0}, eng::Mathf::Infinity, false},  // no direction, no hit
        {{0, 0, 1}, 0.0f, false},
        {{0, 0, 1}, -5.0f, false},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast({0, 0, 0}, c.direction, hit, c.maxDistance);
        EXPECT_EQ(got, c.hits) << c.direction.z << " " << c.maxDistance;
        if (got) {
            EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
        }
    }
}

TEST_F(RaycastTest, UnlimitedRayFromFarAwayKeepsItsPrecision) {
    MakeBox("box", {0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.3f, 20000, 0.2f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 19999.0f, 0.01f);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST_F(RaycastTest, RayStartingCloseToOrInsideACollider) {
    MakeBox("ground", {0, -1, 0}, {10, 2, 10});
    MakeBox("below", {0, -5, 0}, {10, 2, 10});
    struct Case {
        float fromY;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {0.01f, "ground", 0.01f},  // just above the top face
        {0.001f, "ground", 0.001f},
        {-0.5f, "below", 3.5f},  // inside the ground box: it is not hit, the next one is
        {-1.99f, "below", 2.01f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({1, c.fromY, 1}, {0, -1, 0}, hit)) << c.fromY;
        EXPECT_EQ(hit.gameObject()->name(), c.expected) << c.fromY;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.fromY;
    }
}

TEST_F(RaycastTest, HugeColliderElsewhereDoesNotBlurOtherHits) {
    // A touch area enlarged to 100000 x 1000000 x 0.2 on the UI layer makes the world enormous.
    MakeBox("touch area", {0, 0, 500}, {100000, 1000000, 0.2f}, 5);
    MakeBox("ground", {0, -1, 0}, {10, 2, 10}, 8);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.25f, 1.0f, 1}, {0, -1, 0}, hit, eng::Mathf::Infinity, 1 << 8));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    const auto all = Physics::RaycastAll({1.25f, 1.0f, 1}, {0, -1, 0}, eng::Mathf::Infinity, 1 << 8);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].distance, 1.0f, 1e-4f);
    // And the huge box itself is hit where its face is.
    ASSERT_TRUE(Physics::Raycast({3, 2, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 5));
    EXPECT_NEAR(hit.distance, 499.9f, 1e-3f);
}

TEST_F(RaycastTest, ZeroRadiusSphereIsHarmless) {
    // Debug spheres of radius 0 are added to the lure; they must not upset the world.
    eng::GameObject* dot = MakeSphere("dot", {0, 0, 0}, 0, true);
    eng::GameObject* zone = MakeSphere("zone", {0, 0, 0}, 1, true);
    std::vector<std::string> log;
    zone->AddComponent<ContactLog>()->log = &log;
    Step(2);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), zone);
    (void)dot;
}

TEST_F(RaycastTest, CollidersFollowTheirTransformsAtOnce) {
    eng::GameObject* box = MakeBox("box", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // Moved in the same frame, before any step.
    box->transform()->set_position({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);
    // Scaled: the half size becomes 2.
    box->transform()->set_localScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-4f);
    // A new size on the collider itself.
    box->GetComponent<eng::BoxCollider>()->set_size({4, 4, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 16.0f, 1e-4f);
    // A new layer or trigger flag counts at once too.
    box->set_layer(9);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 0));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 9));
    box->GetComponent<eng::BoxCollider>()->set_isTrigger(true);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 9,
                                  eng::QueryTriggerInteraction::Ignore));
    // Turned, after steps have run: the box (half size 4 now) turned 45 degrees about y points an
    // edge at us, 4 sqrt 2 in front of its centre.
    Step(2);
    box->transform()->set_eulerAngles({0, 45, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 9));
    EXPECT_NEAR(hit.distance, 20.0f - 4.0f * std::sqrt(2.0f), 1e-3f);
}

// Queries re-read only what changed since the last one: a change above a collider must reach it.
TEST_F(RaycastTest, ChildCollidersFollowWhatIsDoneToTheirParentsAtOnce) {
    eng::GameObject* parent = eng::GameObject::Create("parent");
    eng::GameObject* child = MakeBox("child", {0, 0, 10}, {2, 2, 2});
    child->transform()->SetParent(parent->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    Step(1);
    // The parent moves 5 forward: the child's face is at 14.
    parent->transform()->set_position({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 14.0f, 1e-4f);
    // Scaled twice about the parent's origin: the child's centre goes to 5 + 2 × 10 = 25, half size 2.
    parent->transform()->set_localScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 23.0f, 1e-4f);
    // A grandparent deactivated hides it; activated again, it is back.
    eng::GameObject* grand = eng::GameObject::Create("grand");
    parent->transform()->SetParent(grand->transform());
    grand->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    grand->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), child);
    // The parent destroyed takes the child out of the world before the end of the frame.
    eng::Destroy(parent);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, ColliderMadeUnderAnInactiveParentIsHitOnceActivated) {
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->SetActive(false);
    eng::GameObject* child = eng::GameObject::Create("child", parent->transform());
    child->transform()->set_localPosition({0, 0, 10});
    child->AddComponent<eng::SphereCollider>()->set_radius(1.0f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    parent->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // A layer changed on the child alone counts too.
    child->set_layer(9);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 0));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 9));
}

// A mask with few objects on its layers tests them one by one; the answers are the tree's.
TEST_F(RaycastTest, RayOnAFewObjectLayerAmongManyOthers) {
    for (int i = 0; i < 40; ++i) MakeSphere("crowd", {0, 0, 3.0f + float(i)}, 0.25f, true);
    MakeBox("near", {0, 0, 20}, {2, 2, 2}, 9);
    MakeBox("far", {0, 0, 30}, {2, 2, 2}, 9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 9));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 18.0f, 1 << 9));
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, eng::Mathf::Infinity, 1 << 9);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject()->name(), "far");
    // The crowd's own layer goes through the tree: the first sphere's surface at 2.75.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity, 1 << 0));
    EXPECT_NEAR(hit.distance, 2.75f, 1e-4f);
}

TEST_F(RaycastTest, RotatedBoxWithCentreOffset) {
    // A unit box centred 3 along the object's x axis; the object is turned 90 degrees about y.
    eng::GameObject* go = eng::GameObject::Create("turned");
    go->transform()->set_eulerAngles({0, 90, 0});
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->set_center({3, 0, 0});
    const Vector3 where = go->transform()->TransformPoint({3, 0, 0});
    ASSERT_NEAR(where.magnitude(), 3.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(where + Vector3(0, 10, 0), {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_EQ(hit.collider, box);
    // The unturned place of the centre is empty.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 10, 0), {0, -1, 0}, hit));
    EXPECT_FALSE(Physics::Raycast(-where + Vector3(0, 10, 0), {0, -1, 0}, hit));
}

TEST_F(RaycastTest, TurnedLongBoxLiesWhereTheTransformSays) {
    // A 4 x 0.2 x 0.2 bar along the object's x axis, turned in several ways: a down ray over a
    // point near its end (found through the transform) hits it, one over a point off its side not.
    const Vector3 turns[] = {{0, 30, 0}, {0, 90, 0}, {0, -60, 0}, {0, 135, 0}, {0, 200, 0}};
    for (const Vector3& e : turns) {
        eng::GameObject* go = MakeBox("bar", {2, 0, -1}, {4, 0.2f, 0.2f});
        go->transform()->set_eulerAngles(e);
        RaycastHit hit;
        const Vector3 nearEnd = go->transform()->TransformPoint({1.9f, 0, 0});
        const Vector3 offSide = go->transform()->TransformPoint({0, 0, 1.0f});
        EXPECT_TRUE(Physics::Raycast(nearEnd + Vector3(0, 5, 0), {0, -1, 0}, hit)) << e.y;
        EXPECT_NEAR(hit.distance, 4.9f, 1e-4f) << e.y;
        EXPECT_FALSE(Physics::Raycast(offSide + Vector3(0, 5, 0), {0, -1, 0}, hit)) << e.y;
        eng::DestroyImmediate(go);
    }
}

TEST_F(RaycastTest, DisabledDestroyedAndInactiveCollidersAreNotHit) {
    eng::GameObject* box = MakeBox("box", {0, 0, 10}, {2, 2, 2});
    auto* col = box->GetComponent<eng::BoxCollider>();
    RaycastHit hit;
    col->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    col->set_enabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    eng::Destroy(box);  // deferred to the end of the frame, absent at once
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryOrTheSettingSaysNo) {
    MakeSphere("trigger", {0, 0, 5}, 1, true);
    MakeBox("wall", {0, 0, 10}, {2, 2, 2});
    struct Case {
        bool globalHits;
        eng::QueryTriggerInteraction q;
        const char* expected;
    };
    const Case cases[] = {
        {true, eng::QueryTriggerInteraction::UseGlobal, "trigger"},
        {true, eng::QueryTriggerInteraction::Ignore, "wall"},
        {true, eng::QueryTriggerInteraction::Collide, "trigger"},
        {false, eng::QueryTriggerInteraction::UseGlobal, "wall"},
        {false, eng::QueryTriggerInteraction::Collide, "trigger"},
    };
    EXPECT_TRUE(Physics::queriesHitTriggers());
    for (const Case& c : cases) {
        Physics::set_queriesHitTriggers(c.globalHits);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, eng::Mathf::Infinity,
                                     Physics::DefaultRaycastLayers, c.q));
        EXPECT_EQ(hit.gameObject()->name(), c.expected);
    }
}

TEST_F(RaycastTest, RaycastAllIsSortedByDistanceWithOneHitPerCollider) {
    // Created far first, so creation order is not distance order.
    MakeBox("far", {0, 0, 30}, {2, 2, 2});
    MakeBox("near", {0, 0, 10}, {2, 2, 2});
    MakeBox("masked", {0, 0, 15}, {2, 2, 2}, 9);
    MakeBox("mid", {0, 0, 20}, {2, 2, 2});
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, eng::Mathf::Infinity, 1 << 0);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    EXPECT_EQ(hits[1].gameObject()->name(), "mid");
    EXPECT_EQ(hits[2].gameObject()->name(), "far");
    EXPECT_NEAR(hits[0].distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 19.0f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 29.0f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 25.0f, 1 << 0).size(), 2u);
}

TEST_F(RaycastTest, SphereCastStopsWhereTheSphereTouches) {
    // Ground box with its top at y 0.
    MakeBox("ground", {0, -1, 0}, {20, 2, 20}, 8);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({1, 10, 2}, 0.5f, {0, -1, 0}, hit, eng::Mathf::Infinity, 1 << 8));
    EXPECT_NEAR(hit.distance, 9.5f, 2e-3f);  // the centre stops 0.5 above the top
    EXPECT_NEAR(hit.point.y, 0.0f, 2e-3f);
    EXPECT_NEAR(hit.point.x, 1.0f, 2e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    // The lure's probe: radius 0.035, 0.125 long, from 0.1 above the bottom: hits at 0.065.
    ASSERT_TRUE(Physics::SphereCast({0, 0.1f, 0}, 0.035f, {0, -1, 0}, hit, 0.125f, 256));
    EXPECT_NEAR(hit.distance, 0.065f, 2e-3f);
    // From higher up the same probe is too short.
    EXPECT_FALSE(Physics::SphereCast({0, 0.2f, 0}, 0.035f, {0, -1, 0}, hit, 0.125f, 256));
    // Another layer's mask sees nothing.
    EXPECT_FALSE(Physics::SphereCast({1, 10, 2}, 0.5f, {0, -1, 0}, hit, eng::Mathf::Infinity, 1 << 9));
}

TEST_F(RaycastTest, RaysAgainstCapsulesAndSpheres) {
    // An upright capsule 2 high, radius 0.5, at the origin; a sphere of radius 1 at (0, 0, 10).
    eng::GameObject* cap = eng::GameObject::Create("capsule");
    auto* c = cap->AddComponent<eng::CapsuleCollider>();
    c->set_radius(0.5f);
    c->set_height(2);
    MakeSphere("ball", {0, 0, 10}, 1);
    struct Case {
        const char* what;
        Vector3 from, dir;
        const char* hitName;
        float distance;
        Vector3 normal;
    };
    // The side at x 0.5; the top cap's pole at y 1; a slanted cap point: from (0.3, 5, 0) down, the
    // cap sphere (centre y 0.5) is met at y 0.5 + sqrt(0.25 - 0.09) = 0.9, normal (0.6, 0.8, 0).
    const Case cases[] = {
        {"side", {5, 0.3f, 0}, {-1, 0, 0}, "capsule", 4.5f, {1, 0, 0}},
        {"pole", {0, 5, 0}, {0, -1, 0}, "capsule", 4.0f, {0, 1, 0}},
        {"cap", {0.3f, 5, 0}, {0, -1, 0}, "capsule", 4.1f, {0.6f, 0.8f, 0}},
        {"past", {0.6f, 5, 0}, {0, -1, 0}, nullptr, 0, {}},
        {"sphere", {0, 0, 20}, {0, 0, -1}, "ball", 9.0f, {0, 0, 1}},
        {"from inside the capsule", {0, 0, 0}, {0, 0, 1}, "ball", 9.0f, {0, 0, -1}},
    };
    for (const Case& k : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(k.from, k.dir, hit);
        ASSERT_EQ(got, k.hitName != nullptr) << k.what;
        if (!got) continue;
        EXPECT_EQ(hit.gameObject()->name(), k.hitName) << k.what;
        EXPECT_NEAR(hit.distance, k.distance, 1e-4f) << k.what;
        EXPECT_NEAR((hit.normal - k.normal).magnitude(), 0.0f, 1e-4f) << k.what;
    }
}

TEST_F(RaycastTest, SphereCastAgainstEdgesSpheresAndLongBoxes) {
    MakeBox("block", {0, 0, 0}, {2, 2, 2});
    MakeSphere("ball", {0, 0, 10}, 1);
    MakeBox("long", {0, -1, 100000}, {1000, 2, 100000});
    struct Case {
        const char* what;
        Vector3 from, dir;
        float radius;
        const char* hitName;  // nullptr: no hit
        float distance;
        Vector3 normal, point;
    };
    // Worked by hand. Past the block's x face by 0.3 (< 0.5) the sphere meets the rounded top edge
    // at x 1, y 1: its centre stops 0.5 from the edge, at y 1 + sqrt(0.25 - 0.09) = 1.4.
    const Case cases[] = {
        {"face", {0.5f, 5, 0.2f}, {0, -1, 0}, 0.5f, "block", 3.5f, {0, 1, 0}, {0.5f, 1, 0.2f}},
        {"edge", {1.3f, 5, 0}, {0, -1, 0}, 0.5f, "block", 3.6f, {0.6f, 0.8f, 0}, {1, 1, 0}},
        {"beside", {1.6f, 5, 0}, {0, -1, 0}, 0.5f, nullptr, 0, {}, {}},
        {"sphere", {0, 0, 3}, {0, 0, 1}, 0.5f, "ball", 5.5f, {0, 0, -1}, {0, 0, 9}},
        {"long box far from its centre",
         {60, 1, 140000},
         {0, -1, 0},
         0.035f,
         "long",
         0.965f,
         {0, 1, 0},
         {60, 0, 140000}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::SphereCast(c.from, c.radius, c.dir, hit);
        ASSERT_EQ(got, c.hitName != nullptr) << c.what;
        if (!got) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.hitName) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR((hit.point - c.point).magnitude(), 0.0f, 1e-3f) << c.what;
    }
    // A sphere that starts touching the block does not hit it.
    RaycastHit hit;
    EXPECT_FALSE(Physics::SphereCast({0, 1.2f, 0}, 0.5f, {0, 1, 0}, hit, 3.0f));
}

TEST_F(RaycastTest, ColliderRaycastSeesOnlyThatCollider) {
    MakeBox("front", {0, 0, 5}, {2, 2, 2});
    eng::GameObject* back = MakeBox("back", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(back->GetComponent<eng::BoxCollider>()->Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    EXPECT_EQ(hit.gameObject(), back);
    EXPECT_FALSE(back->GetComponent<eng::BoxCollider>()->Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.0f));
    EXPECT_FALSE(back->GetComponent<eng::BoxCollider>()->Raycast({5, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, OverlapSphereListsTouchingCollidersInCreationOrder) {
    MakeBox("b", {1, 0, 0}, {1, 1, 1});
    MakeSphere("a", {-1, 0, 0}, 0.5f);
    MakeBox("away", {10, 0, 0}, {1, 1, 1});
    const auto found = Physics::OverlapSphere({0, 0, 0}, 0.75f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject()->name(), "b");
    EXPECT_EQ(found[1]->gameObject()->name(), "a");
    EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 1.0f));
    // A collider that is part of a body is found as itself.
    eng::GameObject* body = MakeBox("body", {20, 0, 0}, {1, 1, 1});
    body->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
    eng::GameObject* part = MakeSphere("part", {0, 0, 0}, 0.5f);
    part->transform()->SetParent(body->transform(), false);
    part->transform()->set_localPosition({0, 0, 3});
    Step(1);
    const auto parts = Physics::OverlapSphere({20, 0, 3}, 0.1f);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->gameObject(), part);
}

TEST_F(RaycastTest, BoundsFollowTheTransform) {
    eng::GameObject* go = MakeBox("box", {1, 2, 3}, {2, 4, 6});
    go->transform()->set_localScale({2, 1, 1});
    const eng::Bounds b = go->GetComponent<eng::BoxCollider>()->bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 3.0f, 1e-5f);
}

TEST_F(RaycastTest, BadShapeValuesAreRefusedWithALogLine) {
    eng::LogCapture log;
    eng::GameObject* go = eng::GameObject::Create("s");
    auto* s = go->AddComponent<eng::SphereCollider>();
    s->set_radius(-1);
    EXPECT_FLOAT_EQ(s->radius(), 0.5f);
    auto* hf = go->AddComponent<eng::HeightFieldCollider>();
    EXPECT_FALSE(hf->SetHeights(3, 3, 1.0f, {0, 0, 0}));
    EXPECT_FALSE(hf->SetHeights(2, 2, 1.0f, {0, 0, NAN, 0}));
    auto* mesh = go->AddComponent<eng::MeshCollider>();
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    EXPECT_EQ(log.Count("the old"), 3u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SphereCollider radius"));
}

// A collider made outside any run answers there; the next engine's world starts empty, and the
// collider leaves the world it joined when that engine's start clears it away.
TEST(RaycastOutsideRuns, AColliderMadeBeforeTheEngineStaysOutOfItsWorld) {
    MakeSphere("early", {0, 0, 5}, 1);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 10));
    eng::Engine engine;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 10));
    engine.Step();
    MakeSphere("inside", {0, 0, 5}, 1);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 10));
}

}  // namespace
}  // namespace tarn::test
