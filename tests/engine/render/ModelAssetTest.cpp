// glTF models loaded from the fixtures that tools/make_model_fixtures.py writes: hierarchy,
// transforms taken into the engine's left-handed space, meshes, materials and textures, clips played
// by the animator with root motion, and every faulty file as one log line.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using eng::GameObject;
using eng::ModelAsset;
using eng::Quaternion;
using eng::Resources;
using eng::Vector3;

const float kS45 = std::sqrt(0.5f);

::testing::AssertionResult Near(const Vector3& got, const Vector3& want, float tol = 1e-4f) {
    if ((got - want).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}
::testing::AssertionResult Near(const Quaternion& got, const Quaternion& want, float tol = 1e-4f) {
    // q and -q are the same rotation.
    const float d = std::fabs(Quaternion::Dot(got, want));
    if (d >= 1.0f - tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w << "), want (" << want.x
           << ", " << want.y << ", " << want.z << ", " << want.w << ")";
}

class ModelAssetTest : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::SetRoot(TARN_TEST_FIXTURES);
    }
    void TearDown() override {
        Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
        EngineFixture::TearDown();
    }
};

TEST_F(ModelAssetTest, NodesBecomeObjectsWithMirroredTransforms) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->nodes().size(), 3u);
    EXPECT_EQ(model->roots(), (std::vector<int>{0, 2}));
    const ModelAsset::Node& body = model->nodes()[0];
    EXPECT_EQ(body.name, "Body");
    EXPECT_EQ(body.children, std::vector<int>{1});
    EXPECT_EQ(model->nodes()[1].parent, 0);
    EXPECT_EQ(model->nodes()[1].path, "Body/Fin");
    // glTF (1, 2, 3) with z mirrored; a quarter turn about +y in glTF's right hand is a quarter turn
    // back (-90) about y in the engine's left hand: (0, s, 0, s) -> (0, -s, 0, s).
    EXPECT_TRUE(Near(body.position, Vector3(1, 2, -3)));
    EXPECT_TRUE(Near(body.rotation, Quaternion(0, -kS45, 0, kS45)));

    GameObject* go = model->Instantiate();
    EXPECT_EQ(go->name(), "Hierarchy");
    ASSERT_EQ(go->transform()->childCount(), 2);
    eng::Transform* fin = go->transform()->Find("Body/Fin");
    ASSERT_NE(fin, nullptr);
    EXPECT_TRUE(Near(fin->localPosition(), Vector3(0, 0, -1)));
    // In glTF the fin sits at (1, 2, 3) + (1, 0, 0): the body's turn takes its +z offset to +x.
    // Mirrored: (2, 2, -3).
    EXPECT_TRUE(Near(fin->position(), Vector3(2, 2, -3)));
    // The engine's -90 about y takes forward (+z) to left (-x), as glTF's +90 takes its +z to +x,
    // which mirrored is -z -> +x.
    EXPECT_TRUE(Near(go->transform()->Find("Body")->forward(), Vector3(-1, 0, 0)));
    EXPECT_NE(fin->gameObject()->GetComponent<eng::MeshRenderer>(), nullptr);
    EXPECT_EQ(go->transform()->Find("Body")->gameObject()->GetComponent<eng::MeshRenderer>(), nullptr);
    // Every instance shares the model's mesh and material.
    GameObject* second = model->Instantiate();
    EXPECT_EQ(
        second->transform()->Find("Body/Fin")->gameObject()->GetComponent<eng::MeshFilter>()->sharedMesh(),
        fin->gameObject()->GetComponent<eng::MeshFilter>()->sharedMesh());
}

