// The underwater effects and the plain camera slots: the light curtain by course and whom it
// follows, the underwater surface's fog colours, the pose copy and the player camera's slot.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/UnderWater.h"
#include "game/outing/AquaticCamera.h"
#include "game/outing/PlayerCamera.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderWaterEffectsManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

// Each test sets a course or a view on the shared managers, creates the component under test, and
// reads back the transforms, active flags or material colours it leaves. The managers exist before
// any test body runs, because the tests reach them through GameManager::Instance() and the cameras
// pointer.
class UnderWaterEffectsTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
        cameras = eng::GameObject::Create("StageCameraManager")->AddComponent<StageCameraManager>();
        // Each type from 0 to CameraNum - 1 gets its own plain CameraBase, so a test can switch to
        // any view without registering one first.
        for (int i = 0; i < StageCameraManager::CameraNum; ++i)
            cameras->RegisterCamera(StageCameraManager::CameraType(i),
                                    eng::GameObject::Create("Slot")->AddComponent<CameraBase>());
    }
    StageCameraManager* cameras = nullptr;
};

// The course is set before the effects object is created, and no frame is stepped before the
// checks: the curtain must already be chosen when the object wakes. Each case makes new curtains,
// so no active flag carries over from the previous course.
TEST_F(UnderWaterEffectsTest, TheRiverHasTheSmallCurtainAndTheCurtainFollowsTheView) {
    struct Case {
        CourseType course;
        bool little;
    };
    const Case kCases[] = {
        {CourseType::RedRiver, true}, {CourseType::ThunderLake, false}, {CourseType::LakeAcer, false}};
    for (const Case& c : kCases) {
        GameManager::Instance()->setCourseType(c.course);
        eng::GameObject* big = eng::GameObject::Create("Curtain");
        eng::GameObject* little = eng::GameObject::Create("CurtainLittle");
        {
            eng::BuildScope scope;  // it wakes with its curtains set
            auto* effects = eng::GameObject::Create("Effects")->AddComponent<UnderWaterEffectsManager>();
            effects->m_LightCurtainEffects = big;
            effects->m_LightCurtainEffects_Little = little;
        }
        // Exactly one curtain stays active: for Red River the big one is off and the little one
        // on, for the two lakes the reverse.
        EXPECT_EQ(big->activeSelf(), !c.little) << int(c.course);
        EXPECT_EQ(little->activeSelf(), c.little) << int(c.course);
    }
}

TEST_F(UnderWaterEffectsTest, TheCurtainFollowsTheCastPointWhileAimingAndTheReadingViewOtherwise) {
    eng::GameObject* marker = eng::GameObject::Create("CastPoint");
    // The height is not zero here, nor on the reading object, so the expected y of 0 shows that
    // only x and z are taken from the followed object.
    marker->transform()->set_position({4.0f, -0.7f, 20.0f});
    marker->transform()->set_eulerAngles({0.0f, 30.0f, 0.0f});
    eng::GameObject* reading = eng::GameObject::Create("Reading");
    reading->transform()->set_position({-3.0f, -2.0f, 8.0f});
    // The 20 degrees of pitch must not reach the curtain, whose x angle is checked to stay 0.
    reading->transform()->set_eulerAngles({20.0f, 100.0f, 0.0f});
    auto* effects = eng::GameObject::Create("Effects")->AddComponent<UnderWaterEffectsManager>();
    effects->m_CastingHomingObject = marker;
    effects->m_ReadingHomingObject = reading;
    struct Case {
        StageCameraManager::CameraType view;
        eng::Vector3 at;
        float yaw;  // of the followed object's backward direction
    };
    // The yaw is the followed object's plus 180: 30 gives 210 for the cast point, 100 gives 280
    // for the reading object.
    const Case kCases[] = {
        {StageCameraManager::CameraType::CastingCamera, {4.0f, 0.0f, 20.0f}, 210.0f},
        {StageCameraManager::CameraType::BoatCamera, {4.0f, 0.0f, 20.0f}, 210.0f},
        {StageCameraManager::CameraType::LandingCamera, {4.0f, 0.0f, 20.0f}, 210.0f},
        {StageCameraManager::CameraType::UnderwaterFightCamera, {-3.0f, 0.0f, 8.0f}, 280.0f}};
    for (const Case& c : kCases) {
        cameras->ChangeCamera(c.view);
        // The curtain moves during a frame, so the change of view shows only after a step. One
        // effects object serves all the cases, so the last one also proves that it leaves the cast
        // point.
        Step();
        EXPECT_EQ(effects->transform()->position(), c.at) << int(c.view);
        // DeltaAngle compares around the circle, so a yaw reported as -150 would still match 210.
        EXPECT_NEAR(eng::Mathf::DeltaAngle(effects->transform()->eulerAngles().y, c.yaw), 0.0f, 1e-2f)
            << int(c.view);
        EXPECT_NEAR(effects->transform()->eulerAngles().x, 0.0f, 1e-3f);
    }
}

