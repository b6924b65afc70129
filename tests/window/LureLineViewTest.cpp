// The player's lure hanging under the rod tip while the angler aims in the "Game" scene, drawn for
// real from close by. The picture is kept as
// lure_line_view.png in the build folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/CameraBase.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

using V = eng::Vector3;

// Large enough that the HUD's corner panels leave the middle of the picture to the lure.
class LureLineView : public tarn::test::WindowFixture {
  protected:
    static constexpr int kViewWidth = 960, kViewHeight = 540;
    LureLineView() : WindowFixture(kViewWidth, kViewHeight) {}
};

TEST_F(LureLineView, TheLureHangsOnItsLineUnderTheRodTip) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    // The angler stands up to aim: the lure hangs on its line under the rod tip.
    tarn::InGameGUIManager::Instance()->castingCoroutine();
    Step(20);
    tarn::PlayerManager* pm = tarn::PlayerManager::Instance();
    ASSERT_TRUE(pm->SummaryLure());
    tarn::Player* player = pm->Player();
    ASSERT_TRUE(player && player->m_RodBoneTop);
    const V tip = player->m_RodBoneTop->transform()->position();
    const V lure = pm->SummaryLure()->transform()->position();
    // While aiming the lure hangs straight under the tip.
    EXPECT_NEAR(lure.x, tip.x, 0.02f);
    EXPECT_NEAR(lure.z, tip.z, 0.02f);
    EXPECT_LT(lure.y, tip.y);
    // Every view of the scene looks at the lure's side from 0.6 m, a little above it.
    const V target = lure + V(0.0f, 0.15f, 0.0f);
    const V eye = target + V(0.55f, 0.05f, -0.25f);
    for (eng::Camera* camera : eng::Camera::allCameras()) {
        if (camera->orthographic()) continue;
        // The stage cameras' rigs would move them back: they hold still for this picture.
        for (tarn::CameraBase* rig : camera->gameObject()->GetComponents<tarn::CameraBase>())
            rig->set_enabled(false);
        camera->transform()->set_position(eye);
        camera->transform()->LookAt(target);
    }
    Step(2);
    const eng::Image frame = tarn::test::Picture("lure_line_view.png");
    ASSERT_TRUE(frame.valid());
    // While aiming the casting screen is open, so the line is worked out but not drawn; the lure itself
    // shows bright against the dark water below the middle of the picture.
    int bright = 0;
    for (int y = 60; y < kViewHeight / 2; ++y)
        for (int x = kViewWidth / 2 - 60; x <= kViewWidth / 2 + 60; ++x) {
            const eng::Color32 c = At(frame, x, y);
            bright += int(c.r) + int(c.g) + int(c.b) > 540;
        }
    EXPECT_GT(bright, 20) << "lure pixels below the middle";
}

}  // namespace
