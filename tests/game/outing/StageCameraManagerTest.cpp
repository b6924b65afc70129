// The stage cameras: registration, the change to one camera with its companion, the side of the
// surface, and the fog and ambient colours of the course.
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/FishLightTbl.h"
#include "game/outing/StageCameraManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using tarn::CameraBase;
using tarn::StageCameraManager;
using CameraType = StageCameraManager::CameraType;

// Stands in for a real camera and counts how often the manager restarts it. The override does not
// call the base, so a restart has no other effect.
class CountingCamera : public CameraBase {
  public:
    void PhaseInit() override { ++phaseInits; }
    int phaseInits = 0;
};

// The cameras array mirrors the manager's slots, both indexed by CameraType, so tests can reach
// the counters without asking the manager.
class StageCameraManagerTest : public tarn::test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        // Fog and light values are picked by course, so the course is fixed before the manager
        // exists.
        gm()->setCourseType(tarn::CourseType::LakeAcer);
        manager = eng::GameObject::Create("StageCameraManager")->AddComponent<StageCameraManager>();
    }
    // Sets the underwater flag before registering, so the manager receives a finished camera. The
    // local slot is overwritten whether or not the manager accepts the camera, so a second camera
    // of the same type has to be created without this helper.
    CountingCamera* Add(CameraType type, bool underWater = false) {
        auto* camera = eng::GameObject::Create("Camera")->AddComponent<CountingCamera>();
        camera->m_IsUnderWaterCamera = underWater;
        manager->RegisterCamera(type, camera);
        cameras[size_t(type)] = camera;
        return camera;
    }
    // Fills every slot; only UnderwaterFightCamera is flagged as being below the surface.
    void AddAll() {
        for (int i = 0; i < StageCameraManager::CameraNum; ++i)
            Add(CameraType(i), CameraType(i) == CameraType::UnderwaterFightCamera);
    }
    // Lists the active cameras in enum order, so the expected lists have to be written in that
    // order too.
    std::vector<CameraType> Active() const {
        std::vector<CameraType> on;
        for (int i = 0; i < StageCameraManager::CameraNum; ++i)
            if (manager->IsCameraActive(CameraType(i))) on.push_back(CameraType(i));
        return on;
    }

    StageCameraManager* manager = nullptr;
    std::array<CountingCamera*, size_t(StageCameraManager::CameraNum)> cameras{};
};

// The cases run one after another on the same manager. Each exact list therefore also proves that
// the previous camera and its companion were switched off: after BoatCamera, the change to
// CastingCamera must remove AnotherWindowCamera as well.
TEST_F(StageCameraManagerTest, OneCameraAndItsCompanionAreActive) {
    AddAll();
    struct Case {
        CameraType to;
        std::vector<CameraType> active;
    };
    const Case kCases[] = {
        {CameraType::BoatCamera, {CameraType::BoatCamera, CameraType::AnotherWindowCamera}},
        {CameraType::CastingCamera, {CameraType::CastingCamera, CameraType::CastPointCamera}},
        {CameraType::CastingMoveCamera, {CameraType::CastingMoveCamera}},
        {CameraType::UnderwaterFightCamera, {CameraType::UnderwaterFightCamera}},
        {CameraType::FightCamera, {CameraType::FightCamera}},
        {CameraType::FishJumpCamera, {CameraType::FishJumpCamera}},
        {CameraType::LandingCamera, {CameraType::LandingCamera, CameraType::FishViewCamera}},
        {CameraType::PlayerCamera, {CameraType::PlayerCamera}},  // hidden first, then shown as the one
    };
    for (const Case& c : kCases) {
        manager->ChangeCamera(c.to);
        EXPECT_EQ(Active(), c.active) << int(c.to);
        EXPECT_EQ(manager->getCameraType(), c.to);
    }
}

// Asking for the camera already in use is not a no-op.
TEST_F(StageCameraManagerTest, AChangeToTheCurrentCameraRestartsEveryCamera) {
    AddAll();
    manager->ChangeCamera(CameraType::CastingCamera);
    manager->ChangeCamera(CameraType::CastingCamera);
    // Two changes give exactly two restarts for every camera, hidden ones included, and none come
    // from registration.
    for (const CountingCamera* camera : cameras) EXPECT_EQ(camera->phaseInits, 2);
    // The companion must survive the repeated change, not be switched off by it.
    EXPECT_TRUE(manager->IsCameraActive(CameraType::CastPointCamera));
}

