// The Game scene's stage cameras as the outing builds them: every slot holds its real camera, the
// outing opens on the boat, and the catch's changes show each view with its companion, the
// cast-point picture in its corner with the range box under it and the fog switches set per course.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/angler/FishRangeBox.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/FishManager.h"
#include "game/outing/AnotherWindowCamera.h"
#include "game/outing/AquaticCamera.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/CastingCamera.h"
#include "game/outing/CastingMoveCamera.h"
#include "game/outing/FightCamera.h"
#include "game/outing/FightPlayerCamera.h"
#include "game/outing/FishHitCamera.h"
#include "game/outing/FishJumpCamera.h"
#include "game/outing/FishViewCamera.h"
#include "game/outing/FogOnCamera.h"
#include "game/outing/LandingCamera.h"
#include "game/outing/PlayerCamera.h"
#include "game/scenes/GameScene.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

// The cast-point view's place on the screen (the camera keeps its rect by its edges).
void ExpectPictureInPicture(const eng::Rect& r) {
    const eng::Rect& want = GameScene::CastPointViewRect;
    EXPECT_NEAR(r.x, want.x, 1e-6f);
    EXPECT_NEAR(r.y, want.y, 1e-6f);
    EXPECT_NEAR(r.width, want.width, 1e-6f);
    EXPECT_NEAR(r.height, want.height, 1e-6f);
}

using CameraType = StageCameraManager::CameraType;

class OutingCameras : public test::OutingFixture {
  protected:
    template <class T>
    bool SlotIs(CameraType type) const {
        return dynamic_cast<T*>(cameras()->GetCameraBase(type)) != nullptr;
    }
};

TEST_F(OutingCameras, EverySlotHoldsItsCameraAndTheCatchShowsEachView) {
    Record(Status::FreeFishing, 6, 0, Weather::Sunny);
    Enter();
    // The outing opens on the boat once its screen has faded in.
    ASSERT_TRUE(RunUntil([] { return hud()->OpenGUI() != nullptr; }, 4.0f));
    Step(30);
    ASSERT_TRUE(cameras()->isCompletePreparation());
    EXPECT_TRUE(SlotIs<PlayerCamera>(CameraType::PlayerCamera));
    EXPECT_TRUE(SlotIs<FishHitCamera>(CameraType::FishHitCamera));
    EXPECT_TRUE(SlotIs<FightCamera>(CameraType::FightCamera));
    EXPECT_TRUE(SlotIs<AnotherWindowCamera>(CameraType::AnotherWindowCamera));
    EXPECT_TRUE(SlotIs<CastingCamera>(CameraType::CastingCamera));
    EXPECT_TRUE(SlotIs<CastingMoveCamera>(CameraType::CastingMoveCamera));
    EXPECT_TRUE(SlotIs<UnderwaterFightCamera>(CameraType::UnderwaterFightCamera));
    EXPECT_TRUE(SlotIs<AquaticCamera>(CameraType::AquaticCamera));
    EXPECT_TRUE(SlotIs<CastPointCamera>(CameraType::CastPointCamera));
    EXPECT_TRUE(SlotIs<FightPlayerCamera>(CameraType::FightPlayerCamera));
    EXPECT_TRUE(SlotIs<FishJumpCamera>(CameraType::FishJumpCamera));
    EXPECT_TRUE(SlotIs<LandingCamera>(CameraType::LandingCamera));
    EXPECT_TRUE(SlotIs<FishViewCamera>(CameraType::FishViewCamera));
    EXPECT_EQ(cameras()->getCameraType(), CameraType::BoatCamera);
    EXPECT_TRUE(cameras()->IsCameraActive(CameraType::AnotherWindowCamera));
    ASSERT_NE(eng::Camera::main(), nullptr);
    EXPECT_EQ(eng::Camera::main()->gameObject(),
              cameras()->GetCameraBase(CameraType::BoatCamera)->gameObject());
    EXPECT_EQ(cameras()->RewardsUnderwaterFightCamera(),
              cameras()->GetCameraBase(CameraType::UnderwaterFightCamera));

    // Standing to aim: the cast-point view in its corner, the range box seated and drawn under it.
    cameras()->ChangeCamera(CameraType::CastingCamera);
    Step(5);
    EXPECT_EQ(cameras()->getCameraType(), CameraType::CastingCamera);
    EXPECT_TRUE(cameras()->IsCameraActive(CameraType::CastingCamera));
    EXPECT_TRUE(cameras()->IsCameraActive(CameraType::CastPointCamera));
    CastPointCamera* view = cameras()->getCastPointCamera();
    ASSERT_NE(view, nullptr);
    eng::Camera* lens = view->getCastPointCamera();
    ASSERT_NE(lens, nullptr);
    ExpectPictureInPicture(lens->rect());
    FishRangeBox* box = FishManager::Instance()->fishRangeBox.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetPhase(), FishRangeBox::Phase::Move);
    for (const auto& edge : box->mLinePoint) EXPECT_TRUE(edge->enabled());
    EXPECT_EQ(cameras()->GetFishRangeBoxPos(), box->transform()->position());
    // The course's cast-point fog is the view's own, not the scene's.
    const auto param = gm()->getCameraSettingParamTbl()->getCameraSettingParam();
    const size_t c = size_t(gm()->getCourseType());
    EXPECT_FLOAT_EQ(cameras()->mCastPointCameraFog->m_FogEndDistance, param.CastPointCameraFogParam[c]);
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogEndDistance(), 340.0f);
    // Full screen and back.
    view->ScreenSwitching(true);
    EXPECT_EQ(lens->rect(), eng::Rect(0, 0, 1, 1));
    view->ScreenSwitching(false);
    ExpectPictureInPicture(lens->rect());

    // The cast, the retrieve under water, a jump, and the landing with its companion.
    const CameraType kViews[] = {CameraType::CastingMoveCamera, CameraType::UnderwaterFightCamera,
                                 CameraType::FightCamera,       CameraType::UnderwaterFightCamera,
                                 CameraType::FishJumpCamera,    CameraType::LandingCamera};
    for (CameraType type : kViews) {
        cameras()->ChangeCamera(type);
        Step(3);
        EXPECT_TRUE(cameras()->IsCameraActive(type)) << int(type);
        // The view on screen is the main camera, which billboards and world labels face.
        ASSERT_NE(eng::Camera::main(), nullptr) << int(type);
        EXPECT_EQ(eng::Camera::main()->gameObject(), cameras()->GetCameraBase(type)->gameObject())
            << int(type);
        EXPECT_FALSE(cameras()->IsCameraActive(CameraType::CastPointCamera)) << int(type);
    }
    EXPECT_TRUE(cameras()->IsCameraActive(CameraType::FishViewCamera));
    auto* landing = cameras()->GetCameraBase(CameraType::LandingCamera);
    EXPECT_EQ(landing->transform()->localPosition(), eng::Vector3(0.0f, 1.0f, 3.0f));
    EXPECT_FLOAT_EQ(cameras()->mUnderFightCameraFog->m_FogEndDistance, param.UnderFightCameraFogParam[c]);
}

}  // namespace
}  // namespace tarn