TEST_F(UnderWaterEffectsTest, AnUnderwaterSurfaceTakesTheCoursesFogColour) {
    GameManager::Instance()->setCourseType(CourseType::NorthWetland);
    eng::GameObject* go = eng::GameObject::Create("UnderWater");
    auto* renderer = go->AddComponent<eng::MeshRenderer>();
    // Two materials are set before UnderWater is added, since the colours are read without
    // stepping a frame and both materials must have received them.
    renderer->set_sharedMaterials({eng::Material::Create("a"), eng::Material::Create("b")});
    go->AddComponent<UnderWater>();
    const CameraSettingParamTbl* table = GameManager::Instance()->getCameraSettingParamTbl();
    // Without a table the expected colour comes from a default-constructed parameter set.
    const auto param = table ? table->getCameraSettingParam() : CameraSettingParamTbl::CameraSettingParam{};
    const eng::Color fog = param.UnderFightCameraFogColor[size_t(CourseType::NorthWetland)];
    for (const auto& material : renderer->sharedMaterials()) {
        EXPECT_EQ(material->GetColor("_FogColor0"), fog);
        EXPECT_EQ(material->GetColor("_FogColor1"), fog);
    }
}

// Unlike the curtain, this view takes the whole pose, height and pitch included, after one frame.
TEST_F(UnderWaterEffectsTest, TheAquaticViewCopiesTheUnderwaterPose) {
    eng::GameObject* under = eng::GameObject::Create("Under");
    under->transform()->set_position({1.0f, -2.0f, 3.0f});
    under->transform()->set_eulerAngles({10.0f, 200.0f, 0.0f});
    auto* aquatic = eng::GameObject::Create("Aquatic")->AddComponent<AquaticCamera>();
    aquatic->m_UnderwaterCamera = under;
    Step();
    EXPECT_EQ(aquatic->transform()->position(), under->transform()->position());
    EXPECT_EQ(aquatic->transform()->rotation(), under->transform()->rotation());
}

TEST_F(UnderWaterEffectsTest, ThePlayerCameraHidesItselfAndTakesItsState) {
    // A second manager with no cameras registered by the test; the fixture's own already holds a
    // plain CameraBase in the player slot.
    auto* manager = eng::GameObject::Create("Cameras2")->AddComponent<StageCameraManager>();
    auto* player = eng::GameObject::Create("PlayerCamera")->AddComponent<PlayerCamera>();
    Step();
    EXPECT_FALSE(player->gameObject()->activeSelf());
    // The camera is registered after it has switched itself off, so the state change below must
    // reach an inactive object.
    manager->RegisterCamera(StageCameraManager::CameraType::PlayerCamera, player);
    manager->ChangePlayerCameraState(PlayerCamera::StateType::Retrieve);
    EXPECT_EQ(player->State, PlayerCamera::StateType::Retrieve);
}

}  // namespace
}  // namespace tarn
