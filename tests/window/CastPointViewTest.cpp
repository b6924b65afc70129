// The Game scene drawn from the casting camera: the cast-point view in its picture at the top, with
// the white wire frame of the range box in it. The frame is written to the build folder as
// cast_point_view.png for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/outing/StageCameraManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

bool CastPointWire(eng::Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

class CastPointView : public tarn::test::WindowFixture {};

TEST_F(CastPointView, TheCornerShowsTheRangeBox) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);  // the placement, then the fade-in
    tarn::StageCameraManager::Instance()->ChangeCamera(tarn::StageCameraManager::CameraType::CastingCamera);
    Step(10);
    const eng::Image frame = tarn::test::Picture("cast_point_view.png");
    ASSERT_TRUE(frame.valid());
    // The picture's part of the screen (from the bottom left).
    const eng::Rect r = tarn::StageCameraManager::Instance()->mCastPointCamera->rect();
    int wire = 0;
    for (int y = int(kHeight * r.y) + 2; y < int(kHeight * (r.y + r.height)) - 2; ++y)
        for (int x = int(kWidth * r.x) + 2; x < int(kWidth * (r.x + r.width)) - 2; ++x)
            wire += CastPointWire(At(frame, x, y));
    EXPECT_GT(wire, 20) << "white wire-frame pixels in the corner view";
}

}  // namespace
