/*
 * Checks how a follower object copies chosen axes of another object's pose, takes its height from
 * the ground under that object, or keeps its own pose in local mode. The fixture links a fresh
 * follower to a boat with no axis chosen. Each test sets flags, advances with Step and only then
 * reads the follower's transform.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/ComplianceObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Vector3;

void ExpectPositionNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

class Compliance : public tarn::test::EngineFixture {
  protected:
    eng::GameObject* boat = nullptr;
    tarn::ComplianceObject* follower = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        boat = eng::GameObject::Create("boat");
        boat->transform()->set_position({5, 1, 7});
        boat->transform()->set_eulerAngles({10, 20, 30});
        follower = eng::GameObject::Create("follower")->AddComponent<tarn::ComplianceObject>();
        // Differs from the boat's (5, 1, 7) on every axis, so a copied axis can be told from one
        // left alone.
        follower->transform()->set_position({0, 3, 0});
        follower->set_ComplianceObj(boat);
    }
    // Ground whose top is at height y, 40 m square around the origin.
    void Ground(float y, int layer) {
        auto* g = eng::GameObject::Create("ground");
        g->set_layer(layer);
        auto* box = g->AddComponent<eng::BoxCollider>();
        box->set_size({40, 1, 40});
        // The box is 1 thick, so its centre sits half a unit under the wanted top: y = -2 puts it
        // at -2.5.
        g->transform()->set_position({0, y - 0.5f, 0});
    }
};

TEST_F(Compliance, FollowsOnlyTheChosenAxes) {
    follower->set_PosX(true);
    follower->set_PosZ(true);
    follower->set_RotZ(true);
    Step();
    // x and z come from the boat, while y stays the follower's own 3.
    ExpectPositionNear(follower->transform()->position(), {5, 3, 7});
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 30, 1e-2);
    EXPECT_NEAR(follower->transform()->eulerAngles().x, 0, 1e-2);
    boat->transform()->set_position({-2, 1, 4});
    Step();
    ExpectPositionNear(follower->transform()->position(), {-2, 3, 4});
}

TEST_F(Compliance, TakesTheHeightOfTheGroundOfItsLayerBelowTheFollowedObject) {
    Ground(-2, 8);
    Ground(-1, 9);  // another layer: not hit, although nearer
    follower->set_IsGroundActive(true);
    follower->set_GrandLayer(8);
    follower->set_GrandHeight(10);
    follower->set_RayLength(50);
    Step();
    EXPECT_NEAR(follower->transform()->position().y, -2, 1e-3);
    // The ground reaches only 20 from the origin, so at x = 100 the height falls back to the
    // boat's own 1.5.
    boat->transform()->set_position({100, 1.5f, 0});  // off the ground: the ray misses
    Step();
    EXPECT_NEAR(follower->transform()->position().y, 1.5f, 1e-3);
}

TEST_F(Compliance, LocalModeWithoutFlagsKeepsTheLocalPose) {
    follower->set_IsLocal(true);
    follower->transform()->set_localEulerAngles({0, 45, 0});
    Step(3);
    ExpectPositionNear(follower->transform()->localPosition(), {0, 3, 0});
    EXPECT_NEAR(follower->transform()->localEulerAngles().y, 45, 1e-2);
}

}  // namespace
