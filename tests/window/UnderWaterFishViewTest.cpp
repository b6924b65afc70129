// Fish drawn for real through the underwater fog of their course: a fish nearer than the band's
// start shows its own colour, one beyond its end the course's fog colour, one halfway a blend of
// the two. The frame is written beside the test binary (underwater_fish.png) to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishTemplates.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::Vector3;
using tarn::test::Near;

class UnderWaterFishView : public tarn::test::WindowFixture {};

TEST_F(UnderWaterFishView, NearFishKeepTheirColourAndFarOnesFadeIntoTheCoursesFog) {
    if (IsSkipped()) return;
    // North Wetland: fog colour (0.16, 0.26, 0.18), band from 1.5 m to 9 m.
    tarn::GameManager::Instance()->setCourseType(tarn::CourseType::NorthWetland);
    auto* cam = eng::GameObject::Create("Under Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0, 0, 0, 1));
    cam->set_fieldOfView(60);
    eng::RenderSettings::set_fog(false);
    eng::RenderSettings::set_ambientLight(Color(1, 1, 1, 1));
    eng::RenderSettings::set_ambientIntensity(1);
    // Three white fish bodies (a cube stands in for the model) at 1, 5.25 and 12 m, left to right,
    // each seen square on and filling the same part of the view.
    struct Case {
        float distance;
        int x;  // where its middle falls
        int r, g, b;
    };
    const Case kCases[] = {{1.0f, 80, 255, 255, 255},    // before the band: white
                           {5.25f, 160, 148, 161, 150},  // halfway: (1 + 0.16, 1 + 0.26, 1 + 0.18) / 2
                           {12.0f, 240, 41, 66, 46}};    // beyond it: the fog colour
    for (const Case& c : kCases) {
        eng::GameObject* fish = tarn::FishTemplates::Instantiate("LargeMouthBass");
        ASSERT_NE(fish, nullptr);
        // A flat white card, untextured, in place of the body, alone: the head and tail are not drawn.
        eng::Renderer* body = fish->GetComponent<tarn::Fish>()->m_Renderer.Get();
        ASSERT_NE(body, nullptr);
        for (eng::MeshRenderer* part : fish->GetComponentsInChildren<eng::MeshRenderer>(true))
            if (part != body) part->set_enabled(false);
        eng::GameObject* model = body->gameObject();
        eng::MeshFilter* filter = model->GetComponent<eng::MeshFilter>();
        if (!filter) filter = model->AddComponent<eng::MeshFilter>();
        filter->set_sharedMesh(eng::Mesh::CreatePrimitive(eng::PrimitiveType::Cube));
        model->transform()->set_localPosition({});
        model->transform()->set_localRotation(eng::Quaternion::identity());
        model->transform()->set_localScale({1, 1, 1});
        body->sharedMaterial()->set_color(Color(1, 1, 1, 1));
        body->sharedMaterial()->set_mainTexture("");
        // 80 pixels left or right of the middle is a third of the half width: tan(30) * 4/3 / 3.
        const float side = float(c.x - 160) / 160.0f * 0.5774f * (4.0f / 3.0f) * c.distance;
        fish->transform()->set_position(Vector3(side, 0, c.distance));
        fish->transform()->set_localScale(Vector3(0.15f, 0.15f, 0.01f) * c.distance);
    }
    Step(2);
    const eng::Image frame = tarn::test::Picture("underwater_fish.png");
    for (const Case& c : kCases) EXPECT_TRUE(Near(At(frame, c.x, 120), c.r, c.g, c.b, 10)) << c.distance;
}

}  // namespace
