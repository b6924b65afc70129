// Drawing one frame of a busy scene (500 lit meshes in fog, 50 lines, 200 sprites) through the
// OpenGL front end, against the same frame with the null renderer: frames per second, and CPU
// milliseconds per frame. Run it under a display (xvfb-run -a build/bench/draw_frame).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/window/FrameBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;

void BuildScene() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0.2f, 0.3f, 0.4f, 1));
    cam->transform()->set_position(Vector3(0, 8, -20));
    cam->transform()->set_eulerAngles(Vector3(20, 0, 0));
    auto* light = GameObject::Create("Sun")->AddComponent<eng::Light>();
    light->set_type(eng::LightType::Directional);
    light->transform()->set_eulerAngles(Vector3(50, 30, 0));
    eng::RenderSettings::set_fog(true);
    eng::RenderSettings::set_fogMode(eng::FogMode::Linear);
    eng::RenderSettings::set_fogColor(Color(0.5f, 0.6f, 0.7f, 1));
    eng::RenderSettings::set_fogStartDistance(10);
    eng::RenderSettings::set_fogEndDistance(80);

    // 500 meshes: a 25 × 20 field of cubes and spheres.
    for (int i = 0; i < 500; ++i) {
        GameObject* m = eng::CreatePrimitive(i % 2 ? eng::PrimitiveType::Sphere : eng::PrimitiveType::Cube);
        m->transform()->set_position(Vector3(float(i % 25) * 2 - 24, 0, float(i / 25) * 3));
        m->GetComponent<eng::MeshRenderer>()->material()->set_color(
            Color(0.2f + 0.03f * float(i % 25), 0.4f, 0.5f, 1));
    }
    // 50 lines.
    for (int i = 0; i < 50; ++i) {
        auto* line = GameObject::Create("Line")->AddComponent<eng::LineRenderer>();
        line->SetPositions({Vector3(-25, 1, float(i)), Vector3(25, 1 + float(i % 5), float(i))});
        line->SetWidth(0.1f, 0.1f);
        line->SetColors(Color(1, 1, 0, 1), Color(1, 0.5f, 0, 1));
    }
    // 200 sprites on the interface camera.
    GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    const auto sprites = eng::SpriteCollection::FromJson(
        nlohmann::json::parse(R"({"sprites": [{"name": "button", "size": [48, 32], "fill": "#204080",
                               "border": "#ffffff", "borderWidth": 2, "corner": 6, "label": "OK"}]})"),
        "Bench");
    for (int i = 0; i < 200; ++i) {
        GameObject* s = GameObject::Create("Sprite");
        s->AddComponent<eng::Sprite>(sprites, "button");
        s->transform()->set_position(Vector3(float(i % 20) * 60 - 600, float(i / 20) * 40 - 200, 0));
    }
}

void Run(benchmark::State& state, bool window) {
    // The scene stands still: its world is drawn every frame, as a moving one is.
    tarn::bench::MeasureFrames(
        state, window, [] { BuildScene(); }, 1, true);
}

void BM_DrawFrameOpenGL(benchmark::State& state) {
    Run(state, true);
}
void BM_LogicFrameNullRenderer(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_DrawFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LogicFrameNullRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