TEST_F(ModelAssetTest, MeshesKeepTheirFrontAfterTheMirror) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->parts().size(), 1u);
    const eng::Mesh& mesh = *model->parts()[0].mesh;
    // glTF's triangle (0,0,0) (1,0,0) (0,1,0) faces +z (counter-clockwise seen from +z). Mirrored it
    // faces -z, and with two corners swapped it runs clockwise seen from -z: the engine's front.
    ASSERT_EQ(mesh.vertexCount(), 3);
    EXPECT_TRUE(Near(mesh.vertices()[1], Vector3(1, 0, 0)));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1}));
    for (const Vector3& n : mesh.normals()) EXPECT_TRUE(Near(n, Vector3(0, 0, -1)));
    const Vector3 face =
        Vector3::Cross(mesh.vertices()[2] - mesh.vertices()[0], mesh.vertices()[1] - mesh.vertices()[0]);
    EXPECT_TRUE(Near(face, Vector3(0, 0, -1)));
    // v flips: glTF (0, 1) (1, 1) (0, 0) -> (0, 0) (1, 0) (0, 1).
    ASSERT_EQ(mesh.uv().size(), 3u);
    EXPECT_EQ(mesh.uv()[0], eng::Vector2(0, 0));
    EXPECT_EQ(mesh.uv()[1], eng::Vector2(1, 0));
    EXPECT_EQ(mesh.uv()[2], eng::Vector2(0, 1));
    ASSERT_EQ(mesh.colors().size(), 3u);
    EXPECT_FLOAT_EQ(mesh.colors()[1].g, 0.5f);
}

TEST_F(ModelAssetTest, MaterialsCarryColourAndTexture) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->materials().size(), 1u);
    const eng::Material& red = *model->materials()[0];
    EXPECT_EQ(red.name(), "Red");
    EXPECT_EQ(red.color(), eng::Color(1, 0, 0, 1));
    // A file image is the texture of its resource path, beside the model.
    EXPECT_EQ(red.mainTexture(), "models/Quadrants");
    auto texture = Resources::Load<eng::Texture>("models/Quadrants");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_FALSE(texture->decoded());  // nothing has drawn it
    const std::vector<uint8_t>& px = texture->pixels();
    ASSERT_EQ(px.size(), 16u);
    // Top row first: red, green; then blue, white.
    EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.begin() + 8),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(px.begin() + 8, px.end()),
              (std::vector<uint8_t>{0, 0, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(model->parts()[0].material, model->materials()[0]);
}

TEST_F(ModelAssetTest, ABinaryModelWithItsPictureInside) {
    auto model = Resources::Load<ModelAsset>("models/Embedded");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->materials().size(), 1u);
    // A picture inside the model is named after the model and the image's place in it.
    const std::string name = model->materials()[0]->mainTexture();
    EXPECT_EQ(name, "models/Embedded#image0");
    auto texture = Resources::Load<eng::Texture>(name);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    ASSERT_EQ(texture->pixels().size(), 16u);
    EXPECT_EQ(texture->pixels()[5], 255);  // the top row's second pixel is green
    ASSERT_EQ(model->parts().size(), 1u);
    EXPECT_EQ(model->parts()[0].mesh->triangles().size(), 6u);
    EXPECT_EQ(model->parts()[0].mesh->normals().size(), 4u);  // made from the triangles
}

TEST_F(ModelAssetTest, MatrixNodesAreTakenApart) {
    auto model = Resources::Load<ModelAsset>("models/MatrixNode");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->nodes().size(), 1u);
    const ModelAsset::Node& n = model->nodes()[0];
    // Scale 2, a quarter turn about z (x -> y), at (4, 5, 6): mirrored z gives (4, 5, -6), and a turn
    // about z keeps its quaternion (only x and y change sign).
    EXPECT_TRUE(Near(n.position, Vector3(4, 5, -6)));
    EXPECT_TRUE(Near(n.scale, Vector3(2, 2, 2)));
    EXPECT_TRUE(Near(n.rotation, Quaternion(0, 0, kS45, kS45)));
    EXPECT_TRUE(Near(n.rotation * Vector3(1, 0, 0), Vector3(0, 1, 0)));
}

const char* const kSwimController = R"({
  "states": [ {"name": "Swim", "clip": "Swim", "loop": true} ]
})";

