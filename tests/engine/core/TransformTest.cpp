#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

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
    ExpectNear(child->right(), {0, 0, -1});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent->InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    ExpectNear(child->eulerAngles(), {0, 90, 0});
}

TEST_F(Transforms, ParentingKeepsWorldOrLocalPoseAsAsked) {
    auto* parent = eng::GameObject::Create("parent")->transform();
    parent->set_position({10, 0, 0});
    auto* a = eng::GameObject::Create("a")->transform();
    a->set_position({1, 0, 0});
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 0, 0});
    ExpectNear(a->localPosition(), {-9, 0, 0});
    auto* b = eng::GameObject::Create("b")->transform();
    b->set_position({1, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->position(), {11, 0, 0});
    b->SetParent(nullptr, true);
    ExpectNear(b->position(), {11, 0, 0});
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    auto* t = eng::GameObject::Create("t")->transform();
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
    t->set_up({0, 0, 1});
    ExpectNear(t->up(), {0, 0, 1});
}

}  // namespace
