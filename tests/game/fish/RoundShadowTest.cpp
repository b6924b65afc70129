// The lure's shadow laid on the ground under the lure: scaled by the lure's type, pushed along the
// line of the cast, hidden over deep water, during a fight and without a parent.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/fish/RoundShadow.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

class RoundShadowTest : public test::RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        ground = eng::GameObject::Create("Bottom");
        ground->set_layer(eng::LayerMask::NameToLayer("Ground"));
        ground->AddComponent<eng::BoxCollider>()->set_size({100, 1, 100});
        // The angler at the origin, the lure holder straight ahead on +z, the lure 1 m down.
        player->transform()->set_position({0, 0, 0});
        holder->transform()->set_position({0, 0, 20});
        lure->transform()->set_position({0, -1, 20});
        lureRoot->transform()->set_localPosition({0, 0, 0});
        shadowObject = eng::GameObject::Create("Shadow", lure->transform());
        mesh = eng::GameObject::Create("Mesh", shadowObject->transform())->AddComponent<eng::MeshRenderer>();
        shadowObject->AddComponent<RoundShadow>();
    }
    void GroundTopAt(float y) { ground->transform()->set_position({0, y - 0.5f, 20}); }

    eng::GameObject* ground = nullptr;
    eng::GameObject* shadowObject = nullptr;
    eng::MeshRenderer* mesh = nullptr;
};

TEST_F(RoundShadowTest, TheShadowLiesOnTheGroundUnderTheLure) {
    struct Case {
        const char* name;
        int lureType;
        float groundTop;
        bool fighting;
        bool shown;
        eng::Vector3 scale, position;
    } cases[] = {
        // 1 m of water under the lure: 0.02 above the ground, pushed 0.04 away from the angler.
        {"sinking lure 2", 2, -2.0f, false, true, {0.035f, 1, 0.14f}, {0, -1.98f, 20.04f}},
        {"lure 9", 9, -2.0f, false, true, {0.03f, 1, 0.23f}, {0, -1.98f, 20.07f}},
        {"top-water lure 0 has no size", 0, -2.0f, false, true, {0, 0, 0}, {0, -1.98f, 20.0f}},
        {"ground 1.9 m down", 2, -2.9f, false, true, {0.035f, 1, 0.14f}, {0, -2.88f, 20.04f}},
        {"ground exactly 2 m down is too deep", 2, -3.0f, false, false, {}, {}},
        {"ground 2.5 m down", 2, -3.5f, false, false, {}, {}},
        {"during a fight", 2, -2.0f, true, false, {0.035f, 1, 0.14f}, {0, -1.98f, 20.04f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->CurrentEquipBassLure = c.lureType;
        GroundTopAt(c.groundTop);
        fm()->IsFighting(c.fighting);
        if (c.fighting) fm()->FightFish(eng::GameObject::Create("HookedStandIn"));
        Step();
        EXPECT_EQ(mesh->enabled(), c.shown);
        if (c.shown || c.fighting) {
            EXPECT_LT(eng::Vector3::Distance(shadowObject->transform()->localScale(), c.scale), 1e-4f);
            EXPECT_LT(eng::Vector3::Distance(shadowObject->transform()->position(), c.position), 1e-4f);
        }
    }
}

TEST_F(RoundShadowTest, AShadowWithoutAParentStaysHidden) {
    GroundTopAt(-2.0f);
    Step();
    ASSERT_TRUE(mesh->enabled());
    shadowObject->transform()->SetParent(nullptr, true);
    Step();
    EXPECT_FALSE(mesh->enabled());
}

}  // namespace
}  // namespace tarn
