// A world that draws the same two frames running is copied instead of drawn in the frames after
// (the course behind a menu): the copy shows exactly what drawing it shows, and any change to what
// the cameras see draws the world anew.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;

// A small scene in which nothing moves by itself, so two frames differ only when a test changes
// something. The helpers step it into the copied state and draw it once without copying, for
// comparing the two.
class WorldReuse : public tarn::test::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The skip in the base SetUp returns from that function only, so it has to be asked for
        // again here before the scene is built.
        if (IsSkipped()) return;
        m_Camera = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        m_Camera->set_clearFlags(eng::CameraClearFlags::SolidColor);
        m_Camera->set_backgroundColor(Color(0.2f, 0.3f, 0.5f, 1));
        m_Camera->set_fieldOfView(60);
        m_Camera->transform()->set_position(Vector3(0, 0, -4));
        m_Sun = GameObject::Create("Sun")->AddComponent<eng::Light>();
        m_Sun->set_type(eng::LightType::Directional);
        m_Sun->transform()->set_eulerAngles(Vector3(40, 30, 0));
        eng::RenderSettings::set_fog(true);
        eng::RenderSettings::set_fogMode(eng::FogMode::Linear);
        // The camera stands at z -4, so the cubes' centres are 4 deep and the sphere's 5. Linear
        // fog covers (4 - 2) / 10 = 0.2 and 0.3 there, enough for a change of fog colour to show
        // on them.
        eng::RenderSettings::set_fogStartDistance(2);
        eng::RenderSettings::set_fogEndDistance(12);
        eng::RenderSettings::set_fogColor(Color(0.6f, 0.6f, 0.6f, 1));
        eng::RenderSettings::set_ambientLight(Color(0.3f, 0.3f, 0.3f, 1));
        eng::RenderSettings::set_ambientIntensity(1);
        // Two cubes of one look (one batch), a sphere of another, and a line across them.
        for (int i = 0; i < 2; ++i) {
            GameObject* cube = eng::CreatePrimitive(eng::PrimitiveType::Cube);
            cube->transform()->set_position(Vector3(i == 0 ? -1.2f : 1.2f, -0.4f, 0));
            cube->transform()->set_eulerAngles(Vector3(20, 35, 0));
            m_Cubes.push_back(cube);
        }
        m_Sphere = eng::CreatePrimitive(eng::PrimitiveType::Sphere);
        m_Sphere->transform()->set_position(Vector3(0, 0.8f, 1));
        m_Sphere->GetComponent<eng::MeshRenderer>()->material()->set_color(Color(0.9f, 0.4f, 0.2f, 1));
        m_Line = GameObject::Create("Line")->AddComponent<eng::LineRenderer>();
        m_Line->SetPositions({Vector3(-3, -1.5f, 0), Vector3(3, -1.5f, 0)});
        m_Line->SetWidth(0.08f, 0.08f);
        m_Line->SetColors(Color(1, 1, 0, 1), Color(1, 1, 0, 1));
    }
    void TearDown() override {
        // This comes before the base TearDown, which destroys the window that gl() reaches
        // through.
        if (gl()) gl()->set_reuseWorld(true);
        eng::RenderSettings::set_fog(false);
        WindowFixture::TearDown();
    }
    // Null in a skipped test. TearDown still runs then and has to check; test bodies do not run
    // after a skip, so they use the result directly.
    eng::sdl::GlRenderer* gl() { return IsSkipped() ? nullptr : window().renderer(); }

    // Frames until the world is copied, as an unchanged world is from its third frame.
    void SettleIntoCopies() {
        // The first frame is new, the second matches it and is kept, the third is the copy. The
        // assertion below leaves this helper only, so a caller that must stop has to check for the
        // fatal failure itself.
        for (int i = 0; i < 3; ++i) Step();
        ASSERT_TRUE(gl()->lastFrameReusedWorld()) << "an unchanged world was drawn again";
    }
    // The frame as drawing the world shows it, the copy left out.
    eng::Image Drawn() {
        // Copying is off for a single step and back on before the read, which still returns the
        // frame just drawn. That step replaces what is on the screen, so a caller must read a
        // copied frame before calling this.
        gl()->set_reuseWorld(false);
        Step();
        EXPECT_FALSE(gl()->lastFrameReusedWorld());
        gl()->set_reuseWorld(true);
        return eng::RenderSystem::ReadScreen();
    }

    // Plain pointers to scene objects that the fixture does not delete; they stay null in a
    // skipped test. m_Cubes[0] is the left cube and m_Cubes[1] the right one.
    eng::Camera* m_Camera = nullptr;
    eng::Light* m_Sun = nullptr;
    std::vector<GameObject*> m_Cubes;
    GameObject* m_Sphere = nullptr;
    eng::LineRenderer* m_Line = nullptr;
};

