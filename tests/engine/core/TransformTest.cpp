/*
 * Checks how a transform's world pose follows from its local values and its ancestors. The tests
 * build small hierarchies, change them through the setters or SetParent and read the results back
 * through ExpectNear. Their numbers share one convention: +z is forward, +x is right, +y is up,
 * and a yaw of 90 takes +z to +x.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Compares with a tolerance because rotations seldom give exact floats; some angle checks pass a
// wider eps.
void ExpectNear(const eng::Vector3& a, const eng::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public tarn::test::EngineFixture {};

TEST_F(Transforms, WorldValuesComposeThroughTheHierarchy) {
    auto* parent = eng::GameObject::Create("parent")->transform();
    parent->set_position({10, 0, 0});
    parent->set_eulerAngles({0, 90, 0});
    parent->set_localScale({2, 2, 2});
    auto* child = eng::GameObject::Create("child", parent)->transform();
    child->set_localPosition({0, 0, 1});
    // Yaw 90 turns local forward toward +x; the parent's scale doubles the offset.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    // Right is local +x, which the same yaw takes to world -z.
    ExpectNear(child->right(), {0, 0, -1});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 1, 1) doubles to (0, 2, 2), turns to
    // (2, 2, 0) and moves by 10 to (12, 2, 0). The inverse undoes this in reverse order.
    ExpectNear(parent->TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent->InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    ExpectNear(child->eulerAngles(), {0, 90, 0});
}

TEST_F(Transforms, ParentingKeepsWorldOrLocalPoseAsAsked) {
    auto* parent = eng::GameObject::Create("parent")->transform();
    parent->set_position({10, 0, 0});
    auto* a = eng::GameObject::Create("a")->transform();
    a->set_position({1, 0, 0});
    // True keeps the world position, so the local one is recomputed: 1 - 10 = -9.
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 0, 0});
    ExpectNear(a->localPosition(), {-9, 0, 0});
    auto* b = eng::GameObject::Create("b")->transform();
    b->set_position({1, 0, 0});
    // False keeps the local position and lets the world one change: 10 + 1 = 11. Detaching with
    // true then leaves it at 11.
    b->SetParent(parent, false);
    ExpectNear(b->position(), {11, 0, 0});
    b->SetParent(nullptr, true);
    ExpectNear(b->position(), {11, 0, 0});
    EXPECT_EQ(parent->childCount(), 1);
}

// World poses are kept between reads: every change above a child (a move, a turn, a scale, a new
// parent with or without its world pose) shows in the child's next read, however deep.
TEST_F(Transforms, WorldPosesFollowEveryChangeAboveThem) {
    auto* top = eng::GameObject::Create("top")->transform();
    auto* mid = eng::GameObject::Create("mid", top)->transform();
    auto* leaf = eng::GameObject::Create("leaf", mid)->transform();
    auto* other = eng::GameObject::Create("other")->transform();
    mid->set_localPosition({0, 0, 2});
    leaf->set_localPosition({1, 0, 0});
    other->set_position({0, 5, 0});
    struct Step {
        const char* what;
        // A plain function pointer will do, as the lambdas capture nothing and get the four
        // transforms as arguments.
        void (*change)(eng::Transform* top, eng::Transform* mid, eng::Transform* leaf, eng::Transform* other);
        eng::Vector3 leafPosition, leafForward, leafScale;
    };
    // The steps are cumulative: each starts from the pose the one before it left, so reordering or
    // inserting one changes the numbers of those after it.
    const Step steps[] = {
        {"as made", [](auto*, auto*, auto*, auto*) {}, {1, 0, 2}, {0, 0, 1}, {1, 1, 1}},
        {"top moved",
         [](auto* t, auto*, auto*, auto*) {
             t->set_position({10, 0, 0});
         },
         {11, 0, 2},
         {0, 0, 1},
         {1, 1, 1}},
        // Yaw 90: local +z points to world +x, local +x to world -z.
        {"top turned",
         [](auto* t, auto*, auto*, auto*) {
             // The leaf's offset from top, (1, 0, 2), turns into (2, 0, -1); added to (10, 0, 0)
             // this gives (12, 0, -1).
             t->set_eulerAngles({0, 90, 0});
         },
         {12, 0, -1},
         {1, 0, 0},
         {1, 1, 1}},
        {"mid scaled",
         [](auto*, auto* m, auto*, auto*) {
             // Mid stays at (12, 0, 0); only the leaf's offset from it grows, from (0, 0, -1) to
             // (0, 0, -3).
             m->set_localScale({3, 3, 3});
         },
         {12, 0, -3},
         {1, 0, 0},
         {3, 3, 3}},
        {"mid under other, world kept",
         [](auto*, auto* m, auto*, auto* o) { m->SetParent(o, true); },
         {12, 0, -3},
         {1, 0, 0},
         {3, 3, 3}},
        {"other moved",
         [](auto*, auto*, auto*, auto* o) {
             // Other rises from 5 to 7, so everything under it rises by 2.
             o->set_position({0, 7, 0});
         },
         {12, 2, -3},
         {1, 0, 0},
         {3, 3, 3}},
        // Its locals under other kept, (12, -5, 0) turned 90, now from the unturned top at (10, 0, 0).
        {"mid back under top, locals kept",
         [](auto* t, auto* m, auto*, auto*) {
             // Mid lands on (10, 0, 0) + (12, -5, 0) = (22, -5, 0), and the leaf's offset of (0,
             // 0, -3) is added to that.
             t->set_eulerAngles({0, 0, 0});
             m->SetParent(t, false);
         },
         {22, -5, -3},
         {1, 0, 0},
         {3, 3, 3}},
        {"mid made a root",
         [](auto*, auto* m, auto*, auto*) { m->SetParent(nullptr, true); },
         {22, -5, -3},
         {1, 0, 0},
         {3, 3, 3}},
        {"mid moved as a root",
         [](auto*, auto* m, auto*, auto*) {
             // Mid keeps its turn and scale as a root, so the leaf is left with its bare offset,
             // (0, 0, -3).
             m->set_position({0, 0, 0});
         },
         {0, 0, -3},
         {1, 0, 0},
         {3, 3, 3}},
    };
    // Reading after every change matters: a world pose wrongly kept from the step before would
    // show that step's numbers.
    for (const Step& step : steps) {
        step.change(top, mid, leaf, other);
        // A failure inside ExpectNear is reported at the helper's own lines; the trace names the
        // step it belongs to.
        SCOPED_TRACE(step.what);
        ExpectNear(leaf->position(), step.leafPosition);
        ExpectNear(leaf->forward(), step.leafForward);
        ExpectNear(leaf->lossyScale(), step.leafScale);
        // A second read gives the same.
        ExpectNear(leaf->position(), step.leafPosition);
    }
}

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    auto* t = eng::GameObject::Create("t")->transform();
    // Negative angles come back a full turn higher: -30 + 360 = 330 and -90 + 360 = 270.
    t->set_eulerAngles({-30, -90, 0});
    ExpectNear(t->eulerAngles(), {330, 270, 0}, 1e-3f);
    t->set_localEulerAngles({0, 0, -10});
    ExpectNear(t->localEulerAngles(), {0, 0, 350}, 1e-3f);
}

TEST_F(Transforms, SettingAnAxisTurnsTheObject) {
    auto* t = eng::GameObject::Create("t")->transform();
    t->set_forward({1, 0, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->eulerAngles(), {0, 90, 0}, 1e-3f);
    // Starts from the pose set_forward left, not from an unturned object.
    t->set_up({0, 0, 1});
    ExpectNear(t->up(), {0, 0, 1});
}

}  // namespace
