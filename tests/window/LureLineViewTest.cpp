// The player's lure hanging on its line under the rod tip in the "Game" scene, drawn for real from
// close by: the pale line runs down from the tip to the lure. The picture is kept as
// lure_line_view.png in the build folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/angler/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

using V = eng::Vector3;

// The line's pale grey-white, well apart from the sky and the water behind it.
bool LineColour(eng::Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 180 && c.r >= c.b;
}

class LureLineView : public tarn::test::WindowFixture {};

TEST_F(LureLineView, TheLureHangsOnItsLineUnderTheRodTip) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::PlayerManager* pm = tarn::PlayerManager::Instance();
    ASSERT_TRUE(pm->SummaryLure());
    tarn::Player* player = pm->Player();
    ASSERT_TRUE(player && player->m_RodBoneTop);
    const V tip = player->m_RodBoneTop->transform()->position();
    const V lure = pm->SummaryLure()->transform()->position();
    // Before the first cast the lure hangs straight under the tip.
    EXPECT_NEAR(lure.x, tip.x, 1e-3f);
    EXPECT_NEAR(lure.z, tip.z, 1e-3f);
    EXPECT_LT(lure.y, tip.y);
    // Every view of the scene looks at the lure's side from 0.6 m, a little above it.
    const V target = lure + V(0.0f, 0.15f, 0.0f);
    const V eye = target + V(0.55f, 0.05f, -0.25f);
    for (eng::Camera* camera : eng::Camera::allCameras()) {
        if (camera->orthographic()) continue;
        camera->transform()->set_position(eye);
        camera->transform()->LookAt(target);
    }
    Step(2);
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(frame.valid());
    eng::RenderSystem::CaptureScreenshot(std::string(TARN_TEST_BINARY_DIR) + "/lure_line_view.png");
    // The line comes down through the middle of the picture to the lure 0.15 m below its centre:
    // rows above the middle hold line pixels near the centre column.
    for (int y : {kHeight / 2 + 60, kHeight / 2 + 20}) {
        int found = 0;
        for (int x = kWidth / 2 - 30; x <= kWidth / 2 + 30; ++x) found += LineColour(At(frame, x, y));
        EXPECT_GT(found, 0) << "line pixels in row " << y;
    }
}

}  // namespace