TEST_F(ModelAssetTest, ClipsPlayThroughTheAnimator) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->clips().size(), 1u);
    EXPECT_FLOAT_EQ(model->clips()[0]->length, 2.0f);
    GameObject* go = model->Instantiate();
    auto* animator = go->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->set_runtimeAnimatorController(eng::AnimatorController::FromJson(kSwimController));
    // The state left its length out: it lasts as long as its clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    eng::Transform* root = go->transform()->Find("Root");
    eng::Transform* fin = go->transform()->Find("Body/Fin");

    Step(15);  // 0.5 s
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    // Linear: a quarter of 4 along glTF +z, mirrored to -z.
    EXPECT_TRUE(Near(root->localPosition(), Vector3(0, 0, -1)));
    // Step: the first key holds until 1 s.
    EXPECT_TRUE(Near(fin->localRotation(), Quaternion::identity()));
    EXPECT_TRUE(Near(fin->localPosition(), Vector3(0, 0, -1)));  // not animated: as loaded

    Step(21);  // 1.2 s
    EXPECT_TRUE(Near(root->localPosition(), Vector3(0, 0, -2.4f)));
    // glTF's quarter turn about x (s, 0, 0, s) mirrored: (-s, 0, 0, s).
    EXPECT_TRUE(Near(fin->localRotation(), Quaternion(-kS45, 0, 0, kS45)));
}

TEST_F(ModelAssetTest, RootMotionOfTheRootNode) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    // One pass carries Root 4 along glTF +z: -4 in the engine.
    EXPECT_TRUE(Near(model->FindClip("Swim")->Displacement("Root"), Vector3(0, 0, -4)));
    GameObject* go = model->Instantiate();
    auto* animator = go->GetComponent<eng::Animator>();
    animator->set_runtimeAnimatorController(eng::AnimatorController::FromJson(kSwimController));
    EXPECT_EQ(animator->rootMotionNode(), "Root");
    Step(1);
    // 2 units a second for 1/30 s.
    EXPECT_TRUE(Near(animator->rootMotionDelta(), Vector3(0, 0, -2.0f / 30.0f)));
    // Across the loop's ends the deltas keep adding up: 3 s more is 6 units, though Root itself
    // jumps back at each new pass.
    Vector3 total;
    for (int i = 0; i < 90; ++i) {
        Step(1);
        total += animator->rootMotionDelta();
    }
    EXPECT_TRUE(Near(total, Vector3(0, 0, -6), 1e-3f));
}

// Counts the appeal events of a lure's clip.
class Appeal : public eng::Behaviour {
  public:
    int calls = 0;
    void OnAppeal() { ++calls; }
    TARN_METHODS(Appeal, OnAppeal);
};

TEST_F(ModelAssetTest, EventsOfAStateTimedByItsClip) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    GameObject* go = model->Instantiate();
    auto* appeal = go->AddComponent<Appeal>();
    // At 1.5 s of the 2 s clip: past the 1 s a state without a clip would last, and kept there.
    go->GetComponent<eng::Animator>()->set_runtimeAnimatorController(eng::AnimatorController::FromJson(
        R"({"states": [{"name": "Swim", "clip": "Swim", "loop": true,
                        "events": [{"time": 1.5, "function": "OnAppeal"}]}]})"));
    Step(42);  // 1.4 s
    EXPECT_EQ(appeal->calls, 0);
    Step(6);  // 1.6 s
    EXPECT_EQ(appeal->calls, 1);
    Step(60);  // 3.6 s: once more in the second pass
    EXPECT_EQ(appeal->calls, 2);
}

TEST_F(ModelAssetTest, AStateNamingAMissingClipIsOneWarning) {
    auto model = Resources::Load<ModelAsset>("models/Hierarchy");
    ASSERT_TRUE(model);
    GameObject* go = model->Instantiate();
    eng::LogCapture log;
    go->GetComponent<eng::Animator>()->set_runtimeAnimatorController(
        eng::AnimatorController::FromJson(R"({"states": [{"name": "Dash", "clip": "Dash"}]})"));
    Step(3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("\"Dash\""), std::string::npos) << log.Lines()[0].text;
}

