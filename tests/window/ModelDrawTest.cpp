// Models and batches drawn for real: a glTF model's texture shows upright and unmirrored, and a
// batch of instanced meshes draws the same pixels as the same meshes drawn one call each.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;
using tarn::test::Near;

class ModelDraw : public tarn::test::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        eng::Resources::SetRoot(TARN_TEST_FIXTURES);
        // Black behind, a camera 3 in front of the origin looking at it (60 degrees high), and a
        // white ambient light alone, so a surface shows its own colour.
        auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
        cam->set_backgroundColor(Color(0, 0, 0, 1));
        cam->set_fieldOfView(60);
        cam->transform()->set_position(Vector3(0, 0, -3));
        eng::RenderSettings::set_fog(false);
        eng::RenderSettings::set_ambientLight(Color(1, 1, 1, 1));
        eng::RenderSettings::set_ambientIntensity(1);
    }
    void TearDown() override {
        eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
        WindowFixture::TearDown();
    }
};

TEST_F(ModelDraw, ATexturedModelShowsItsPictureUpright) {
    auto model = eng::Resources::Load<eng::ModelAsset>("models/TexturedQuad");
    ASSERT_TRUE(model);
    model->Instantiate();
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    // The 2 x 2 square at 3 covers 1 / tan(30) of the half height: 120 / 1.732 = 69 pixels each way
    // from the centre (160, 120). Its quarters' middles lie 35 pixels out. The picture's top row is
    // red, green; its bottom row blue, white.
    EXPECT_TRUE(Near(At(frame, 125, 155), 255, 0, 0, 8));
    EXPECT_TRUE(Near(At(frame, 195, 155), 0, 255, 0, 8));
    EXPECT_TRUE(Near(At(frame, 125, 85), 0, 0, 255, 8));
    EXPECT_TRUE(Near(At(frame, 195, 85), 255, 255, 255, 8));
    // Outside the square: the background.
    EXPECT_TRUE(Near(At(frame, 160, 200), 0, 0, 0));
    EXPECT_TRUE(Near(At(frame, 60, 120), 0, 0, 0));
}

TEST_F(ModelDraw, AnInstancedBatchDrawsWhatSeparateCallsDraw) {
    auto* sun = GameObject::Create("Sun")->AddComponent<eng::Light>();
    sun->set_type(eng::LightType::Directional);
    sun->transform()->set_eulerAngles(Vector3(40, 30, 0));
    eng::RenderSettings::set_ambientLight(Color(0.3f, 0.3f, 0.3f, 1));
    // Six spheres and six cubes in two rows, turned and sized differently, each with a colour of its
    // own: two batches of six.
    for (int i = 0; i < 12; ++i) {
        GameObject* go = eng::CreatePrimitive(i < 6 ? eng::PrimitiveType::Sphere : eng::PrimitiveType::Cube);
        go->transform()->set_position(
            Vector3(float(i % 6) * 0.8f - 2.0f, i < 6 ? 0.6f : -0.6f, float(i % 3)));
        go->transform()->set_eulerAngles(Vector3(float(i) * 10, float(i) * 25, 0));
        go->transform()->set_localScale(Vector3(0.5f + 0.05f * float(i), 0.6f, 0.5f));
        go->GetComponent<eng::MeshRenderer>()->material()->set_color(
            Color(0.2f + 0.06f * float(i), 0.8f - 0.05f * float(i), 0.5f, 1));
    }
    eng::sdl::GlRenderer* gl = window().renderer();
    ASSERT_NE(gl, nullptr);
    Step();
    const eng::Image batched = eng::RenderSystem::ReadScreen();
    EXPECT_EQ(gl->lastCameraDrawCalls(), 2);
    gl->set_batching(false);
    Step();
    const eng::Image separate = eng::RenderSystem::ReadScreen();
    EXPECT_EQ(gl->lastCameraDrawCalls(), 12);
    gl->set_batching(true);
    ASSERT_TRUE(batched.valid());
    ASSERT_EQ(batched.rgb.size(), separate.rgb.size());
    size_t lit = 0, differ = 0;
    for (size_t i = 0; i < batched.rgb.size(); i += 3) {
        if (batched.rgb[i] || batched.rgb[i + 1] || batched.rgb[i + 2]) ++lit;
        if (batched.rgb[i] != separate.rgb[i] || batched.rgb[i + 1] != separate.rgb[i + 1] ||
            batched.rgb[i + 2] != separate.rgb[i + 2])
            ++differ;
    }
    EXPECT_GT(lit, size_t(kWidth * kHeight / 10)) << "the shapes did not show";
    EXPECT_EQ(differ, 0u);
}

