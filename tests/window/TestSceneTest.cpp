// The test scene: a lit cube in linear fog, a line, a sprite of a collection, Japanese text, a canvas
// slider and a debug GUI box, drawn for real and read back pixel by pixel. Expected colours follow
// from the scene's numbers (see each check).
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;
using eng::Vector3;
using tarn::test::Near;

class DebugBox : public eng::Behaviour {
  public:
    void OnGUI() override { eng::ui::GUI::Box(eng::Rect(250, 10, 60, 30), ""); }
};

class TestScene : public tarn::test::WindowFixture {
  protected:
    void Build() {
        // A camera at the origin looking down +z over a dark blue background (26, 26, 77).
        auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
        cam->set_backgroundColor(Color(0.1f, 0.1f, 0.3f, 1));
        // A white light shining along +z: faces turned to the camera get its full strength, and
        // with no ambient light the cube's front face is exactly its colour before fog.
        auto* light = GameObject::Create("Sun")->AddComponent<eng::Light>();
        light->set_type(eng::LightType::Directional);
        light->transform()->set_rotation(eng::Quaternion::identity());
        eng::RenderSettings::set_ambientLight(Color(0, 0, 0, 1));
        // Green linear fog from 0 to 10 m.
        eng::RenderSettings::set_fog(true);
        eng::RenderSettings::set_fogMode(eng::FogMode::Linear);
        eng::RenderSettings::set_fogColor(Color(0, 1, 0, 1));
        eng::RenderSettings::set_fogStartDistance(0);
        eng::RenderSettings::set_fogEndDistance(10);

        GameObject* cube = eng::CreatePrimitive(eng::PrimitiveType::Cube);
        cube->transform()->set_position(Vector3(0, 0, 5));
        cube->GetComponent<eng::MeshRenderer>()->material()->set_color(Color(1, 0, 0, 1));

        auto* line = GameObject::Create("Line")->AddComponent<eng::LineRenderer>();
        line->SetPositions({Vector3(-3, -1.5f, 5), Vector3(3, -1.5f, 5)});
        line->SetWidth(0.3f, 0.3f);
        line->SetColors(Color(1, 1, 0, 1), Color(1, 1, 0, 1));

        // The 2D camera shows the screen one unit per pixel around its position (the origin).
        GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        const auto sprites = eng::SpriteCollection::FromJson(
            nlohmann::json::parse(R"({"sprites": [{"name": "box", "size": [40, 30], "fill": "#0000ff",
                                   "border": "#ffffff", "borderWidth": 4},
                                  {"name": "round", "size": [60, 40], "fill": "#ff0000", "corner": 12,
                                   "label": "OK", "labelColor": "#ffffff"}]})"),
            "Test");
        GameObject* sprite = GameObject::Create("Sprite");
        sprite->AddComponent<eng::Sprite>(sprites, "box");
        sprite->transform()->set_position(Vector3(-50, 30, 0));  // screen 90..130 x 135..165
        GameObject* round = GameObject::Create("Round");
        round->AddComponent<eng::Sprite>(sprites, "round");
        round->transform()->set_position(Vector3(-110, 80, 0));  // screen 20..80 x 180..220

        // A canvas of scale 1: canvas (0, 0) is screen (160, 120).
        auto* canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
        GameObject* label = GameObject::Create("Label", canvas->transform());
        auto* rt = eng::ui::RectTransform::Of(label);
        rt->set_sizeDelta(Vector2(60, 60));
        rt->set_anchoredPosition(Vector2(100, 60));  // screen 230..290 x 150..210
        auto* text = label->AddComponent<eng::ui::Text>();
        text->set_text("日");
        text->set_fontSize(48);
        text->set_alignment(eng::TextAnchor::MiddleCenter);

        GameObject* track = GameObject::Create("Slider", canvas->transform());
        auto* trackRt = eng::ui::RectTransform::Of(track);
        trackRt->set_sizeDelta(Vector2(200, 20));
        trackRt->set_anchoredPosition(Vector2(0, -80));  // screen 60..260 x 30..50
        track->AddComponent<eng::ui::Image>()->set_color(Color(0.5f, 0.5f, 0.5f, 1));
        GameObject* fill = GameObject::Create("Fill", track->transform());
        auto* fillRt = eng::ui::RectTransform::Of(fill);
        fillRt->set_anchorMin(Vector2(0, 0));
        fillRt->set_anchorMax(Vector2(1, 1));
        fillRt->set_sizeDelta(Vector2(0, 0));
        fill->AddComponent<eng::ui::Image>()->set_color(Color(1, 0.5f, 0, 1));
        auto* slider = track->AddComponent<eng::ui::Slider>();
        slider->set_fillRect(fillRt);
        slider->set_value(0.25f);  // the fill covers screen x 60..110

        GameObject::Create("Debug")->AddComponent<DebugBox>();
    }
};

