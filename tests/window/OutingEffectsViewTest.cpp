// The outing's effects drawn for real: a jump splash made by the Game scene's effect maker beyond
// the boat shows as a burst of white spray, and removes itself once spent. The frame with the splash is
// written beside the test binary (splash.png) to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/fish/EffectManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class OutingEffectsView : public tarn::test::WindowFixture {
  protected:
    OutingEffectsView() : WindowFixture(960, 540) {}

    // The view drawn over the whole screen: the full-screen camera in front.
    static const eng::Camera* MainView() {
        const eng::Camera* best = nullptr;
        for (const eng::Camera* c : eng::Camera::allCameras()) {
            if (!c->isActiveAndEnabled() || c->rect().width < 0.99f || c->orthographic()) continue;
            if (!best || c->depth() > best->depth()) best = c;
        }
        return best;
    }
    // Pixels within 40 of a point of the screen that are near white now and were not before.
    static int Spray(const eng::Image& frame, const eng::Image& before, const eng::Vector3& centre) {
        auto white = [](eng::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
        int n = 0;
        for (int y = int(centre.y) - 40; y < int(centre.y) + 40; ++y)
            for (int x = int(centre.x) - 40; x < int(centre.x) + 40; ++x) {
                if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                n += white(At(frame, x, y)) && !white(At(before, x, y));
            }
        return n;
    }
};

TEST_F(OutingEffectsView, AJumpSplashShowsAsWhiteSprayAndGoes) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    const eng::Camera* view = MainView();
    ASSERT_NE(view, nullptr);
    const eng::Image before = eng::RenderSystem::ReadScreen();
    // On the open water 10 m beyond the boat as the view looks, where a jumping fish comes down.
    eng::GameObject* boat = eng::GameObject::Find("Boat");
    ASSERT_NE(boat, nullptr);
    eng::Vector3 ahead = view->transform()->forward();
    ahead.y = 0.0f;
    eng::Vector3 at = boat->transform()->position() + ahead.normalized() * 10.0f;
    at.y = 0.0f;
    const eng::Vector3 onScreen = view->WorldToScreenPoint(at);
    ASSERT_GT(onScreen.z, 0.0f);
    eng::Ref<eng::GameObject> splash =
        tarn::EffectManager::Instance()->callEffect_2(tarn::EffectManager::EffectType::Splash00, at);
    ASSERT_TRUE(splash);
    Step(5);
    const eng::Image during = tarn::test::Picture("splash.png");
    EXPECT_GT(Spray(during, before, onScreen), 40) << "at " << onScreen.x << ", " << onScreen.y;
    Step(45);  // a second and a half: every drop has fallen back and the splash has removed itself
    EXPECT_FALSE(splash);
}

}  // namespace
