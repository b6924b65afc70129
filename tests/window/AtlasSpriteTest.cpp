// Sprites that show a part of an atlas picture drawn for real: the part named by its pixel rect
// from the picture's top-left corner, or the whole picture, tinted by the fill, batched with the
// simple looks around them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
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

}  // namespace
