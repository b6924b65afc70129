// Drawing a course-sized scene at 1280 x 720 through the OpenGL front end, against the same frame with
// the null renderer (the logic frame alone): a 257 x 257 terrain with shores and a lake bottom, the
// water, 150 fish-sized meshes, 5 boats of three parts, and a HUD of 60 sprites and 8 lines of text,
// seen from a boat camera. Built synthetically, as a course of the game is laid out.
// Run it under a display: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/draw_course
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/window/FrameBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;

// 257 vertices make 256 cells a side, so the terrain spans 256 * 1.5 = 384 m. The grid has 66,049
// vertices, more than a 16-bit index can address, so the triangle list has to stay in ints.
constexpr int kGrid = 257;        // terrain vertices per side
constexpr float kSpacing = 1.5f;  // metres between them

// r is the distance from the origin over the half width of 192.75 m. Without the ripple the ground
// is at -9.9 in the centre, crosses 0 at r = 0.55 (about 106 m out) and reaches about 8 at the
// middle of an edge and 15.5 in the corners. The ripple adds at most 1.5 either way.
float Height(float x, float z) {
    // A lake in the middle, shores rising to hills at the edges, a ripple of small hills.
    const float r = std::sqrt(x * x + z * z) / (kGrid * kSpacing * 0.5f);
    return (r - 0.55f) * 18.0f + 1.5f * std::sin(x * 0.07f) * std::cos(z * 0.05f);
}

std::shared_ptr<eng::Mesh> Terrain() {
    auto mesh = std::make_shared<eng::Mesh>("Terrain");
    std::vector<Vector3> v;
    std::vector<Color> c;
    v.reserve(size_t(kGrid * kGrid));
    // Half is 192, which centres the grid on the origin. Height measures from there, so an
    // uncentred grid would push the lake off the middle.
    const float half = float(kGrid - 1) * kSpacing * 0.5f;
    // Vertices go in row by row, so vertex (i, j) has index j * kGrid + i. The triangle loop below
    // relies on this order, and colours are pushed in step with the vertices.
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            const float x = float(i) * kSpacing - half, z = float(j) * kSpacing - half;
            const float y = Height(x, z);
            v.emplace_back(x, y, z);
            // The sand band runs from -0.5 up to 1, on both sides of height 0, so the shoreline
            // falls inside it.
            c.push_back(y < -0.5f ? Color(0.45f, 0.4f, 0.3f, 1)
                        : y < 1   ? Color(0.8f, 0.75f, 0.55f, 1)
                                  : Color(0.3f, 0.55f, 0.25f, 1));
        }
    std::vector<int> t;
    // Two triangles per cell: 256 * 256 * 6 = 393,216 indices.
    t.reserve(size_t((kGrid - 1) * (kGrid - 1) * 6));
    for (int j = 0; j + 1 < kGrid; ++j)
        for (int i = 0; i + 1 < kGrid; ++i) {
            const int a = j * kGrid + i;
            // Both triangles share the diagonal from a to a + kGrid + 1 and wind the same way. For
            // a = 0 they are 0, 257, 258 and 0, 258, 1; the cross product of their edges points to
            // +y, so the ground faces up. Swapping two indices would turn a triangle over.
            t.insert(t.end(), {a, a + kGrid, a + kGrid + 1, a, a + kGrid + 1, a + 1});
        }
    mesh->set_vertices(std::move(v));
    mesh->set_colors(std::move(c));
    mesh->set_triangles(std::move(t));
    // Normals are derived from positions and triangles, so this comes after both are set.
    mesh->RecalculateNormals();
    return mesh;
}

// Position and scale are set after parenting and are local to the parent, so a part follows the
// boat's place and heading. The parent must not be null.
GameObject* Part(eng::PrimitiveType type, GameObject* parent, Vector3 pos, Vector3 scale, Color color) {
    GameObject* go = eng::CreatePrimitive(type);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->set_localPosition(pos);
    go->transform()->set_localScale(scale);
    go->GetComponent<eng::MeshRenderer>()->sharedMaterial()->set_color(color);
    return go;
}