TEST_F(ModelDraw, ALineThinnerThanAPixelIsDrawnAsAnUnbrokenHairline) {
    // A 1.5 mm white line across the view 20 away: a pixel there is 2 × 20 × tan 30 / 240 = 96 mm.
    auto* line = GameObject::Create("Hairline")->AddComponent<eng::LineRenderer>();
    line->SetPositions({Vector3(-8, 0.5f, 17), Vector3(8, 0.5f, 17)});
    line->SetWidth(0.0015f, 0.0015f);
    line->SetColors(Color(1, 1, 1, 1), Color(1, 1, 1, 1));
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    // The line at height 0.5 and depth 20 sits 0.5 / 0.096 = 5 rows above the centre row 120. Every
    // column the line crosses has a lit pixel there, one row either way.
    int broken = 0;
    for (int x = 100; x <= 220; ++x) {
        bool lit = false;
        for (int y = 123; y <= 127; ++y) lit = lit || At(frame, x, y).r > 128;
        broken += !lit;
    }
    EXPECT_EQ(broken, 0);
}

TEST_F(ModelDraw, SeeThroughSurfacesAreDrawnBySortingOrderBeforeDistance) {
    // Two half-clear thin boxes over each other: red in front (z 0), blue behind (z 1), black behind
    // both. Each box's front and back faces blend half their colour, so a box leaves 3/4 of its
    // colour over 1/4 of what was drawn before it: the one drawn last shows 191, the other 48.
    struct Case {
        int redOrder, blueOrder;
        int r, b;  // the middle pixel
    };
    const Case kCases[] = {{0, 0, 191, 48},   // far to near: blue, then red over it
                           {0, 1, 48, 191},   // blue's higher order draws it last, over the nearer red
                           {-1, 0, 48, 191},  // a negative order comes first as well
                           {2, 1, 191, 48}};
    GameObject* red = eng::CreatePrimitive(eng::PrimitiveType::Cube);
    GameObject* blue = eng::CreatePrimitive(eng::PrimitiveType::Cube);
    red->transform()->set_localScale(Vector3(1, 1, 0.01f));
    blue->transform()->set_localScale(Vector3(1, 1, 0.01f));
    blue->transform()->set_position(Vector3(0, 0, 1));
    auto* redRenderer = red->GetComponent<eng::MeshRenderer>();
    auto* blueRenderer = blue->GetComponent<eng::MeshRenderer>();
    redRenderer->material()->set_color(Color(1, 0, 0, 0.5f));
    blueRenderer->material()->set_color(Color(0, 0, 1, 0.5f));
    for (const Case& c : kCases) {
        redRenderer->set_sortingOrder(c.redOrder);
        blueRenderer->set_sortingOrder(c.blueOrder);
        Step();
        const eng::Image frame = eng::RenderSystem::ReadScreen();
        EXPECT_TRUE(Near(At(frame, 160, 120), c.r, 0, c.b, 8))
            << c.redOrder << " " << c.blueOrder << ": " << int(At(frame, 160, 120).r) << " "
            << int(At(frame, 160, 120).b);
    }
}

}  // namespace
