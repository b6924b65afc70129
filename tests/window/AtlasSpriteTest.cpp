// Sprites that show a part of an atlas picture drawn for real: the part named by its pixel rect
// from the picture's top-left corner, or the whole picture, tinted by the fill, batched with the
// simple looks around them; and canvas raw images by their uv rect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::GameObject;
using eng::Vector3;
using tarn::test::Near;

class AtlasSprite : public tarn::test::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        eng::Resources::SetRoot(TARN_TEST_FIXTURES);
    }
    void TearDown() override {
        eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
        WindowFixture::TearDown();
    }
};

TEST_F(AtlasSprite, ARectOfThePictureOrAllOfIt) {
    // The fixture picture is 2 x 2: red, green on top; blue, white below.
    const auto sprites = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
        {"name": "green", "size": [40, 40], "texture": "models/Quadrants", "rect": [1, 0, 1, 1]},
        {"name": "whole", "size": [40, 40], "texture": "models/Quadrants"},
        {"name": "halfRed", "size": [40, 40], "texture": "models/Quadrants", "rect": [0, 0, 1, 1],
         "fill": "#808080"},
        {"name": "box", "size": [20, 20], "fill": "#ffff00"}]})"),
                                                         "Atlas");
    ASSERT_TRUE(sprites);
    ASSERT_EQ(sprites->Count(), 4);
    // Without a 2D camera one unit is one pixel and the origin is the middle of the screen (160, 120).
    auto place = [&](const char* name, float x, float y) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<eng::Sprite>(sprites, name);
        go->transform()->set_position(Vector3(x, y, 0));
    };
    place("green", -60, 0);   // screen 80..120 x 100..140
    place("whole", 60, 0);    // screen 200..240 x 100..140
    place("halfRed", 0, 60);  // screen 140..180 x 160..200
    place("box", 0, -60);     // screen 150..170 x 50..70
    Step();
    // The three pictures of one atlas go in one batch, the plain box after them in another: a run
    // of pictures this large is drawn by the pictures' own program.
    EXPECT_EQ(window().renderer()->lastLayerDrawCalls(), 2);
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(Near(At(frame, 100, 120), 0, 255, 0, 6));
    // The whole picture upright: the middles of its quarters (within the blend of filtering, as
    // pixel centres sit half a pixel off a texel's centre).
    EXPECT_TRUE(Near(At(frame, 210, 130), 255, 0, 0, 16));
    EXPECT_TRUE(Near(At(frame, 230, 130), 0, 255, 0, 16));
    EXPECT_TRUE(Near(At(frame, 210, 110), 0, 0, 255, 16));
    EXPECT_TRUE(Near(At(frame, 230, 110), 255, 255, 255, 16));
    // Tinted by a half grey fill.
    EXPECT_TRUE(Near(At(frame, 160, 180), 128, 0, 0, 6));
    EXPECT_TRUE(Near(At(frame, 160, 60), 255, 255, 0));
    EXPECT_TRUE(Near(At(frame, 160, 120), 0, 0, 0));
}

// Small labelled buttons, boxes and glyphs one after another, share one draw; a large panel after
// them gets a draw of its own. Both look as they would alone.
TEST_F(AtlasSprite, SmallShapesOfMixedKindsShareADraw) {
    const auto sprites = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
        {"name": "button", "size": [24, 16], "fill": "#2040c0", "label": "OK"},
        {"name": "panel", "size": [100, 80], "fill": "#c04020"}]})"),
                                                         "Mixed");
    ASSERT_TRUE(sprites);
    // One unit is one pixel, the origin the middle of the screen (160, 120).
    for (int i = 0; i < 10; ++i) {
        GameObject* go = GameObject::Create("button");
        go->AddComponent<eng::Sprite>(sprites, "button");
        go->transform()->set_position(Vector3(-135.0f + 30.0f * float(i), 90, 0));  // y 102..118 above
    }
    GameObject* panel = GameObject::Create("panel");
    panel->AddComponent<eng::Sprite>(sprites, "panel");
    panel->transform()->set_position(Vector3(0, -50, 0));  // screen 110..210 x 30..110
    Step();
    EXPECT_EQ(window().renderer()->lastLayerDrawCalls(), 2);
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    // The first button's left end (screen 13..37 x 202..218), clear of its label.
    EXPECT_TRUE(Near(At(frame, 15, 210), 0x20, 0x40, 0xc0, 6));
    EXPECT_TRUE(Near(At(frame, 160, 70), 0xc0, 0x40, 0x20, 6));
    EXPECT_TRUE(Near(At(frame, 160, 160), 0, 0, 0));
}

TEST_F(AtlasSprite, ARawImageShowsItsTextureByUvRect) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
    cam->set_backgroundColor(eng::Color(0, 0, 0, 1));
    auto* canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
    // Canvas (0, 0) is screen (160, 120) at scale 1.
    auto place = [&](const char* name, float x, eng::Rect uv) {
        GameObject* go = GameObject::Create(name, canvas->transform());
        auto* rt = eng::ui::RectTransform::Of(go);
        rt->set_sizeDelta(eng::Vector2(40, 40));
        rt->set_anchoredPosition(eng::Vector2(x, 0));
        auto* raw = go->AddComponent<eng::ui::RawImage>();
        raw->set_texture("models/Quadrants");
        raw->set_uvRect(uv);
    };
    // uv from the lower left: the upper right quarter is green, the lower left blue.
    place("UpperRight", -60, eng::Rect(0.5f, 0.5f, 0.5f, 0.5f));  // screen 80..120 x 100..140
    place("LowerLeft", 60, eng::Rect(0, 0, 0.5f, 0.5f));          // screen 200..240 x 100..140
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(Near(At(frame, 100, 120), 0, 255, 0, 6));
    EXPECT_TRUE(Near(At(frame, 220, 120), 0, 0, 255, 6));
}

}  // namespace
