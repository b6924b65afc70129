// The flat layers draw a large box as its frame and a flat inside: the same pixels as the box drawn
// whole, for rounded and bordered panels, translucent and solid ones, a border with a clear inside,
// a filled gauge and a box cut by a scroll view, over a background that blending would show through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;

class BoxSplit : public tarn::test::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
        cam->set_backgroundColor(Color(0.1f, 0.2f, 0.3f, 1));
        canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
    }
    eng::ui::Image* Box(Vector2 size, Vector2 pos, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("Box", (parent ? parent : canvas->gameObject())->transform());
        auto* rt = eng::ui::RectTransform::Of(go);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        return go->AddComponent<eng::ui::Image>();
    }
    eng::ui::Image* Panel(const char* sprite, Vector2 size, Vector2 pos, GameObject* parent = nullptr) {
        eng::ui::Image* image = Box(size, pos, parent);
        image->set_sprite(sprite);
        image->set_type(eng::ui::Image::Type::Sliced);  // the look's own border and corners, in pixels
        return image;
    }
    eng::ui::Canvas* canvas = nullptr;
};

TEST_F(BoxSplit, ALargeBoxDrawsThePixelsOfTheWholeBox) {
    // Stripes under everything, so that a wrong blend or a pixel drawn twice shows.
    for (int i = 0; i < 8; ++i)
        Box({20, 240}, {float(i * 40 - 140), 0})->set_color(Color(0.9f, 0.6f - 0.05f * float(i), 0.1f, 1));
    struct Case {
        const char* sprite;  // none: a plain box of the colour
        Vector2 size, pos;
        Color color;
    };
    const Case cases[] = {
        // Translucent, rounded (24) with a 4-pixel white border, at odd places and sizes.
        {"mission_panel", {231.3f, 151.7f}, {-20.4f, 10.6f}, Color::white()},
        // The same tinted solid: its inside is drawn without blending.
        {"mission_tile", {120.5f, 90.2f}, {70.3f, -60.1f}, Color::white()},
        // A border with a clear inside: the inside is not drawn at all.
        {"op_use_mark", {200.0f, 110.0f}, {0.5f, -10.5f}, Color::white()},
        // Plain boxes, translucent and solid, partly off the screen.
        {nullptr, {150.2f, 80.7f}, {-100.3f, -70.2f}, Color(0.2f, 0.9f, 0.4f, 0.45f)},
        {nullptr, {140.0f, 100.0f}, {130.0f, 90.0f}, Color(0.8f, 0.1f, 0.6f, 1.0f)},
    };
    for (const Case& c : cases) {
        eng::ui::Image* image = c.sprite ? Panel(c.sprite, c.size, c.pos) : Box(c.size, c.pos);
        image->set_color(c.color);
    }
    // A gauge filled to 60 %, and a panel seen through a scroll view's viewport.
    eng::ui::Image* gauge = Box({180, 90}, {0, 70});
    gauge->set_color(Color(1, 1, 1, 0.7f));
    gauge->set_type(eng::ui::Image::Type::Filled);
    gauge->set_fillAmount(0.6f);
    GameObject* view = GameObject::Create("Scroll", canvas->transform());
    eng::ui::RectTransform::Of(view)->set_sizeDelta(Vector2(130, 90));
    eng::ui::RectTransform::Of(view)->set_anchoredPosition(Vector2(-60, 40));
    auto* scroll = view->AddComponent<eng::ui::ScrollRect>();
    eng::ui::Image* content = Panel("mission_panel", {260, 200}, {30, -20}, view);
    scroll->set_content(content->rectTransform());

    eng::sdl::GlRenderer* gl = window().renderer();
    ASSERT_NE(gl, nullptr);
    Step();
    const eng::Image split = eng::RenderSystem::ReadScreen();
    const int splitCalls = gl->lastLayerDrawCalls();
    gl->set_splitBoxes(false);
    Step();
    const eng::Image whole = eng::RenderSystem::ReadScreen();
    const int wholeCalls = gl->lastLayerDrawCalls();
    gl->set_splitBoxes(true);
    ASSERT_TRUE(split.valid());
    ASSERT_EQ(split.rgb.size(), whole.rgb.size());
    EXPECT_GT(splitCalls, wholeCalls) << "the large boxes were not split";
    // The same pixels: a channel may round the other way (by one) on the soft edges, where the shape's
    // place within it is worked out across other triangles, and nowhere else.
    size_t differ = 0;
    int worst = 0;
    for (size_t i = 0; i < split.rgb.size(); ++i) {
        const int d = std::abs(int(split.rgb[i]) - int(whole.rgb[i]));
        worst = std::max(worst, d);
        if (d) ++differ;
    }
    EXPECT_LE(worst, 1);
    EXPECT_LT(differ, split.rgb.size() / 200) << "of " << split.rgb.size() << " channels";
    // The translucent panel's inside lets the stripes through: two stripes differ under it.
    EXPECT_NE(At(split, 141, 130).g, At(split, 161, 130).g);
}

}  // namespace
