// The HUD's sprites drawn from their atlas rectangles: every one shows something of its picture at
// its middle, on a black screen. The frame is also written beside the test binary to look at.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::GameObject;

class HudSprite : public tarn::test::WindowFixture {};

TEST_F(HudSprite, EveryAtlasSpriteShowsItsPicture) {
    if (IsSkipped()) return;
    auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
    cam->set_backgroundColor(eng::Color(0, 0, 0, 1));
    const auto hud = eng::SpriteCollection::Load("Hud");
    ASSERT_TRUE(hud);
    ASSERT_GT(hud->Count(), 0);
    // Without a 2D camera one unit is one pixel from the middle of the screen; cells of 32 pixels,
    // each sprite scaled to fit 28.
    constexpr int kColumns = 10, kCell = 32;
    std::vector<std::pair<int, int>> middles;
    for (int i = 0; i < hud->Count() && i < kColumns * 7; ++i) {
        const eng::SpriteDefinition* def = hud->GetSprite(i);
        GameObject* go = GameObject::Create(def->name);
        go->AddComponent<eng::Sprite>(hud, def->name);
        const int cx = 16 + (i % kColumns) * kCell, cy = 240 - 16 - (i / kColumns) * kCell;
        go->transform()->set_position({float(cx - 160), float(cy - 120), 0});
        const float scale = 28.0f / std::max(def->size.x, def->size.y);
        go->transform()->set_localScale({scale, scale, 1});
        middles.push_back({cx, cy});
    }
    Step();
    const eng::Image frame = tarn::test::Picture("hud_sprites.png");
    ASSERT_TRUE(frame.valid());
    // A sprite whose rectangle missed its picture would leave its cell black.
    for (size_t i = 0; i < middles.size(); ++i) {
        int lit = 0;
        for (int dy = -6; dy <= 6; dy += 3)
            for (int dx = -6; dx <= 6; dx += 3) {
                const eng::Color32 c = At(frame, middles[i].first + dx, middles[i].second + dy);
                lit += (c.r + c.g + c.b) > 60;
            }
        EXPECT_GT(lit, 0) << hud->GetSprite(int(i))->name;
    }
}

}  // namespace
