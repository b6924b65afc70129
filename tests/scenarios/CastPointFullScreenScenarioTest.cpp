// The cast-point view's frame and its full-screen switch in the "Game" scene, pressed by touch: the
// frame and the FULL button show while the angler aims, FULL puts the view over the whole screen and
// shows BACK in its place, BACK returns it to its corner, and the boat camera hides the frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/hud/CommonGUI.h"
#include "game/outing/CastPointCamera.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

class CastPointFullScreen : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);  // the fade-in
    }
    void TearDown() override {
        eng::Input::Reset();
        OutingFixture::TearDown();
    }
    void Tap(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        feed->Down(0, p.x, p.y);
        Step();
        feed->Up(0);
        Step(2);
    }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    struct Looks {
        bool frame, corner, full, back;
    };
    static Looks Seen() {
        CommonGUI* c = CommonGUI::Instance();
        return {Shown(c->m_CameraFrame), Shown(c->m_CameraFrameObject), Shown(c->m_CameraChangeButton),
                Shown(c->m_CameraChangeButton_After)};
    }
    static eng::Rect ViewRect() { return cameras()->mCastPointCamera->rect(); }

    std::unique_ptr<test::TouchFeed> feed;
};

TEST_F(CastPointFullScreen, TheSwitchTakesTheViewToTheWholeScreenAndBack) {
    // The boat camera at the start: no second view, no frame.
    Looks l = Seen();
    EXPECT_FALSE(l.frame || l.corner || l.full || l.back);

    Tap("StandUpButton");
    RunFor(1.0f);
    ASSERT_TRUE(cameras()->IsCameraActive(StageCameraManager::CameraType::CastPointCamera));
    const eng::Rect corner = ViewRect();
    EXPECT_LT(corner.width, 0.5f);
    l = Seen();
    EXPECT_TRUE(l.frame && l.corner && l.full);
    EXPECT_FALSE(l.back);

    Tap("CameraChangeButton");
    EXPECT_TRUE(cameras()->IsFullScreen);
    EXPECT_TRUE(cameras()->getCastPointCamera()->ScreenSwitching());
    const eng::Rect full = ViewRect();
    EXPECT_FLOAT_EQ(full.x, 0.0f);
    EXPECT_FLOAT_EQ(full.y, 0.0f);
    EXPECT_FLOAT_EQ(full.width, 1.0f);
    EXPECT_FLOAT_EQ(full.height, 1.0f);
    l = Seen();
    EXPECT_TRUE(l.frame && l.back);
    EXPECT_FALSE(l.corner || l.full);

    Tap("CameraChangeButton_After");
    EXPECT_FALSE(cameras()->IsFullScreen);
    const eng::Rect back = ViewRect();
    EXPECT_FLOAT_EQ(back.x, corner.x);
    EXPECT_FLOAT_EQ(back.y, corner.y);
    EXPECT_FLOAT_EQ(back.width, corner.width);
    EXPECT_FLOAT_EQ(back.height, corner.height);
    l = Seen();
    EXPECT_TRUE(l.frame && l.corner && l.full);
    EXPECT_FALSE(l.back);

    // Sitting down goes back to the boat camera: the second view and its frame go.
    Tap("SitDownButton");
    RunFor(1.0f);
    l = Seen();
    EXPECT_FALSE(l.frame || l.corner || l.full || l.back);
}

}  // namespace
}  // namespace tarn
