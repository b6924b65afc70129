// The outing's effects as the Game scene builds them: every kind the fight and the lure ask for is
// made, stays level on the water under a turning holder, and removes itself once spent; the spoon's
// flash faces the view and spins; the lure's shadow is drawn under the see-through water.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fish/Billboard.h"
#include "game/fish/EffectManager.h"
#include "game/fish/ModelRotation.h"
#include "game/fish/RenderSort.h"
#include "game/fish/RoundShadow.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

using Kind = EffectManager::EffectType;

class OutingEffectsScenario : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        Record(Status::FreeFishing, 9, 0, Weather::Sunny, CourseType::CircleLake);
        Enter();
    }
    static EffectManager* effects() { return EffectManager::Instance(); }
};

TEST_F(OutingEffectsScenario, EveryKindButTheUnusedAppealIsMadeAndGoesOnceSpent) {
    eng::GameObject* holder = eng::GameObject::Create("TurningHolder");
    holder->transform()->set_position({3.0f, -0.2f, 12.0f});
    holder->transform()->set_eulerAngles({20.0f, 70.0f, -35.0f});
    EXPECT_EQ(effects()->callEffect(Kind::Appeal, holder), nullptr);
    for (int k = int(Kind::Splash00); k < int(Kind::Num); ++k) {
        eng::Ref<eng::GameObject> made = effects()->callEffect(Kind(k), holder);
        ASSERT_TRUE(made) << k;
        EXPECT_EQ(made->transform()->parent(), holder->transform()) << k;
        EXPECT_EQ(made->transform()->position(), holder->transform()->position()) << k;
        Step();
        if (Kind(k) != Kind::Flash) {
            ASSERT_NE(made->GetComponent<Billboard>(), nullptr) << k;
            const eng::Vector3 e = made->transform()->eulerAngles();
            EXPECT_NEAR(eng::Mathf::DeltaAngle(e.x, 0.0f) + eng::Mathf::DeltaAngle(e.y, 0.0f) +
                            eng::Mathf::DeltaAngle(e.z, 0.0f),
                        0.0f, 1e-2f)
                << k;
            EXPECT_GT(made->GetComponent<eng::ParticleSystem>()->particleCount(), 0) << k;
        }
        // Every look lives under a second and a half.
        ASSERT_TRUE(RunUntil([&] { return !made; }, 2.0f)) << k;
    }
}

TEST_F(OutingEffectsScenario, TheSpoonsFlashFacesTheMainCameraAndSpinsInIt) {
    // The view on screen is the scene's main camera; it is turned as a view would be.
    ASSERT_NE(eng::Camera::main(), nullptr);
    eng::GameObject* eye = eng::Camera::main()->gameObject();
    eye->transform()->set_eulerAngles({15.0f, 200.0f, 0.0f});
    eng::GameObject* flash = effects()->callEffect_2(Kind::Flash, {0.0f, -0.1f, 8.0f});
    ASSERT_NE(flash, nullptr);
    eng::Transform* glint = flash->transform()->Find("Glint");
    ASSERT_NE(glint, nullptr);
    Step();
    const float before = glint->localEulerAngles().z;
    Step();
    EXPECT_LT(eng::Quaternion::Angle(flash->transform()->rotation(), eye->transform()->rotation()), 0.01f);
    // 720 degrees a second: 24 a frame of 1/30 s.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(before, glint->localEulerAngles().z), 24.0f, 0.05f);
}

TEST_F(OutingEffectsScenario, TheLureShadowIsDrawnBeforeTheSeeThroughWater) {
    const auto shadows = eng::FindObjectsOfType<RoundShadow>();
    ASSERT_EQ(shadows.size(), 1u);
    eng::Transform* disc = shadows[0]->transform()->Find("Mesh");
    ASSERT_NE(disc, nullptr);
    ASSERT_NE(disc->gameObject()->GetComponent<RenderSort>(), nullptr);
    EXPECT_EQ(disc->gameObject()->GetComponent<eng::MeshRenderer>()->sortingOrder(), -1);
}

}  // namespace
}  // namespace tarn