void BuildCourse() {
    // The fixed seed gives a build the same fish layout on each run, which keeps timings
    // comparable. Another Random call ahead of the fish loop would move all the fish.
    eng::Random::InitState(7);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::Skybox);
    cam->set_backgroundColor(Color(0.55f, 0.72f, 0.9f, 1));
    // The farthest terrain corner is about 317 m from the camera, so the far plane cuts off none
    // of the ground.
    cam->set_farClipPlane(600);
    cam->transform()->set_position(Vector3(0, 3.5f, -60));
    cam->transform()->set_eulerAngles(Vector3(8, 0, 0));
    auto* sun = GameObject::Create("Sun")->AddComponent<eng::Light>();
    sun->set_type(eng::LightType::Directional);
    sun->transform()->set_eulerAngles(Vector3(50, 30, 0));
    eng::RenderSettings::set_fog(true);
    eng::RenderSettings::set_fogMode(eng::FogMode::Linear);
    eng::RenderSettings::set_fogColor(Color(0.6f, 0.7f, 0.8f, 1));
    // Linear fog is half strength at 230 m, midway between 60 and 400, so even the farthest
    // terrain corner keeps some of its own colour.
    eng::RenderSettings::set_fogStartDistance(60);
    eng::RenderSettings::set_fogEndDistance(400);

    GameObject* terrain = GameObject::Create("Terrain");
    terrain->AddComponent<eng::MeshFilter>()->set_sharedMesh(Terrain());
    terrain->AddComponent<eng::MeshRenderer>()->set_sharedMaterial(eng::Material::Create("Ground"));

    GameObject* water = eng::CreatePrimitive(eng::PrimitiveType::Plane);
    water->set_name("Water");
    water->set_tag("Water");
    water->transform()->set_localScale(Vector3(40, 1, 40));
    auto waterLook = eng::Material::Create("Water");
    waterLook->set_color(Color(0.15f, 0.35f, 0.45f, 0.85f));
    water->GetComponent<eng::MeshRenderer>()->set_sharedMaterial(waterLook);

    // Fish under the water, shared mesh and look per kind (three kinds).
    std::shared_ptr<eng::Material> kinds[3] = {eng::Material::Create("Bass"), eng::Material::Create("Gill"),
                                               eng::Material::Create("Carp")};
    kinds[0]->set_color(Color(0.35f, 0.45f, 0.2f, 1));
    kinds[1]->set_color(Color(0.3f, 0.4f, 0.6f, 1));
    kinds[2]->set_color(Color(0.7f, 0.55f, 0.3f, 1));
    for (int i = 0; i < 150; ++i) {
        GameObject* fish = eng::CreatePrimitive(eng::PrimitiveType::Capsule);
        fish->transform()->set_position(Vector3(eng::Random::Range(-120.0f, 120.0f),
                                                eng::Random::Range(-6.0f, -0.5f),
                                                eng::Random::Range(-40.0f, 160.0f)));
        // The 90 degrees about x lay the capsule's y axis, the longest in the scale below, level;
        // the random angle then sets its heading.
        fish->transform()->set_eulerAngles(Vector3(90, eng::Random::Range(0.0f, 360.0f), 0));
        fish->transform()->set_localScale(Vector3(0.25f, 0.3f, 0.18f));
        // i % 3 deals 50 fish to each of the three materials.
        fish->GetComponent<eng::MeshRenderer>()->set_sharedMaterial(kinds[i % 3]);
    }
    // Boats: a hull, a seat and a motor each.
    for (int i = 0; i < 5; ++i) {
        GameObject* boat = GameObject::Create("Boat");
        // The odd boats sit 25 m further along z: boat 0 is at (-28, -30) in x and z, boat 1 at
        // (-14, 1), boat 2 at (0, -18).
        boat->transform()->set_position(
            Vector3(float(i) * 14 - 28, 0.2f, float(i % 2) * 25 - 30 + float(i) * 6));
        boat->transform()->set_eulerAngles(Vector3(0, float(i) * 40, 0));
        Part(eng::PrimitiveType::Cube, boat, Vector3(0, 0, 0), Vector3(1.6f, 0.5f, 4.2f),
             Color(0.85f, 0.85f, 0.8f, 1));
        Part(eng::PrimitiveType::Cube, boat, Vector3(0, 0.4f, -0.6f), Vector3(1.2f, 0.3f, 0.6f),
             Color(0.2f, 0.3f, 0.6f, 1));
        Part(eng::PrimitiveType::Cylinder, boat, Vector3(0, 0.3f, -2.3f), Vector3(0.3f, 0.4f, 0.3f),
             Color(0.1f, 0.1f, 0.1f, 1));
    }

    // The HUD: gauges, buttons and icons, and lines of text.
    GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    const auto sprites = eng::SpriteCollection::FromJson(nlohmann::json::parse(R"({"sprites": [
        {"name": "button", "size": [96, 64], "fill": "#204080", "border": "#ffffff", "borderWidth": 2,
         "corner": 10, "label": "CAST"},
        {"name": "icon", "size": [40, 40], "fill": "#ffd700", "corner": 20, "glyph": "★"},
        {"name": "gauge", "size": [300, 18], "fill": "#30a030", "border": "#000000", "borderWidth": 2}]})"),
                                                         "Hud");
    // These must match the names in the JSON above.
    const char* names[3] = {"button", "icon", "gauge"};
    for (int i = 0; i < 60; ++i) {
        GameObject* s = GameObject::Create("Hud");
        s->AddComponent<eng::Sprite>(sprites, names[i % 3]);
        // Twelve columns by five rows, 100 and 70 units apart: sprite 13 lands in column 1, row 1,
        // at (-480, -260). Gauges are 300 wide, so they overlap their neighbours.
        s->transform()->set_position(Vector3(float(i % 12) * 100 - 580, float(i / 12) * 70 - 330, 0));
    }
    for (int i = 0; i < 8; ++i) {
        auto* text = GameObject::Create("Text")->AddComponent<eng::SpriteText>();
        // Alternating Latin and Japanese lines makes the text need glyphs from both scripts.
        text->set_text(i % 2 ? "Line 12.5 m  Lure 3.2 m" : "ブラックバス 42 cm");
        text->set_fontSize(24);
        text->set_anchor(eng::TextAnchor::UpperLeft);
        text->transform()->set_position(Vector3(-600, 340 - float(i) * 30, 0));
        text->Commit();
    }
}

// The build lambda takes no engine, so MeasureFrames calls it without one. The defaults stay: one
// warm-up frame, and the renderer may show an unchanged world again instead of redrawing it. Read
// the worldReused counter beside the frame time.
void Run(benchmark::State& state, bool window, bool course = true) {
    tarn::bench::MeasureFrames(state, window, [course] {
        if (course) {
            BuildCourse();
        } else {
            auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
            cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
        }
    });
}

void BM_CourseFrameOpenGL(benchmark::State& state) {
    Run(state, true);
}
// No platform is opened here, so the draw call and worldReused counters are missing from this
// result.
void BM_CourseLogicFrameNullRenderer(benchmark::State& state) {
    Run(state, false);
}
// What every frame costs before anything is drawn: clearing the window and showing it.
void BM_EmptyFrameOpenGL(benchmark::State& state) {
    Run(state, true, false);
}
BENCHMARK(BM_EmptyFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CourseFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CourseLogicFrameNullRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