TEST_F(ModelAssetTest, FaultyModelsAreOneLogLineNamingThePath) {
    struct Case {
        const char* path;
        const char* says;  // a part of the line besides the path
    };
    const Case kCases[] = {
        {"models/NoSuchModel", "not found"},
        {"models/NotJson", "could not be loaded"},
        {"models/IndexPastEnd", "index past its vertices"},
        {"models/MissingBuffer", "could not be loaded"},
        {"models/HugeCount", "Model models/HugeCount"},
        {"../models/Hierarchy", "refused"},
    };
    for (const Case& c : kCases) {
        eng::LogCapture log;
        EXPECT_EQ(Resources::Load<ModelAsset>(c.path), nullptr) << c.path;
        ASSERT_EQ(log.Lines().size(), 1u) << c.path;
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find(c.path), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}

TEST_F(ModelAssetTest, AMissingPictureLeavesTheModelWholeWithOneLine) {
    eng::LogCapture log;
    auto model = Resources::Load<ModelAsset>("models/MissingPicture");
    ASSERT_TRUE(model);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("models/MissingPicture"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("NoSuchPicture.png"), std::string::npos) << log.Lines()[0].text;
    ASSERT_EQ(model->materials().size(), 1u);
    EXPECT_EQ(model->materials()[0]->mainTexture(), "");
    EXPECT_EQ(model->parts().size(), 1u);
}

TEST_F(ModelAssetTest, ABufferOutsideTheAssetFolderIsRefused) {
    // The buffer is a readable file one folder up, whose bytes would make a fine model.
    Resources::SetRoot(std::string(TARN_TEST_FIXTURES) + "/models/Escape");
    eng::LogCapture log;
    EXPECT_EQ(Resources::Load<ModelAsset>("OutsideBuffer"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("OutsideBuffer"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(ModelAssetTest, FaultyTexturesAreOneLogLine) {
    {
        eng::LogCapture log;
        EXPECT_EQ(Resources::Load<eng::Texture>("models/NoSuchPicture"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("models/NoSuchPicture"), std::string::npos);
    }
    {
        eng::LogCapture log;
        // A model file is no picture.
        EXPECT_EQ(Resources::Load<eng::Texture>("models/Hierarchy.gltf"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("models/Hierarchy.gltf"), std::string::npos);
    }
    {
        eng::LogCapture log;
        EXPECT_EQ(eng::Texture::FromPixels("Small", 2, 2, std::vector<uint8_t>(15)), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace

namespace {

// Embedded.glb with its picture's buffer view made `extra` bytes longer than the buffer holds.
std::vector<uint8_t> ModelImageViewPastBuffer(size_t extra) {
    std::ifstream in(std::string(TARN_TEST_FIXTURES) + "/models/Embedded.glb", std::ios::binary);
    std::vector<uint8_t> glb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto le32 = [&](size_t at) {
        return uint32_t(glb[at]) | uint32_t(glb[at + 1]) << 8 | uint32_t(glb[at + 2]) << 16 |
               uint32_t(glb[at + 3]) << 24;
    };
    const uint32_t jsonLength = le32(12);
    nlohmann::json doc = nlohmann::json::parse(glb.begin() + 20, glb.begin() + 20 + jsonLength);
    const int view = doc["images"][0]["bufferView"].get<int>();
    doc["bufferViews"][size_t(view)]["byteLength"] =
        doc["bufferViews"][size_t(view)]["byteLength"].get<size_t>() + extra;
    std::string text = doc.dump();
    while (text.size() % 4) text += ' ';
    std::vector<uint8_t> bin(glb.begin() + 20 + jsonLength, glb.end());
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    put32(0x46546C67);
    put32(2);
    put32(uint32_t(12 + 8 + text.size() + bin.size()));
    put32(uint32_t(text.size()));
    put32(0x4E4F534A);
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

TEST_F(ModelAssetTest, APictureWhoseViewRunsPastItsBufferIsLeftOutWithOneLine) {
    tarn::test::TempDir dir;
    const std::vector<uint8_t> bytes = ModelImageViewPastBuffer(1000);
    const std::string file = dir.File("PastEnd.glb");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Resources::SetRoot(dir.Path());  // the loader reads only inside the asset folder
    eng::LogCapture log;
    auto model = ModelAsset::LoadFile("models/PastEnd", file);
    Resources::SetRoot(TARN_TEST_FIXTURES);
    ASSERT_TRUE(model);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Model models/PastEnd: image 0"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_EQ(model->parts().size(), 1u) << "the mesh stays";
}

// A node hierarchy as deep as a hostile file likes: a chain of `depth` nodes, each the child of the
// one before, with nothing else in the model.
std::string Chain(int depth) {
    nlohmann::json nodes = nlohmann::json::array();
    for (int i = 0; i < depth; ++i) {
        nlohmann::json node = {{"name", "n" + std::to_string(i)}};
        if (i + 1 < depth) node["children"] = {i + 1};
        nodes.push_back(node);
    }
    return nlohmann::json{{"asset", {{"version", "2.0"}}}, {"scenes", {{{"nodes", {0}}}}}, {"nodes", nodes}}
        .dump();
}

TEST_F(ModelAssetTest, AnyDepthOfNodesLoadsUpToTheLimitAndIsOneLineBeyond) {
    tarn::test::TempDir dir;
    Resources::SetRoot(dir.Path());
    struct Case {
        int depth;
        bool loads;
    };
    // The limit itself loads; one more, or a hundred thousand more, is refused with one line.
    const Case kCases[] = {
        {1, true}, {ModelAsset::MaxDepth, true}, {ModelAsset::MaxDepth + 1, false}, {100000, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.depth);
        const std::string file = dir.File("Chain.gltf");
        std::ofstream(file) << Chain(c.depth);
        eng::LogCapture log;
        auto model = ModelAsset::LoadFile("models/Chain", file);
        EXPECT_EQ(bool(model), c.loads);
        if (c.loads) {
            ASSERT_TRUE(model);
            EXPECT_TRUE(log.Lines().empty());
            GameObject* go = model->Instantiate();
            ASSERT_NE(go, nullptr);
            std::string path = "n0";
            for (int i = 1; i < c.depth; ++i) path += "/n" + std::to_string(i);
            // The deepest node is reached by its whole path below the model's object.
            EXPECT_NE(go->transform()->Find(path), nullptr);
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].text.find(
                          "Model models/Chain is malformed: the node hierarchy is more than 256 "
                          "nodes deep"),
                      std::string::npos)
                << log.Lines()[0].text;
        }
    }
    // JSON nested past any model's needs (in an extension's values) is refused before it is parsed.
    const std::string file = dir.File("Nested.gltf");
    std::ofstream(file) << R"({"asset": {"version": "2.0"}, "extras": )" << std::string(200000, '[')
                        << std::string(200000, ']') << "}";
    eng::LogCapture log;
    EXPECT_EQ(ModelAsset::LoadFile("models/Nested", file), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("its JSON nests more than 256 deep"), std::string::npos)
        << log.Lines()[0].text;
    Resources::SetRoot(TARN_TEST_FIXTURES);
}

// A picture larger than a renderer holds is scaled down to fit, each pixel the average of those it
// covers, keeping its aspect.
TEST(TextureFit, ALargePictureIsScaledDownToFitKeepingItsAspect) {
    // 4 x 2, fitted within 2: 2 x 1, each pixel the mean of a 2 x 2 block.
    std::vector<uint8_t> px;
    const uint8_t values[2][4] = {{0, 10, 100, 200}, {20, 30, 60, 40}};
    for (const auto& row : values)
        for (uint8_t v : row) px.insert(px.end(), {v, v, v, 255});
    int w = 0, h = 0;
    const std::vector<uint8_t> out = eng::Texture::FitWithin(px, 4, 2, 2, w, h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0], 15);   // (0 + 10 + 20 + 30) / 4
    EXPECT_EQ(out[4], 100);  // (100 + 200 + 60 + 40) / 4
    EXPECT_EQ(out[3], 255);
    // A picture that fits is kept as it is; a thin one keeps a side of at least one pixel.
    EXPECT_EQ(eng::Texture::FitWithin(px, 4, 2, 4, w, h), px);
    EXPECT_EQ(w, 4);
    const std::vector<uint8_t> thin(size_t(1000) * 4, 9);
    const std::vector<uint8_t> fitted = eng::Texture::FitWithin(thin, 1000, 1, 100, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(fitted, std::vector<uint8_t>(400, 9));
    // Pixels that do not match the size give nothing.
    EXPECT_TRUE(eng::Texture::FitWithin(px, 5, 2, 2, w, h).empty());
}

}  // namespace