TEST_F(TestScene, DrawsEveryLayerWithItsColours) {
    Build();
    Step(2);
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    if (const char* keep = std::getenv("TARN_WINDOW_TEST_SHOT")) eng::RenderSystem::CaptureScreenshot(keep);
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    // Background, untouched by fog.
    EXPECT_TRUE(Near(At(frame, 5, 120), 26, 26, 77, 2));
    // The cube's front face is 4.5 m away: 55 % of its red survives the fog, 45 % is fog green.
    EXPECT_TRUE(Near(At(frame, 160, 120), 140, 115, 0));
    // The line at its middle is sqrt(1.5² + 5²) = 5.22 m away: 47.8 % yellow over green. It sits at
    // 1.5 / 5 / tan 30° = 0.52 of the half height below the centre: y = 120 - 62 = 58.
    EXPECT_TRUE(Near(At(frame, 160, 58), 122, 255, 0, 4));
    // The sprite: its blue fill, and its 4-pixel white border.
    EXPECT_TRUE(Near(At(frame, 110, 150), 0, 0, 255));
    EXPECT_TRUE(Near(At(frame, 91, 150), 255, 255, 255));
    // The rounded sprite: its very corner is background, its middle carries the white label.
    EXPECT_TRUE(Near(At(frame, 20, 180), 26, 26, 77, 2));
    EXPECT_TRUE(Near(At(frame, 50, 185), 255, 0, 0));
    int labelPixels = 0;
    for (int y = 190; y < 210; ++y)
        for (int x = 30; x < 70; ++x) labelPixels += At(frame, x, y).g > 200 ? 1 : 0;
    EXPECT_GE(labelPixels, 8) << "the sprite's label was not drawn";
    // The slider: orange fill over the first quarter, grey track after it.
    EXPECT_TRUE(Near(At(frame, 70, 40), 255, 128, 0, 2));
    EXPECT_TRUE(Near(At(frame, 200, 40), 128, 128, 128, 2));
    // The GUI box (dark, 72 % opaque) over the background, at GUI rect 250..310 x 10..40 from the top.
    EXPECT_TRUE(Near(At(frame, 280, 215), 22, 22, 40));

    // "日" down its middle column crosses three horizontal strokes: three runs of bright pixels.
    int runs = 0;
    bool inRun = false;
    for (int y = 210; y >= 150; --y) {
        const bool bright = At(frame, 260, y).r > 180 && At(frame, 260, y).g > 180;
        if (bright && !inRun) ++runs;
        inRun = bright;
    }
    EXPECT_EQ(runs, 3) << "the Japanese glyph was not drawn as expected";
}

TEST_F(TestScene, ParticlesAsBillboardsAndTheWaterLook) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0, 0, 1, 1));
    eng::RenderSettings::set_ambientLight(Color(0, 0, 0, 1));
    // A particle 2 m across, still, 5 m ahead: a magenta disc round the centre of the screen.
    auto* ps = GameObject::Create("Bubbles")->AddComponent<eng::ParticleSystem>();
    ps->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    eng::ParticleSystem::EmitParams p;
    p.applyPosition = true;
    p.position = Vector3(0, 0, 5);
    p.applyVelocity = true;
    p.applyStartSize = true;
    p.startSize = 2;
    p.applyStartLifetime = true;
    p.startLifetime = 100;
    p.applyStartColor = true;
    p.startColor = Color(1, 0, 1, 1);
    ps->Emit(p, 1);
    // A black plane tagged "Water" 2 m below the eye from 5 to 15 m ahead (screen y 60 looks at it
    // 6.9 m ahead): unlit it would be black, the water look mixes in
    // at least 15 % of the sky (the camera's blue background).
    GameObject* water = eng::CreatePrimitive(eng::PrimitiveType::Plane);
    water->set_tag("Water");
    water->transform()->set_position(Vector3(0, -2, 10));
    water->GetComponent<eng::MeshRenderer>()->material()->set_color(Color(0, 0, 0, 1));
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(Near(At(frame, 160, 120), 255, 0, 255));
    const eng::Color32 w = At(frame, 160, 60);
    EXPECT_EQ(w.r, 0);
    EXPECT_EQ(w.g, 0);
    EXPECT_GE(w.b, 38);
    EXPECT_LT(w.b, 250) << "the water shows the plain background";
}

TEST_F(TestScene, CamerasDrawInDepthOrderIntoTheirViewports) {
    auto camera = [](const char* name, float depth, eng::Rect rect, Color bg) {
        auto* c = GameObject::Create(name)->AddComponent<eng::Camera>();
        c->set_depth(depth);
        c->set_rect(rect);
        c->set_clearFlags(eng::CameraClearFlags::SolidColor);
        c->set_backgroundColor(bg);
        return c;
    };
    // Created out of order: the right-hand camera (depth 1) must still draw over the full one.
    camera("Right", 1, eng::Rect(0.5f, 0, 0.5f, 1), Color(0, 1, 0, 1));
    camera("Full", 0, eng::Rect(0, 0, 1, 1), Color(1, 0, 0, 1));
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    EXPECT_TRUE(Near(At(frame, 40, 120), 255, 0, 0));
    EXPECT_TRUE(Near(At(frame, 280, 120), 0, 255, 0));
}

TEST_F(TestScene, ScreenshotIsThePngOfTheLastFrame) {
    auto* c = GameObject::Create("Cam")->AddComponent<eng::Camera>();
    c->set_clearFlags(eng::CameraClearFlags::SolidColor);
    c->set_backgroundColor(Color(1, 1, 1, 1));
    Step();
    tarn::test::TempDir dir;
    const std::string path = dir.Path() + "/shot.png";
    ASSERT_TRUE(eng::RenderSystem::CaptureScreenshot(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    // Width and height in the header chunk, big-endian: 320 (0x140) and 240 (0xf0).
    EXPECT_EQ(header[18], 0x01);
    EXPECT_EQ(header[19], 0x40);
    EXPECT_EQ(header[22], 0x00);
    EXPECT_EQ(header[23], 0xf0);
}

}  // namespace