// Steps one frame at a time to pin down the exact frame in which copying starts, then compares the
// copy with a drawn frame byte for byte, with no tolerance.
TEST_F(WorldReuse, AnUnchangedWorldIsCopiedFromItsThirdFrameWithTheSamePixels) {
    Step();
    EXPECT_FALSE(gl()->lastFrameReusedWorld());
    Step();
    EXPECT_FALSE(gl()->lastFrameReusedWorld()) << "the second frame draws and keeps its copy";
    Step();
    EXPECT_TRUE(gl()->lastFrameReusedWorld());
    const eng::Image copied = eng::RenderSystem::ReadScreen();
    const eng::Image drawn = Drawn();
    ASSERT_TRUE(copied.valid());
    EXPECT_EQ(copied.rgb, drawn.rgb);
    // Turned off, the world is drawn every frame.
    gl()->set_reuseWorld(false);
    // Copying began within three frames above, so three more are enough to show that the switch
    // holds.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FALSE(gl()->lastFrameReusedWorld());
}

// The cases run in order on one world and are not undone, so each starts from what the earlier
// ones left. The order matters: the sphere is recoloured before it is hidden, as its new colour
// could not show afterwards.
TEST_F(WorldReuse, EveryChangeToWhatTheCamerasSeeDrawsTheWorldAnew) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"a cube of a batch moved",
         [this] { m_Cubes[1]->transform()->set_position(Vector3(1.4f, -0.2f, 0)); }},
        {"a look's colour",
         [this] {
             m_Sphere->GetComponent<eng::MeshRenderer>()->material()->set_color(Color(0.2f, 0.9f, 0.3f, 1));
         }},
        {"a renderer hidden", [this] { m_Sphere->GetComponent<eng::MeshRenderer>()->set_enabled(false); }},
        {"the camera moved", [this] { m_Camera->transform()->set_position(Vector3(0.3f, 0, -4)); }},
        {"the camera's background", [this] { m_Camera->set_backgroundColor(Color(0.5f, 0.2f, 0.2f, 1)); }},
        {"the fog's colour", [] { eng::RenderSettings::set_fogColor(Color(0.9f, 0.8f, 0.5f, 1)); }},
        {"the ambient light", [] { eng::RenderSettings::set_ambientLight(Color(0.6f, 0.3f, 0.3f, 1)); }},
        {"the sun's strength", [this] { m_Sun->set_intensity(0.3f); }},
        {"the line moved",
         [this] {
             m_Line->SetPositions({Vector3(-3, -1.2f, 0), Vector3(3, -1.6f, 0)});
         }},
        {"a mesh's vertices replaced",
         [this] {
             // The mesh object and its number of vertices stay the same and only the positions
             // change, so this case fails if the renderer compares no more than which mesh is
             // drawn.
             const std::shared_ptr<eng::Mesh>& mesh =
                 m_Cubes[0]->GetComponent<eng::MeshFilter>()->sharedMesh();
             std::vector<Vector3> grown = mesh->vertices();
             for (Vector3& v : grown) v = v * 1.3f;
             mesh->set_vertices(std::move(grown));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Without this wrapper a failed settle would end the helper but not the loop, and the
        // checks below would run on a world that was never being copied.
        ASSERT_NO_FATAL_FAILURE(SettleIntoCopies());
        const eng::Image before = eng::RenderSystem::ReadScreen();
        c.apply();
        // One step only: the change has to show in the very next frame, not after a late one.
        Step();
        EXPECT_FALSE(gl()->lastFrameReusedWorld());
        const eng::Image after = eng::RenderSystem::ReadScreen();
        // Guards the next check: a change that left the pixels alone would pass it without proving
        // anything.
        EXPECT_NE(after.rgb, before.rgb) << "the change did not show";
        // Draws the changed world once more with copying off; equal bytes mean the first frame
        // after the change kept nothing of the old picture.
        EXPECT_EQ(after.rgb, Drawn().rgb);
    }
}

}  // namespace
