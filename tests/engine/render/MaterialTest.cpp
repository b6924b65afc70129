/*
 * Checks who owns a renderer's materials, and the values kept by materials, meshes, line renderers
 * and the fog settings. The central rule is that sharedMaterial() hands out the material in use,
 * while material() and materials() first give the renderer copies of its own, so a change through
 * them stays with that renderer. Several tests therefore compare pointers, not contents. The mesh,
 * line and fog tests stand apart from this and compare with hand-worked numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Color;
using eng::Material;
using eng::MeshRenderer;

class MaterialTest : public tarn::test::EngineFixture {
  protected:
    // The renderer starts with no material, so a test that needs one sets it first.
    MeshRenderer* MakeRenderer(const std::string& name) {
        return eng::GameObject::Create(name)->AddComponent<MeshRenderer>();
    }
};

TEST_F(MaterialTest, MaterialMakesAnOwnCopyOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Boat");
    MeshRenderer* a = MakeRenderer("a");
    MeshRenderer* b = MakeRenderer("b");
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);

    auto own = a->material();
    // Pointers are compared: the copy has the same look but must be another object. The checks
    // below mean nothing if it is not, hence the assert.
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Boat (Instance)");
    own->set_color(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(a->material(), own);        // the same copy on every later call
    EXPECT_EQ(a->sharedMaterial(), own);  // the renderer now draws with its copy
    // The copy replaced the material in a only. b never called material(), so it still holds the
    // shared one.
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Changing the shared material reaches the renderers that still share it, not the copy.
    shared->set_mainTexture("Boat01");
    EXPECT_EQ(b->sharedMaterial()->mainTexture(), "Boat01");
    EXPECT_EQ(own->mainTexture(), "");
}

TEST_F(MaterialTest, MaterialsArrayGetAndSetKeepsTheRenderersCopies) {
    MeshRenderer* r = MakeRenderer("r");
    auto body = Material::Create("Body"), face = Material::Create("Face");
    r->set_sharedMaterials({body, face});
    // Asking for the array copies every slot, as material() does for one.
    auto mats = r->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], body);
    EXPECT_NE(mats[1], face);
    auto other = Material::Create("Face02");
    // Only the local vector changes here. The renderer takes the new slot when set_materials is
    // called.
    mats[1] = other;
    r->set_materials(mats);
    auto again = r->materials();
    // Slot 0 went out as the renderer's copy and came back as the same object, so it is not copied
    // again.
    EXPECT_EQ(again[0], mats[0]);
    EXPECT_EQ(again[1], other);  // set materials are the renderer's own: no second copy
}

TEST_F(MaterialTest, ColourTargetFadesTheFirstMaterialOnly) {
    MeshRenderer* r = MakeRenderer("filter");
    auto shared = Material::Create("Black");
    shared->set_color(Color(0, 0, 0, 1));
    r->set_sharedMaterials({shared, Material::Create("Second")});
    // Used through the interface, as code that fades a colour without knowing the renderer type
    // would.
    eng::IColorTarget* target = r;
    EXPECT_EQ(target->GetColor(), Color(0, 0, 0, 1));
    target->SetColor(Color(0, 0, 0, 0.25f));
    EXPECT_EQ(target->GetColor(), Color(0, 0, 0, 0.25f));
    // SetColor wrote to the renderer's own copy, so the shared material keeps its alpha of 1.
    EXPECT_EQ(shared->color(), Color(0, 0, 0, 1));
    EXPECT_EQ(r->sharedMaterials()[1]->color(), Color::white());
    // A renderer without materials gets a default one rather than a null.
    MeshRenderer* bare = MakeRenderer("bare");
    bare->SetColor(Color::red());
    EXPECT_EQ(bare->GetColor(), Color::red());
}

TEST_F(MaterialTest, NamedPropertiesAndTheirNeutralValues) {
    Material m("Fish");
    EXPECT_FALSE(m.HasProperty("_FogColor0"));
    EXPECT_EQ(m.GetColor("_FogColor0"), Color(0, 0, 0, 0));
    EXPECT_EQ(m.GetFloat("_FogStart"), 0.0f);
    // A texture scale multiplies the coordinates, so its neutral value is 1, not the 0 that unset
    // colours and floats give.
    EXPECT_EQ(m.GetTextureScale("_MainTex"), eng::Vector2(1, 1));
    m.SetColor("_FogColor0", Color(0.1f, 0.2f, 0.3f, 1));
    m.SetFloat("_FogStart", 2.5f);
    m.SetVector("WaveSpeed", eng::Vector4(1, 2, 3, 4));
    m.set_mainTextureOffset({0.5f, 0.25f});
    EXPECT_TRUE(m.HasProperty("_FogColor0"));
    EXPECT_EQ(m.GetColor("_FogColor0"), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(m.GetFloat("_FogStart"), 2.5f);
    EXPECT_EQ(m.GetVector("WaveSpeed"), eng::Vector4(1, 2, 3, 4));
    // The main texture's offset and the one named "_MainTex" are the same value, set by one name
    // and read by the other.
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), eng::Vector2(0.5f, 0.25f));
    // The copy carries over the named values and the texture offset, not just the material's name.
    auto copy = m.Instantiate();
    EXPECT_EQ(copy->GetFloat("_FogStart"), 2.5f);
    EXPECT_EQ(copy->mainTextureOffset(), eng::Vector2(0.5f, 0.25f));
}

TEST_F(MaterialTest, RendererBoundsFollowTheTransform) {
    auto* cube = eng::CreatePrimitive(eng::PrimitiveType::Cube);
    cube->transform()->set_position({1, 2, 3});
    cube->transform()->set_localScale({2, 1, 1});
    cube->transform()->set_eulerAngles({0, 90, 0});  // the long x side now lies along z
    // The scaled box is 2 x 1 x 1. After the quarter turn its world box is 1 x 1 x 2, still
    // centred on the object's position.
    const eng::Bounds b = cube->GetComponent<MeshRenderer>()->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.center.y, 2, 1e-4f);
    EXPECT_NEAR(b.center.z, 3, 1e-4f);
    EXPECT_NEAR(b.size().x, 1, 1e-4f);
    EXPECT_NEAR(b.size().y, 1, 1e-4f);
    EXPECT_NEAR(b.size().z, 2, 1e-4f);
}

TEST_F(MaterialTest, PrimitivesHaveTheirUsualSizes) {
    struct Case {
        eng::PrimitiveType type;
        eng::Vector3 size;
    };
    // Full extents, not half: the capsule and the cylinder are 2 high, the plane has no thickness
    // in y and the quad none in z.
    const Case kCases[] = {
        {eng::PrimitiveType::Cube, {1, 1, 1}},    {eng::PrimitiveType::Sphere, {1, 1, 1}},
        {eng::PrimitiveType::Capsule, {1, 2, 1}}, {eng::PrimitiveType::Cylinder, {1, 2, 1}},
        {eng::PrimitiveType::Plane, {10, 0, 10}}, {eng::PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : kCases) {
        auto mesh = eng::Mesh::CreatePrimitive(c.type);
        SCOPED_TRACE(mesh->name());
        EXPECT_NEAR(mesh->bounds().size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(mesh->bounds().size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(mesh->bounds().size().z, c.size.z, 1e-4f);
        EXPECT_EQ(mesh->triangles().size() % 3, 0u);
        // One normal per vertex, so the triangle indices below can read both arrays.
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        // Every triangle winds clockwise seen from outside: its face normal agrees with its vertex normals.
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product is as long as twice the triangle's area. A triangle with two
            // corners in one place gives almost zero and has no direction to test.
            const eng::Vector3 face = eng::Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (face.sqrMagnitude() < 1e-12f) continue;  // the sphere's poles
            // The three vertex normals are summed because on a curved surface each leans its own
            // way. A positive dot product means the face points to the same side as their sum.
            ASSERT_GT(eng::Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f)
                << "triangle " << i / 3;
        }
    }
}

TEST_F(MaterialTest, LineRendererPointsWidthsAndColours) {
    // Starts capturing before the refused write below, so that its error line is found here.
    eng::LogCapture log;
    auto* go = eng::GameObject::Create("line");
    go->transform()->set_position({0, 10, 0});
    auto* line = go->AddComponent<eng::LineRenderer>();
    line->set_positionCount(3);
    // With three points the valid indices are 0 to 2, so this is the last one.
    line->SetPosition(2, {1, 2, 3});
    line->SetPosition(3, {9, 9, 9});  // outside: refused
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "outside its 3 points"));
    EXPECT_EQ(line->GetPosition(2), eng::Vector3(1, 2, 3));
    // World space is the default: the stored points are used as they are and the object's height
    // of 10 is not added.
    EXPECT_EQ(line->WorldPositions()[2], eng::Vector3(1, 2, 3));
    line->set_useWorldSpace(false);
    // Now the points are relative to the object: 2 + 10 = 12 in y. Only the reading changes, not
    // the stored point.
    EXPECT_EQ(line->WorldPositions()[2], eng::Vector3(1, 12, 3));
    line->SetWidth(0.1f, 0.05f);
    line->SetColors(Color::red(), Color::clear());
    EXPECT_EQ(line->startWidth(), 0.1f);
    EXPECT_EQ(line->endWidth(), 0.05f);
    EXPECT_EQ(line->endColor(), Color::clear());
    // A negative count is taken as 0.
    line->set_positionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(MaterialTest, FogSettingsAndFogFactor) {
    using eng::RenderSettings;
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::FogFactor(50), 0.0f);  // off: no fog whatever the distance
    RenderSettings::set_fog(true);
    RenderSettings::set_fogMode(eng::FogMode::Linear);
    RenderSettings::set_fogStartDistance(0);
    RenderSettings::set_fogEndDistance(100);
    RenderSettings::set_fogColor(Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_NEAR(RenderSettings::FogFactor(25), 0.25f, 1e-5f);  // (25 - 0) / (100 - 0)
    // (150 - 0) / 100 would be 1.5. The factor stops at 1, full fog.
    EXPECT_NEAR(RenderSettings::FogFactor(150), 1.0f, 1e-5f);
    RenderSettings::set_fogMode(eng::FogMode::Exponential);
    RenderSettings::set_fogDensity(0.1f);
    EXPECT_NEAR(RenderSettings::FogFactor(10), 1.0f - std::exp(-1.0f), 1e-5f);  // 1 - e^-(0.1 * 10)
    // Set before the mode was changed, and unaffected by it.
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.2f, 0.3f, 0.4f, 1));
    RenderSettings::set_ambientSkyColor(Color(0.5f, 0.6f, 0.7f, 1));
    // The sky colour and the ambient light read back as one value.
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.5f, 0.6f, 0.7f, 1));
}

}  // namespace
