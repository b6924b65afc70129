// Canvas details drawn for real: images named from the game's sprite collections, group alpha,
// filled gauges, scroll views that show their content only inside the viewport, sprite-font text, and
// a 2D camera that follows a new window size.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;
using tarn::test::Near;

// A black background and a canvas of scale 1: canvas (0, 0) is screen (160, 120).
class CanvasLayer : public tarn::test::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        canvas = BlackScreenCanvas();
    }
    eng::ui::Image* ImageAt(const char* name, Vector2 size, Vector2 pos, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, (parent ? parent : canvas->gameObject())->transform());
        auto* rt = eng::ui::RectTransform::Of(go);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        return go->AddComponent<eng::ui::Image>();
    }
    eng::ui::Canvas* canvas = nullptr;
};

TEST_F(CanvasLayer, ImagesGroupsAndGauges) {
    // "button_action_fast": #2f6fb5 inside a 3-pixel white border, at 112 x 112 (drawn 1:1).
    ImageAt("Fast", {112, 112}, {-100, 50})->set_sprite("button_action_fast");  // screen 4..116 x 114..226
    // A white image under a group at half alpha: grey 128 over black.
    GameObject* group = GameObject::Create("Group", canvas->transform());
    eng::ui::RectTransform::Of(group);
    group->AddComponent<eng::ui::CanvasGroup>()->set_alpha(0.5f);
    ImageAt("Faded", {40, 40}, {60, 60}, group);  // screen 200..240 x 160..200
    // A red gauge filled to 25 %: screen 100..200 x 20..40 holds red only up to x 125.
    auto* gauge = ImageAt("Gauge", {100, 20}, {-10, -90});
    gauge->set_color(Color(1, 0, 0, 1));
    gauge->set_type(eng::ui::Image::Type::Filled);
    gauge->set_fillAmount(0.25f);
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(Near(At(frame, 60, 140), 0x2f, 0x6f, 0xb5));
    EXPECT_TRUE(Near(At(frame, 60, 115), 255, 255, 255));
    EXPECT_TRUE(Near(At(frame, 220, 180), 128, 128, 128, 2));
    EXPECT_TRUE(Near(At(frame, 110, 30), 255, 0, 0));
    EXPECT_TRUE(Near(At(frame, 150, 30), 0, 0, 0));
}

TEST_F(CanvasLayer, ScrollContentShowsOnlyInsideTheViewport) {
    // A 100 x 50 viewport at the centre (screen 110..210 x 95..145) and a green row of content twice
    // as wide: its part beyond the viewport is not drawn.
    GameObject* view = GameObject::Create("Scroll", canvas->transform());
    eng::ui::RectTransform::Of(view)->set_sizeDelta(Vector2(100, 50));
    auto* scroll = view->AddComponent<eng::ui::ScrollRect>();
    auto* row = ImageAt("Row", {200, 20}, {0, 0}, view);
    row->set_color(Color(0, 1, 0, 1));
    scroll->set_content(row->rectTransform());
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(Near(At(frame, 160, 120), 0, 255, 0));
    EXPECT_TRUE(Near(At(frame, 205, 120), 0, 255, 0));
    EXPECT_TRUE(Near(At(frame, 220, 120), 0, 0, 0));
    EXPECT_TRUE(Near(At(frame, 80, 120), 0, 0, 0));
}

TEST_F(CanvasLayer, SpriteTextDrawsAtItsAnchor) {
    GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    GameObject* go = GameObject::Create("Score");
    auto* text = go->AddComponent<eng::SpriteText>();
    text->set_text("ああ");
    text->set_fontSize(40);
    text->set_anchor(eng::TextAnchor::LowerLeft);
    go->transform()->set_position(eng::Vector3(0, 0, 0));  // its lower-left corner at screen (160, 120)
    text->Commit();
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    int right = 0, elsewhere = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (At(frame, x, y).r < 128) continue;
            (x >= 158 && y >= 118 && x < 250 && y < 170 ? right : elsewhere) += 1;
        }
    EXPECT_GT(right, 40) << "the text is not above and right of its anchor";
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(CanvasLayer, ANewWindowSizeReachesTheScreenAndThe2DCamera) {
    auto* camera = GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    SDL_Window* w = SDL_GL_GetCurrentWindow();
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 400, 300);
    for (int i = 0; i < 60 && eng::Screen::width() != 400; ++i) {
        SDL_Delay(5);
        Step();
    }
    if (eng::Screen::width() != 400) GTEST_SKIP() << "this display did not resize the window";
    EXPECT_EQ(eng::Screen::height(), 300);
    EXPECT_EQ(camera->targetResolution(), Vector2(400, 300));
    Step();
    EXPECT_EQ(eng::RenderSystem::ReadScreen().width, 400);
}

}  // namespace
