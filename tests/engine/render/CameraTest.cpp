/*
 * Checks how a camera maps points between world, viewport and screen space, which cameras are
 * found and in what order, and what a frame records for them. Tests on the fixture build cameras
 * with MakeCamera, set a projection and compare the results with hand-worked numbers. The hook
 * test lets FogForThisCamera write to the shared g_Trace while Step() runs frames, then reads the
 * recorded draws back from the NullRenderer. The last test builds its engines itself, because it
 * is about state that must not pass from one engine to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Camera;
using eng::Vector3;

// Compares component by component, so a failure names the axis that is off. Pixel coordinates need
// a wider tolerance than the default, since rounding grows with their size.
void ExpectNear(const Vector3& got, const Vector3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class CameraTest : public tarn::test::EngineFixture {
  protected:
    // The pose is set before the camera is added. Without pos and euler the camera stands at the
    // origin looking along +z, which the hand-worked numbers below rely on.
    Camera* MakeCamera(const std::string& name, const Vector3& pos = {}, const Vector3& euler = {}) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->set_position(pos);
        go->transform()->set_eulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// Screen 1280 x 720 (the engine's default size).
TEST_F(CameraTest, WorldToViewportFollowsTheFieldOfViewAndAspect) {
    Camera* cam = MakeCamera("cam");
    cam->set_fieldOfView(90);  // half-height at distance d is d
    // Full screen: aspect 16/9. (5, 0, 5): 5 / (5 * 16/9) = 0.5625 -> (0.5625 + 1) / 2 = 0.78125.
    ExpectNear(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5});
    ExpectNear(cam->WorldToViewportPoint({5, 0, 5}), {0.78125f, 0.5f, 5});
    // Half-height at distance 5 is 5, so 2.5 / 5 = 0.5 and (0.5 + 1) / 2 = 0.75. The third
    // component stays the distance ahead of the camera.
    ExpectNear(cam->WorldToViewportPoint({0, 2.5f, 5}), {0.5f, 0.75f, 5});
    // The right half of the screen: 640 x 720, aspect 8/9. (2, 0, 5): 2 / (5 * 8/9) = 0.45 -> 0.725,
    // screen x = 640 + 0.725 * 640 = 1104.
    cam->set_rect(eng::Rect(0.5f, 0, 0.5f, 1));
    ExpectNear(cam->WorldToViewportPoint({2, 0, 5}), {0.725f, 0.5f, 5});
    ExpectNear(cam->WorldToScreenPoint({2, 0, 5}), {1104, 360, 5}, 0.01f);
    // The way back needs that distance as z: a pixel alone names only a line through the scene.
    ExpectNear(cam->ScreenToWorldPoint({1104, 360, 5}), {2, 0, 5});
}

TEST_F(CameraTest, OrthographicViewportUsesTheHalfHeight) {
    Camera* cam = MakeCamera("cam");
    cam->set_orthographic(true);
    cam->set_orthographicSize(5);
    // Half-width 5 * 16/9; (4, -2.5, 3): x 4 / 8.889 = 0.45 -> 0.725, y -0.5 -> 0.25, z 3.
    ExpectNear(cam->WorldToViewportPoint({4, -2.5f, 3}), {0.725f, 0.25f, 3});
    ExpectNear(cam->ViewportToWorldPoint({0.725f, 0.25f, 3}), {4, -2.5f, 3});
}

TEST_F(CameraTest, ViewportRoundTripWithARectAndATurnedCamera) {
    struct Case {
        bool ortho;
        float fov;
        eng::Rect rect;
    };
    const Case kCases[] = {
        {false, 60, eng::Rect(0, 0, 1, 1)},
        {false, 45, eng::Rect(0.25f, 0.1f, 0.5f, 0.6f)},
        {false, 100, eng::Rect(0.7f, 0.7f, 0.3f, 0.3f)},
        {true, 60, eng::Rect(0.1f, 0.2f, 0.4f, 0.5f)},
    };
    // All four points lie ahead of the camera placed below, so the perspective divide has a
    // positive depth. They need not fall inside the view for the round trip to hold.
    const Vector3 kPoints[] = {{0, 0, 0}, {3, -1, 4}, {-7, 5, 20}, {0.5f, 2, -3}};
    for (const Case& c : kCases) {
        Camera* cam = MakeCamera("cam", {1, 2, -10}, {10, 20, 0});
        cam->set_orthographic(c.ortho);
        cam->set_fieldOfView(c.fov);
        cam->set_rect(c.rect);
        for (const Vector3& p : kPoints) {
            SCOPED_TRACE(testing::Message() << "fov " << c.fov << " ortho " << c.ortho << " point " << p.x
                                            << "," << p.y << "," << p.z);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
        }
        // Each case makes its own camera, so the old one goes before the next is made.
        eng::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ViewportRectIsCutToTheScreen) {
    Camera* cam = MakeCamera("cam");
    // x runs from -0.5 to 0.5 and y from 0.5 to 1.5. Cut to 0..1 that leaves 0..0.5 and 0.5..1, or
    // 640 x 360 pixels starting at (0, 360).
    cam->set_rect(eng::Rect(-0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(cam->rect(), eng::Rect(0, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(cam->pixelRect(), eng::Rect(0, 360, 640, 360));
}

TEST_F(CameraTest, ScreenPointToRayThroughTheCentreGoesAlongForward) {
    Camera* cam = MakeCamera("cam", {0, 1, -10});
    eng::Ray ray = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.origin, {0, 1, -10 + 0.3f});  // on the near plane
    ExpectNear(ray.direction, {0, 0, 1});

    cam->transform()->set_eulerAngles({30, 45, 0});
    ray = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.direction, cam->transform()->forward());
    // The start of the ray turns with the camera: still 0.3 from the eye, now along the new
    // forward.
    ExpectNear(ray.origin, Vector3(0, 1, -10) + cam->transform()->forward() * 0.3f);

    // The upper-right corner at fov 90 and aspect 16/9, unturned: along (16/9, 1, 1).
    cam->transform()->set_rotation(eng::Quaternion::identity());
    cam->set_fieldOfView(90);
    ExpectNear(cam->ViewportPointToRay({1, 1, 0}).direction, Vector3(16.0f / 9.0f, 1, 1).normalized());
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    // Made first and tagged, so it would be the main camera if disabled ones counted. It is also
    // absent from allCameras() below.
    Camera* off = MakeCamera("off");
    off->gameObject()->set_tag("MainCamera");
    off->set_enabled(false);
    Camera* a = MakeCamera("a");
    a->set_depth(5);
    Camera* b = MakeCamera("b");
    b->gameObject()->set_tag("MainCamera");
    b->set_depth(-1);
    Camera* c = MakeCamera("c");
    // Same depth as a, so the expected list also fixes the tie: a, made earlier, comes before c.
    c->set_depth(5);
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
    // Of the cameras left, off is tagged but disabled and a and c have no tag, so there is no main
    // camera.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Records the hooks of its camera and turns fog on for that camera only, as the underwater camera does.
std::vector<std::string> g_Trace;
class FogForThisCamera : public eng::Behaviour {
  public:
    void OnPreRender() override {
        // The suffix appears only if a current camera is set while the hook runs.
        g_Trace.push_back("pre " + name() + (Camera::current() ? " current" : ""));
        // The old value has to be read before fog is switched on, or OnPostRender would put back
        // true.
        m_Was = eng::RenderSettings::fog();
        eng::RenderSettings::set_fog(true);
    }
    void OnPostRender() override {
        g_Trace.push_back("post " + name());
        eng::RenderSettings::set_fog(m_Was);
    }

  private:
    // Holds the fog setting from OnPreRender until OnPostRender restores it.
    bool m_Was = false;
};

TEST_F(CameraTest, HooksRunAroundEachCameraDrawInDepthOrder) {
    // The trace is a global and outlives a single test, so it starts empty here.
    g_Trace.clear();
    // An unchecked cast: the test depends on the engine drawing with a NullRenderer.
    auto* renderer = static_cast<eng::NullRenderer*>(&eng::RenderSystem::renderer());
    Camera* under = MakeCamera("under");
    // Made before stage but with the greater depth, so drawing in order of creation would fail the
    // checks below.
    under->set_depth(2);
    under->gameObject()->AddComponent<FogForThisCamera>();
    Camera* stage = MakeCamera("stage");
    stage->set_depth(1);
    // Only bit 0 is set. The fish goes on layer 4, and (1 << 4) & 1 is 0, so this camera skips it.
    stage->set_cullingMask(1 << 0);
    Camera* hidden = MakeCamera("hidden");
    hidden->gameObject()->AddComponent<FogForThisCamera>();
    // It has the hooks too, but an inactive object must add neither trace lines nor a draw.
    hidden->gameObject()->SetActive(false);

    auto* boat = eng::CreatePrimitive(eng::PrimitiveType::Cube);
    boat->set_name("boat");
    // Made first but sorted last: the sky and the fish keep the default order and come before 3.
    boat->GetComponent<eng::MeshRenderer>()->set_sortingOrder(3);
    auto* sky = eng::CreatePrimitive(eng::PrimitiveType::Sphere);
    sky->set_name("sky");
    auto* fish = eng::CreatePrimitive(eng::PrimitiveType::Capsule);
    fish->set_name("fish");
    fish->set_layer(4);
    // A disabled renderer, expected in neither camera's list.
    eng::CreatePrimitive(eng::PrimitiveType::Quad)->GetComponent<eng::MeshRenderer>()->set_enabled(false);

    Step();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"pre under current", "post under"}));
    EXPECT_FALSE(eng::RenderSettings::fog());  // restored after the draw
    // Stops the test here if the count is wrong, since both entries are indexed next.
    ASSERT_EQ(renderer->lastFrameDraws().size(), 2u);
    const auto& first = renderer->lastFrameDraws()[0];
    EXPECT_EQ(first.camera, "stage");
    // stage draws before under's OnPreRender has turned fog on.
    EXPECT_FALSE(first.fog);
    EXPECT_EQ(first.renderers,
              (std::vector<std::string>{"sky", "boat"}));  // layer 4 culled; by sorting order
    const auto& second = renderer->lastFrameDraws()[1];
    EXPECT_EQ(second.camera, "under");
    EXPECT_TRUE(second.fog);
    EXPECT_EQ(second.renderers, (std::vector<std::string>{"sky", "fish", "boat"}));
    EXPECT_EQ(Camera::current(), nullptr);

    Step(2);
    EXPECT_EQ(renderer->frameCount(), 3);
    // Three frames with one pre and one post line each.
    EXPECT_EQ(g_Trace.size(), 6u);
}

TEST(RenderSystemTest, EachNewEngineStartsWithFreshRenderState) {
    {
        // Leaves fog on and a frame count of 1 behind when the block ends. The second engine must
        // show neither.
        eng::Engine first;
        eng::RenderSettings::set_fog(true);
        first.Step();
        EXPECT_EQ(static_cast<eng::NullRenderer&>(eng::RenderSystem::renderer()).frameCount(), 1);
    }
    eng::Engine second;  // very likely at the same address as the first
    EXPECT_FALSE(eng::RenderSettings::fog());
    EXPECT_EQ(static_cast<eng::NullRenderer&>(eng::RenderSystem::renderer()).frameCount(), 0);
    second.Step();
    EXPECT_EQ(static_cast<eng::NullRenderer&>(eng::RenderSystem::renderer()).frameCount(), 1);
}

}  // namespace