TEST_F(StageCameraManagerTest, FogAndAmbientOfTheCourse) {
    AddAll();
    // The parameter arrays hold one entry per course, so this index picks LakeAcer's fog and light
    // throughout.
    const size_t c = size_t(tarn::CourseType::LakeAcer);
    const auto param = gm()->getCameraSettingParamTbl()->getCameraSettingParam();
    const auto light = gm()->getFishLightTbl()->getFishLightParam();
    // The casting view takes the CastPoint fog with the FishFight light.
    manager->ChangeCamera(CameraType::CastingCamera);
    EXPECT_EQ(eng::RenderSettings::fogEndDistance(), param.CastPointCameraFogParam[c]);
    EXPECT_EQ(eng::RenderSettings::fogColor(), param.CastPointFogOnColor[c]);
    EXPECT_EQ(eng::RenderSettings::ambientSkyColor(), light.FishFightLightColor[c]);
    // Below the surface the fog distance and colour come from the UnderFight entries instead.
    manager->ChangeCamera(CameraType::UnderwaterFightCamera);
    EXPECT_EQ(eng::RenderSettings::fogEndDistance(), param.UnderFightCameraFogParam[c]);
    EXPECT_EQ(eng::RenderSettings::fogColor(), param.UnderFightFogOnColor[c]);
    // Landing switches the ambient colour to the FishJump light, which is the value the last check
    // expects to find unchanged.
    manager->ChangeCamera(CameraType::LandingCamera);
    EXPECT_EQ(eng::RenderSettings::ambientSkyColor(), light.FishJumpLightColor[c]);
    // The boat and fight views leave the ambient colour as it was.
    manager->ChangeCamera(CameraType::BoatCamera);
    manager->ChangeCamera(CameraType::FightCamera);
    EXPECT_EQ(eng::RenderSettings::ambientSkyColor(), light.FishJumpLightColor[c]);
}

// The order of the cases matters: the view goes under, comes up for the jump, goes under again,
// stays there when the same camera is chosen twice, and surfaces for casting.
TEST_F(StageCameraManagerTest, TheSideOfTheSurfaceChangesOnlyAcrossIt) {
    AddAll();
    struct Case {
        CameraType to;
        bool under;
    };
    const Case kCases[] = {
        {CameraType::FightCamera, false},          {CameraType::UnderwaterFightCamera, true},
        {CameraType::FishJumpCamera, false},       {CameraType::UnderwaterFightCamera, true},
        {CameraType::UnderwaterFightCamera, true}, {CameraType::CastingCamera, false}};
    for (const Case& c : kCases) {
        manager->ChangeCamera(c.to);
        EXPECT_EQ(manager->IsUnderWaterView(), c.under) << int(c.to);
    }
}

// A slot belongs to the first camera registered for it; a later one is ignored and does not
// replace it.
TEST_F(StageCameraManagerTest, RegistrationKeepsTheFirstAndHidesThreeKinds) {
    CountingCamera* first = Add(CameraType::BoatCamera);
    // Made by hand because Add would overwrite the fixture's own entry for the boat camera.
    auto* second = eng::GameObject::Create("Camera")->AddComponent<CountingCamera>();
    manager->RegisterBoatCamera(second);
    // Registering null is accepted and leaves the slot empty, as the lookup below shows.
    manager->RegisterCastingCamera(nullptr);
    EXPECT_EQ(manager->GetCameraBase(CameraType::BoatCamera), first);
    EXPECT_EQ(manager->GetCameraBase(CameraType::CastingCamera), nullptr);
    // These three types are deactivated as soon as they register, before any camera change.
    for (CameraType hidden : {CameraType::PlayerCamera, CameraType::FishHitCamera, CameraType::FightCamera})
        EXPECT_FALSE(Add(hidden)->gameObject()->activeSelf()) << int(hidden);
    // Other types, such as the landing camera, stay active until a change hides them.
    EXPECT_TRUE(Add(CameraType::LandingCamera)->gameObject()->activeSelf());
    // The casting slot, among others, is still empty, so preparation does not count as complete.
    EXPECT_FALSE(manager->isCompletePreparation());
}

TEST_F(StageCameraManagerTest, EmptySlotsAreSkipped) {
    // The HUD may switch to the boat camera before every camera has started.
    CountingCamera* boat = Add(CameraType::BoatCamera);
    CountingCamera* landing = Add(CameraType::LandingCamera);
    manager->ChangeCamera(CameraType::BoatCamera);
    manager->ChangeCamera(CameraType::LandingCamera);
    // The casting slot is empty, yet the change still goes through: both registered cameras are
    // hidden and the current camera becomes null.
    manager->ChangeCamera(CameraType::CastingCamera);
    EXPECT_FALSE(boat->gameObject()->activeSelf());
    EXPECT_FALSE(landing->gameObject()->activeSelf());
    // Each of the three changes restarts the boat camera, even the one whose target is missing.
    EXPECT_EQ(boat->phaseInits, 3);
    EXPECT_EQ(manager->getCurrentCamera(), nullptr);
    // With no fight camera and no current camera, both calls must simply return. Nothing is
    // asserted afterwards; reaching the end of the test is the check.
    manager->cameraSwing(CameraType::FightCamera);
    manager->SurfaceAndUnderCameraRotationReset(-30);
}

}  // namespace
