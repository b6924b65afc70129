// The shipped asset set against what the outing looks up: every composed path exists, every glTF
// file is whole (buffers, views, accessors, indices, images) and has the nodes and clips the code
// finds by name, the controllers have the states, parameters and events, and the HUD sprites exist.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/core/types/FishTypes.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishAssetPaths.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/screen/NpcNameLabel.h"

namespace {

using json = nlohmann::json;
using tarn::OutingAssetPaths;
namespace fs = std::filesystem;

// Indexed by course number side by side with Scenery(c), so the order has to follow the course
// numbers and the six entries have to cover CourseNum. The names go into the fish placement path
// and into the failure messages.
const char* const kCourses[6] = {"ThunderLake", "CircleLake",   "NorthWetland",
                                 "LakeAcer",    "SouthWetland", "RedRiver"};
// Names of the lure animator's bool parameters and states, in motion order.
const char* const kLureMotions[19] = {"wait",    "twitch",      "jerking", "dancing",   "dogwalk",
                                      "hopping", "posing",      "reeling", "lift_fall", "search",
                                      "wave",    "bottom_bump", "step",    "snake",     "slalom",
                                      "flash",   "jigging",     "dive",    "tornado"};
// Looked up by exact name in both the body's and the face's controller, so the spelling here has
// to match the controller files letter for letter. The test asks whether each parameter exists,
// not what type it has.
const char* const kAnglerBools[] = {"Casting",       "IsCast",        "IsCastLoop",   "IsCastFront",
                                    "IsCastBack",    "IsCastThrow",   "IsRitriave",   "IsStandRitriave",
                                    "FlgRitriaveF",  "FlgRitriaveL",  "FlgRitriaveR", "FlgRitriaveFU",
                                    "FlgRitriaveLU", "FlgRitriaveRU", "IsMenuWait"};
// States that both the body's and the face's controller must have. Each controller is checked
// against the same list, so a state added here has to be added to both files.
const char* const kAnglerStates[] = {"Wait", "boat_sitting", "DemoWaiting", "StandF"};

// Points the static resource root at the shipped assets before each test, so that the paths
// composed by the game code resolve as they are. Tests that need no files of their own still get
// this root.
class ShippedAssets : public ::testing::Test {
  protected:
    void SetUp() override { eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR); }

    // Turns a path without extension into a file name, or an empty string when nothing is found.
    // The empty result is what the existence checks test for, so a missing asset shows up as a
    // failed expectation with its path.
    static std::string FileOf(const std::string& path, const char* ext) {
        auto found = eng::Resources::FindFile(path, {ext});
        return found ? *found : std::string();
    }
};

// A file that can't be opened gives an empty vector and no exception, so a missing buffer shows up
// in Gltf as a length that differs from the declared one.
std::vector<unsigned char> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Parses with exceptions turned off: a missing or malformed file gives a discarded value, which
// the Gltf constructor tests for before it touches any member.
json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// A glTF file with its buffer, checked for the structure a loader relies on.
struct Gltf {
    // Filled first by the constructor and read by the other methods on each call. They return
    // indices into its nodes array, or references into it, so those references live as long as the
    // Gltf does.
    json doc;
    // The bytes of the one external buffer. It stays empty when the constructor stops early, so
    // code that reads it directly should look at problem first.
    std::vector<unsigned char> bin;
    // Later checks write over earlier ones, so with several faults in a file this holds the last
    // one found, not the first.
    std::string problem;  // empty when whole

    // Components per element of a glTF accessor type, used to size accessors. A type that isn't in
    // the table gives 0, which makes the computed size 0 as well, so a new accessor type needs an
    // entry here before its length is really checked.
    static int Width(const std::string& type) {
        static const std::map<std::string, int> widths = {
            {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
        auto it = widths.find(type);
        return it == widths.end() ? 0 : it->second;
    }
    // Bytes per component by glTF component type: float (5126) and unsigned int (5125) take 4,
    // unsigned short (5123) takes 2, and the byte types take 1.
    static int ComponentSize(int type) { return type == 5126 || type == 5125 ? 4 : (type == 5123 ? 2 : 1); }

    // Loads the document, then its buffer, then checks from the outside in: views against the
    // buffer, accessors against their views, indices against the vertices, images against the
    // disk. Faults are noted in problem instead of failing the test here, so the caller can name
    // the asset in its message.
    explicit Gltf(const std::string& file) {
        doc = ReadJson(file);
        // Both conditions matter: a discarded value means the text was not JSON, and the value()
        // lookup below throws on anything but an object.
        if (doc.is_discarded() || !doc.is_object()) {
            problem = "not JSON";
            return;
        }
        // A wrong version is noted without stopping, since the structure can still be examined.
        // The missing version falls back to an empty string, which also differs from "2.0".
        if (doc.value("/asset/version"_json_pointer, std::string()) != "2.0") problem = "not glTF 2.0";
        const fs::path dir = fs::path(file).parent_path();
        // Returns early because everything below reads buffer 0, and all view offsets are taken to
        // lie in that single buffer.
        if (!doc.contains("buffers") || doc["buffers"].size() != 1) {
            problem = "not one buffer";
            return;
        }
        // The buffer's uri is relative to the glTF file, so it is joined to that file's folder and
        // not to the asset root.
        bin = ReadBytes((dir / doc["buffers"][0]["uri"].get<std::string>()).string());
        if (bin.size() != doc["buffers"][0]["byteLength"].get<size_t>()) problem = "buffer length differs";
        // The document isn't const in the constructor, so a missing array is added as null, and
        // looping over null visits nothing. The offset and length of a view, in contrast, are read
        // without a default and have to be written in the file.
        for (const json& v : doc["bufferViews"])
            if (v["byteOffset"].get<size_t>() + v["byteLength"].get<size_t>() > bin.size())
                problem = "a buffer view leaves the buffer";
        for (const json& a : doc["accessors"]) {
            const json& v = doc["bufferViews"][a["bufferView"].get<size_t>()];
            // Size of the tightly packed data: 24 VEC3 floats need 24 * 3 * 4 = 288 bytes, so a
            // view of 280 bytes is reported.
            const size_t need =
                a["count"].get<size_t>() * Width(a["type"]) * ComponentSize(a["componentType"].get<int>());
            if (need > v["byteLength"].get<size_t>()) problem = "an accessor is longer than its view";
        }
        for (const json& m : doc["meshes"]) {
            if (m["primitives"].empty()) problem = "a mesh without primitives";
            for (const json& p : m["primitives"]) {
                // The vertex count is taken from POSITION; valid indices run from 0 to one below
                // it. With 24 vertices, index 23 passes and index 24 is reported.
                const size_t vertices = doc["accessors"][p["attributes"]["POSITION"].get<size_t>()]["count"];
                // Indices() can be called this early because doc and bin are already filled. It
                // reads both and nothing else.
                for (size_t i : Indices(p["indices"].get<size_t>()))
                    if (i >= vertices) problem = "an index past the vertices";
            }
        }
        if (doc.contains("images"))
            for (const json& image : doc["images"])
                if (!fs::exists(dir / image["uri"].get<std::string>()))
                    problem = "image missing: " + image["uri"].get<std::string>();
    }

    // Decodes an index accessor from the start of its view, whatever the width of its components,
    // so that callers can compare plain numbers.
    std::vector<size_t> Indices(size_t accessor) const {
        const json& a = doc["accessors"][accessor];
        const json& v = doc["bufferViews"][a["bufferView"].get<size_t>()];
        const size_t size = ComponentSize(a["componentType"].get<int>());
        std::vector<size_t> out;
        const size_t begin = v["byteOffset"].get<size_t>();
        // The second condition stops at the end of the buffer, so a damaged file gives a shorter
        // list and not a read past bin. With begin 100, size 2 and a buffer of 105 bytes, k = 0
        // and 1 end at 102 and 104 and are read; k = 2 would end at 106 and ends the loop.
        for (size_t k = 0; k < a["count"].get<size_t>() && begin + (k + 1) * size <= bin.size(); ++k) {
            const unsigned char* p = bin.data() + begin + k * size;
            // glTF stores numbers little-endian, so the bytes are put together by hand, lowest
            // first, and the result doesn't depend on the machine: 0x34 0x12 becomes 0x1234. The
            // top byte is widened before its shift by 24, as a byte of 128 or more would not fit a
            // signed int there.
            out.push_back(size == 4 ? size_t(p[0] | p[1] << 8 | p[2] << 16 | size_t(p[3]) << 24)
                                    : (size == 2 ? size_t(p[0] | p[1] << 8) : size_t(p[0])));
        }
        return out;
    }
    // Copies an accessor as one flat list, so a VEC3 accessor with 4 elements gives 12 floats and
    // element i starts at 3 * i. It expects a float accessor, tightly packed from the start of its
    // view, in a file whose problem is empty.
    std::vector<float> Floats(size_t accessor) const {
        const json& a = doc["accessors"][accessor];
        const json& v = doc["bufferViews"][a["bufferView"].get<size_t>()];
        std::vector<float> out(a["count"].get<size_t>() * Width(a["type"]));
        std::memcpy(out.data(), bin.data() + v["byteOffset"].get<size_t>(), out.size() * sizeof(float));
        return out;
    }

    // The indices of the first scene's root nodes, not the nodes themselves. The searches use them
    // as the children of the model's object.
    const json& Roots() const { return doc["scenes"][0]["nodes"]; }
    const json& Node(size_t i) const { return doc["nodes"][i]; }
    // The node at a path of child names below node `from` (-1: the model's object, which the loader
    // makes for the file, with the scene's roots as its children), or -1.
    int Find(const std::string& path, int from) const {
        // Walks down one name at a time. For "Root/body/tail" from -1 it matches "Root" among the
        // scene's roots, then "body" among the children of that node, then "tail" below it; a name
        // that isn't found ends the search with -1.
        int at = from;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            // A node without children has no such member in glTF, hence the empty array as
            // default. The choice between a reference and a value makes a temporary copy, which
            // the const reference keeps alive for the rest of the step.
            const json& kids = at < 0 ? Roots() : Node(at).value("children", json::array());
            int next = -1;
            for (const json& k : kids)
                if (Node(k.get<size_t>())["name"] == name) next = k.get<int>();
            if (next < 0) return -1;
            at = next;
            // No further slash means that the last name has just been matched, so at is the
            // result. This has to come before the next start is computed from slash.
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    // Any node below `from` (-1: the model's object, whose children are the scene's roots) with that
    // name, depth first, or -1.
    int FindAnywhere(const std::string& name, int from) const {
        // Tests the children and what lies below them, but not `from` itself. A child's own name
        // is tested before its subtree, and its whole subtree before the next sibling.
        for (const json& k : from < 0 ? Roots() : Node(from).value("children", json::array())) {
            if (Node(k.get<size_t>())["name"] == name) return k.get<int>();
            const int deeper = FindAnywhere(name, k.get<int>());
            if (deeper >= 0) return deeper;
        }
        return -1;
    }
    // Names are gathered in a set, so two clips with one name count as one. A file without
    // animations gives an empty set, which then fails the clip expectations by name.
    std::set<std::string> Clips() const {
        std::set<std::string> out;
        if (doc.contains("animations"))
            for (const json& a : doc["animations"]) out.insert(a["name"].get<std::string>());
        return out;
    }
};

TEST_F(ShippedAssets, EveryComposedTexturePathExists) {
    std::vector<std::string> textures;
    for (int c = 0; c < tarn::Tarn3Define::CourseNum; ++c)
        for (int weather = 0; weather < 3; ++weather)
            textures.push_back(OutingAssetPaths::SkyTexture(c, weather));
    for (int b = 0; b < 6; ++b) textures.push_back(OutingAssetPaths::BoatTexture(b));
    for (int f = 0; f < tarn::Tarn3Define::FaceTypeNum; ++f)
        textures.push_back(OutingAssetPaths::FaceTexture(f));
    for (int c = 0; c < tarn::Tarn3Define::ClothesTypeNum; ++c)
        textures.push_back(OutingAssetPaths::ClothesTexture(c));
    textures.push_back(OutingAssetPaths::HudAtlas);
    for (const std::string& path : textures) EXPECT_FALSE(FileOf(path, ".png").empty()) << path;
    // The existence checks above can't tell a right path from a wrong one that also happens to
    // exist. These two fixed results pin the composition itself, including the course prefix and
    // the two-digit number.
    EXPECT_EQ(OutingAssetPaths::SkyTexture(3, 2), "Texture/Sky/la_sky_01");  // rain shows the cloudy sky
    EXPECT_EQ(OutingAssetPaths::ClothesTexture(7), "Texture/Clothes/tarn3_man_body07");
}

TEST_F(ShippedAssets, EveryModelIsWholeAndHasTheNodesTheCodeLooksUp) {
    // One model with the paths that must be found in it. An empty list still has the file checked
    // for wholeness and for its controllers.
    struct Case {
        std::string path;
        std::vector<std::string> children;  // paths below the single root
    };
    std::vector<Case> cases;
    for (int c = 0; c < tarn::Tarn3Define::CourseNum; ++c) {
        cases.push_back({OutingAssetPaths::Scenery(c), {"Terrain", "Water"}});
        cases.push_back({OutingAssetPaths::Grass(c), {}});
    }
    // Lure 5 has its bones below another child than the other nine, so it is looked up under its
    // own constant.
    for (int lure = 0; lure < 10; ++lure)
        cases.push_back(
            {OutingAssetPaths::LureModel(lure),
             {lure == 5 ? OutingAssetPaths::SpinnerBaitRootChild : OutingAssetPaths::LureRootChild}});
    for (int m = 0; m < OutingAssetPaths::FaceModelNum; ++m) {
        const std::string model = OutingAssetPaths::FaceModelName(m);
        cases.push_back({OutingAssetPaths::FaceModel(model), {OutingAssetPaths::FaceMeshChild(model)}});
    }
    cases.push_back({OutingAssetPaths::BodyModel, {OutingAssetPaths::BodyMeshChild}});
    cases.push_back({OutingAssetPaths::BoatModel, {OutingAssetPaths::BoatMeshChild}});
    cases.push_back({OutingAssetPaths::RivalBoat,
                     {OutingAssetPaths::BoatMeshChild, OutingAssetPaths::RivalCharacterChild}});
    cases.push_back({tarn::NpcNameLabel::AssetPath, {"Text"}});
    cases.push_back({OutingAssetPaths::RodModel, {}});
    cases.push_back({OutingAssetPaths::SkyDome, {}});
    for (std::string_view kind : tarn::Tarn3Define::InitPosFishName)
        cases.push_back({tarn::FishAssetPaths::FishModel(kind), {"Root/head", "Root/body/tail"}});
    // The small fish is asked for its head alone, unlike the kinds above, which also need the
    // tail.
    cases.push_back({tarn::FishAssetPaths::FishModel("SmallFish"), {"Root/head"}});

    for (const Case& c : cases) {
        const std::string file = FileOf(c.path, ".gltf");
        // Ends the whole test at the first missing file, because there would be nothing to load. A
        // broken file, in contrast, is reported and skipped, so the remaining models are still
        // checked.
        ASSERT_FALSE(file.empty()) << c.path;
        const Gltf g(file);
        EXPECT_EQ(g.problem, "") << c.path;
        // The lookups below read members without defaults, so they are not tried on a document
        // that failed its checks.
        if (!g.problem.empty()) continue;
        for (const std::string& child : c.children)
            EXPECT_GE(g.Find(child, -1), 0) << c.path << " / " << child;
        // A model's animator controller, where it names one (for the model or a node), exists.
        std::vector<json> extras = {g.doc.value("extras", json::object())};
        // A controller may be named in the extras of the file or of any node, so both are gathered
        // into one list and get the same check.
        for (const json& n : g.doc["nodes"]) extras.push_back(n.value("extras", json::object()));
        for (const json& e : extras)
            if (e.contains("controller")) {
                const std::string controller = e["controller"];
                EXPECT_FALSE(FileOf(controller, ".json").empty()) << c.path << " names " << controller;
            }
    }
}

TEST_F(ShippedAssets, TheRivalBoatCarriesAnAnglerBodyForTheClothes) {
    const Gltf g(FileOf(OutingAssetPaths::RivalBoat, ".gltf"));
    // Kept as the starting point for the second search, so the body mesh has to lie below the
    // rival's character. One elsewhere in the boat's file would not count.
    const int npc = g.Find(OutingAssetPaths::RivalCharacterChild, -1);
    ASSERT_GE(npc, 0);
    EXPECT_GE(g.FindAnywhere(OutingAssetPaths::BodyMeshChild, npc), 0);
}

TEST_F(ShippedAssets, FishModelsHaveTheHeadTheFightLooksUpAndEveryMotionClip) {
    // The fish's model object is its child "Model", so the lure's "Model/Root/head" is "Root/head" of
    // the file.
    const std::string head = std::string(OutingAssetPaths::FightFishHead).substr(std::strlen("Model/"));
    for (std::string_view kind : tarn::Tarn3Define::InitPosFishName) {
        const Gltf g(FileOf(tarn::FishAssetPaths::FishModel(kind), ".gltf"));
        EXPECT_GE(g.Find(head, -1), 0) << kind;
        const std::set<std::string> clips = g.Clips();
        for (const std::string& motion : tarn::FishAnimController::MotionName)
            EXPECT_EQ(clips.count(motion), 1u) << kind << " clip " << motion;
    }
}

// A lure's see-through parts (the minnows' and crankbaits' lips) are drawn blended: a primitive with
// a vertex alpha below 1 has a blended material, or it would be drawn as an opaque white plate.
TEST_F(ShippedAssets, LureLipsThatAreSeeThroughAreDrawnBlended) {
    // Counts the see-through primitives over all lures. Without the count at the end, the test
    // would also pass if the vertex alpha had been lost and no part were see-through any more.
    int clearParts = 0;
    for (int lure = 0; lure < 10; ++lure) {
        const Gltf g(FileOf(OutingAssetPaths::LureModel(lure), ".gltf"));
        // The loop below reads bin by computed offsets, so it depends on the constructor having
        // found the views and accessors within their bounds.
        ASSERT_TRUE(g.problem.empty()) << lure << ": " << g.problem;
        for (const json& m : g.doc["meshes"])
            for (const json& p : m["primitives"]) {
                // Without vertex colours there is no vertex alpha to look at, so the primitive
                // counts as solid.
                if (!p["attributes"].contains("COLOR_0")) continue;
                const json& a = g.doc["accessors"][p["attributes"]["COLOR_0"].get<size_t>()];
                // 5121 is glTF's unsigned byte. The scan below relies on it: it steps one byte per
                // component and takes 255 as fully opaque.
                ASSERT_EQ(a["componentType"].get<int>(), 5121) << lure;
                const json& v = g.doc["bufferViews"][a["bufferView"].get<size_t>()];
                // The offset of the accessor within its view is optional in glTF and counts as 0
                // when absent.
                const size_t begin = v["byteOffset"].get<size_t>() + a.value("byteOffset", size_t(0));
                bool seeThrough = false;
                // Four bytes per vertex with alpha last: vertex 2 has its alpha at begin + 2 * 4 +
                // 3 = begin + 11. One vertex below 255 is enough to make the whole primitive
                // see-through.
                for (size_t k = 0; k < a["count"].get<size_t>(); ++k)
                    seeThrough |= g.bin[begin + k * 4 + 3] < 255;
                const json& material = g.doc["materials"][p["material"].get<size_t>()];
                if (seeThrough) {
                    ++clearParts;
                    // glTF takes a material without alphaMode as OPAQUE, so the default here makes
                    // such a material fail for a see-through part.
                    EXPECT_EQ(material.value("alphaMode", std::string("OPAQUE")), "BLEND") << lure;
                }
            }
    }
    // The four lipped lures: the two minnows and the two crankbaits.
    EXPECT_EQ(clearParts, 4);
}

TEST_F(ShippedAssets, LureModelsHaveACameraPointAndAClipPerState) {
    for (int lure = 0; lure < 10; ++lure) {
        const Gltf g(FileOf(OutingAssetPaths::LureModel(lure), ".gltf"));
        // The index of the root bone is kept to compare with the channels' target nodes further
        // down. Lure 5 has one more node above that bone.
        const int root = g.Find(lure == 5 ? "null/Root" : "Root", -1);
        ASSERT_GE(root, 0) << lure;
        EXPECT_GE(g.FindAnywhere(OutingAssetPaths::LureCameraChild, -1), 0) << lure;
        const std::set<std::string> clips = g.Clips();
        for (const char* motion : kLureMotions) EXPECT_EQ(clips.count(motion), 1u) << lure << " " << motion;
        EXPECT_EQ(clips.count("reeling_start"), 1u) << lure;
        // The clips move the root bone itself: that is the lure's root motion.
        bool movesRoot = false;
        for (const json& a : g.doc["animations"])
            for (const json& ch : a["channels"])
                movesRoot |= ch["target"]["node"].get<int>() == root && ch["target"]["path"] == "translation";
        EXPECT_TRUE(movesRoot) << lure;
    }
}

TEST_F(ShippedAssets, LureControllersHaveEveryMotionAndTheirAppealEvents) {
    for (int lure = 0; lure < 10; ++lure) {
        const std::string path = OutingAssetPaths::LureController(lure);
        // Has to exist before the load, since it collects what is logged while the controller is
        // read. The test wants a load without a single log line.
        eng::LogCapture log;
        auto controller = eng::AnimatorController::LoadController(path);
        ASSERT_NE(controller, nullptr) << path;
        // front() on an empty list would be invalid, but the message part of a gtest expectation
        // is evaluated when the expectation fails, and here that means there is at least one line.
        EXPECT_TRUE(log.Lines().empty()) << path << ": " << log.Lines().front().text;
        for (const char* motion : kLureMotions) {
            // The lookup gives an index, negative when the name is unknown. The ASSERT has to
            // stand before the access to parameters()[p].
            const int p = controller->FindParameter(motion);
            ASSERT_GE(p, 0) << path << " " << motion;
            EXPECT_EQ(controller->parameters()[p].type, eng::AnimatorControllerParameterType::Bool);
            EXPECT_GE(controller->FindState(motion), 0) << path << " " << motion;
        }
        EXPECT_GE(controller->FindState("reeling_start"), 0) << path;
        // The default state is what plays before any parameter is set, so a lure starts at rest.
        EXPECT_EQ(controller->states()[controller->defaultState()].name, "wait");
        // Actions end by themselves (the end test waits for the clip's end); rest and reel loop.
        EXPECT_TRUE(controller->states()[controller->FindState("reeling")].loop);
        EXPECT_FALSE(controller->states()[controller->FindState("jerking")].loop);
        // The appeal, and the lure effects of the top-water lures, the double swisher and the spoon.
        static const std::set<std::string> kEffects = {
            "callEffectSpray02",          "callEffectSpray03",          "DoubleSwisherBone00Spray04",
            "DoubleSwisherBone01Spray04", "DoubleSwisherBone00Spray05", "DoubleSwisherBone01Spray05",
            "DoubleSwisherRootSpray06",   "SpoonFlashEffect",           "SpoonBubbleEffect"};
        // Counted over all states of one controller. Any event function that is neither the appeal
        // nor a listed effect fails by itself, so a new effect has to be added to the set above.
        int appeal = 0, effects = 0;
        for (const eng::AnimatorState& s : controller->states())
            for (const eng::AnimationEvent& e : s.events) {
                const bool isEffect = kEffects.count(e.function) > 0;
                EXPECT_TRUE(e.function == "addAppealPoint" || isEffect)
                    << path << " " << s.name << " " << e.function;
                // An event may lie exactly on the end of its state here; the demo and HUD
                // controllers are held to a stricter limit.
                EXPECT_LE(e.time, s.length) << path << " " << s.name;
                appeal += e.function == "addAppealPoint";
                effects += isEffect;
            }
        EXPECT_GT(appeal, 0) << path;
        const bool dressed = lure == 0 || lure == 1 || lure == 7;  // pencil, double swisher, spoon
        // Checked both ways: the three dressed lures need at least one effect event, and the other
        // seven must have none.
        EXPECT_EQ(effects > 0, dressed) << path;
        // Root motion is played on the lure's root bone.
        const auto& twitch = controller->states()[controller->FindState("twitch")];
        bool rootCurve = false;
        // Curves are bound by path from the model's object, so lure 5 needs the longer path here,
        // just as in its model file.
        for (const auto& curve : twitch.curves) rootCurve |= curve.path == (lure == 5 ? "null/Root" : "Root");
        EXPECT_TRUE(rootCurve) << path;
    }
}

TEST_F(ShippedAssets, AnglerAndRodControllersHaveTheParametersStatesAndCastEvents) {
    // The face is held to the same parameters and states as the body, so that one set of names can
    // drive both.
    for (const char* path : {OutingAssetPaths::AnglerController, OutingAssetPaths::FaceController}) {
        eng::LogCapture log;
        auto controller = eng::AnimatorController::LoadController(path);
        ASSERT_NE(controller, nullptr) << path;
        EXPECT_TRUE(log.Lines().empty()) << path << ": " << log.Lines().front().text;
        for (const char* name : kAnglerBools)
            EXPECT_GE(controller->FindParameter(name), 0) << path << " " << name;
        for (const char* name : kAnglerStates)
            EXPECT_GE(controller->FindState(name), 0) << path << " " << name;
    }
    auto body = eng::AnimatorController::LoadController(OutingAssetPaths::AnglerController);
    ASSERT_NE(body, nullptr);
    // The names are gathered over all states, so it doesn't matter which state carries an event or
    // how often. The comparison is exact: an unexpected function fails just as a missing one does.
    std::set<std::string> events;
    for (const eng::AnimatorState& s : body->states())
        for (const eng::AnimationEvent& e : s.events) events.insert(e.function);
    EXPECT_EQ(events, (std::set<std::string>{"AnimatorReceiveLureMove", "AnimatorReceiveCastThrowEnd"}));

    auto rod = eng::AnimatorController::LoadController(OutingAssetPaths::RodController);
    ASSERT_NE(rod, nullptr);
    EXPECT_GE(rod->FindParameter("Casting"), 0);
    EXPECT_GE(rod->FindState("Casting"), 0);
    EXPECT_GE(rod->FindState("Wait"), 0);
}

TEST_F(ShippedAssets, DemoAndHudControllersHaveTheStatesAndEventsTheCodeUses) {
    // What one controller must have. States and bools are minimum lists, where further ones in the
    // file are accepted; the events have to match exactly, so an empty set means that the
    // controller has no events at all.
    struct Case {
        const char* path;
        std::vector<std::string> states;
        std::vector<std::string> bools;
        std::set<std::string> events;  // every event function of the controller
    };
    const Case cases[] = {
        {OutingAssetPaths::DemoController,
         {"Demo_NpcNum_00", "Demo_NpcNum_01", "Demo_NpcNum_02"},
         {},
         {"callPlaySe", "callStopSe", "callDemoEnd"}},
        {OutingAssetPaths::TutorialArrowController, {"default", "sonar"}, {}, {}},
        {OutingAssetPaths::HookIconController,
         {"NoMotion", "Yure00", "Yure01"},
         {"NoMotion", "Yure00", "Yure01"},
         {}},
        {OutingAssetPaths::LevelUpController, {"PopAnimation"}, {}, {}},
        {OutingAssetPaths::ResultPanelController, {}, {}, {"startMissionClear"}},
        {OutingAssetPaths::HudScaleController, {}, {}, {"endScaleAnimation"}},
        {OutingAssetPaths::FishOnMessageController, {}, {}, {"endFishOnMessage"}},
        {OutingAssetPaths::HookOffMessageController, {}, {}, {"endHookOffMessage"}},
        {OutingAssetPaths::BannerController, {}, {}, {"EndAnime"}},
        {OutingAssetPaths::GameStartController, {}, {}, {"EndGameStartAnimation"}},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        auto controller = eng::AnimatorController::LoadController(c.path);
        ASSERT_NE(controller, nullptr) << c.path;
        EXPECT_TRUE(log.Lines().empty()) << c.path << ": " << log.Lines().front().text;
        for (const std::string& s : c.states) EXPECT_GE(controller->FindState(s), 0) << c.path << " " << s;
        // Looks for the name alone; the parameter's type is not compared.
        for (const std::string& b : c.bools) EXPECT_GE(controller->FindParameter(b), 0) << c.path << " " << b;
        std::set<std::string> events;
        for (const eng::AnimatorState& s : controller->states())
            for (const eng::AnimationEvent& e : s.events) {
                events.insert(e.function);
                // Strictly before the end, so an event at 1.0 s in a state of 1.0 s fails while
                // one at 0.99 s passes.
                EXPECT_LT(e.time, s.length) << c.path << " " << s.name << " " << e.function;
            }
        EXPECT_EQ(events, c.events) << c.path;
    }
    // The demo's sounds are cues of the sound list.
    auto demo = eng::AnimatorController::LoadController(OutingAssetPaths::DemoController);
    ASSERT_NE(demo, nullptr);
    const json cues = ReadJson(FileOf("Data/SoundCueList", ".json"));
    std::set<std::string> cueNames;
    for (const json& info : cues["infos"]) cueNames.insert(info["name"].get<std::string>());
    for (const eng::AnimatorState& s : demo->states())
        for (const eng::AnimationEvent& e : s.events) {
            // The end event carries no sound. Every other event of the demo has to name exactly
            // one known cue in its argument, whether it starts or stops the sound.
            if (e.function == "callDemoEnd") continue;
            EXPECT_EQ(cueNames.count(e.argument), 1u) << s.name << " " << e.argument;
        }
}

TEST_F(ShippedAssets, EveryFishingPointLiesOnTheWaterOfItsCourse) {
    for (int c = 0; c < tarn::Tarn3Define::CourseNum; ++c) {
        const Gltf g(FileOf(OutingAssetPaths::Scenery(c), ".gltf"));
        const int terrain = g.Find("Terrain", -1);
        ASSERT_GE(terrain, 0);
        // Reads the first primitive of the terrain's mesh, so the ground has to be in that one to
        // be seen by this test.
        const json& prim = g.doc["meshes"][g.Node(terrain)["mesh"].get<size_t>()]["primitives"][0];
        const std::vector<float> pos = g.Floats(prim["attributes"]["POSITION"].get<size_t>());
        const json placement = ReadJson(FileOf(OutingAssetPaths::FishPlacement(kCourses[c]), ".json"));
        ASSERT_EQ(placement["name"], OutingAssetPaths::PlacementRootName);
        for (const json& point : placement["points"]) {
            // The height of the point is left out: the test asks about the ground below it, not
            // about the point itself.
            const float x = point["position"][0], z = point["position"][2];
            // the terrain vertices around the point (the grid is at most 9 m apart) are all under water;
            // the file is right-handed glTF, so its z is the engine's mirrored
            float highest = -1000.0f;
            // Positions come as x, y, z triples. The window reaches less than 9 m to each side,
            // and the file's z is negated before comparing: for a point at z = 30, a vertex with z
            // = -30 in the file lies level with it.
            for (size_t k = 0; k + 2 < pos.size(); k += 3)
                if (std::abs(pos[k] - x) < 9.0f && std::abs(-pos[k + 2] - z) < 9.0f)
                    highest = std::max(highest, pos[k + 1]);
            // The water surface is at height 0, so even the highest vertex near the point has to
            // be below it. One at exactly 0 fails.
            EXPECT_LT(highest, 0.0f) << kCourses[c] << " " << point["name"];
            // If no vertex was in the window, highest is still -1000, which would pass the check
            // above. This one catches that case.
            EXPECT_GT(highest, -999.0f) << kCourses[c] << " " << point["name"] << " is off the terrain";
        }
        const int water = g.Find("Water", -1);
        ASSERT_GE(water, 0);
        // The tag is read from the node's extras; a node without one gives an empty string and
        // fails.
        EXPECT_EQ(g.Node(water).value("/extras/tag"_json_pointer, std::string()), "Water");
    }
}

TEST_F(ShippedAssets, GrassClumpsStandOnTheShoreAroundTheGrassPoint) {
    for (int c = 0; c < tarn::Tarn3Define::CourseNum; ++c) {
        const Gltf g(FileOf(OutingAssetPaths::Grass(c), ".gltf"));
        const json& kids = g.Roots();  // the grass object's direct children
        EXPECT_GT(kids.size(), 20u) << OutingAssetPaths::Grass(c);
        for (const json& k : kids) {
            // glTF lets a node leave out its translation, which then means no shift, hence the
            // zero default.
            const json t = g.Node(k.get<size_t>()).value("translation", json::array({0, 0, 0}));
            // Clump positions are relative to the grass object, so the height of the grass point
            // is added before comparing with the water at 0. A clump at -0.5 needs a grass point
            // at 0.5 or higher.
            const float y = t[1].get<float>() + OutingAssetPaths::GrassPoint.y;
            EXPECT_GE(y, 0.0f) << OutingAssetPaths::Grass(c) << " " << g.Node(k.get<size_t>())["name"];
        }
    }
}

// Builds the list of sprites that must exist, by the same name patterns as the picture files. A
// new HUD picture is covered once its name is added here.
std::vector<std::string> HudSpriteNames() {
    std::vector<std::string> names;
    for (const char* t :
         {"reeling",   "stop_go",       "slow",    "fast",    "dog_walk", "skating", "twitch", "jerk",
          "lift_fall", "bottombumping", "dancing", "diving",  "hopping",  "search",  "wave",   "step",
          "snake",     "slalom",        "flash",   "jigging", "dive",     "tornado", "pose"}) {
        names.push_back(std::string("button_action_") + t);
        // Each action button comes as a pair, the plain name and the one with "_n", and both have
        // to exist.
        names.push_back(std::string("button_action_") + t + "_n");
    }
    for (const char* n :
         {"button_action_none", "button_action_exclamation", "button_action_lock", "num_a_m", "num_a_ft",
          "button_tc_target", "button_tc_target_n", "button_tc_cancel", "gude_veteran", "g_casting_area",
          "g_steering", "button_weighin_jp", "button_weighin_en", "fish_name_common_00_en"})
        names.push_back(n);
    for (int d = 0; d < 10; ++d) names.push_back("num_a_" + std::to_string(d));
    for (const char* side : {"left", "right", "up"})
        for (int k = 0; k < 3; ++k)
            names.push_back(std::string("button_rod_") + side + "_" + OutingAssetPaths::TwoDigits(k));
    // The "under" pictures start at 1, unlike the rod buttons above, which start at 0.
    for (const char* side : {"left", "right"})
        for (int k = 1; k < 3; ++k)
            names.push_back(std::string("button_rod_") + side + "_under_" + OutingAssetPaths::TwoDigits(k));
    for (const char* g : {"perfect", "great", "good", "bad", "miss"})
        names.push_back(std::string("e_action_") + g);
    for (const char* s : {"monster", "big", "middle", "small"}) {
        names.push_back(std::string("g_fishsize_") + s);
        names.push_back(std::string("icon_fishanime_") + s);
    }
    for (int k = 0; k < 4; ++k) names.push_back("g_fish_hp_gage_icon" + OutingAssetPaths::TwoDigits(k));
    for (int k = 0; k < 6; ++k) names.push_back("g_map" + OutingAssetPaths::TwoDigits(k));
    for (int k = 0; k < 5; ++k) names.push_back("icon_fishanime" + OutingAssetPaths::TwoDigits(k));
    // The catch list's icon of every kind.
    for (int k = 0; k < int(tarn::FishType::Num); ++k)
        names.push_back("fish_icon_" + OutingAssetPaths::TwoDigits(k));
    for (int t = 1; t <= 3; ++t)
        for (const char* lang : {"_jp", "_en"})
            names.push_back("tu_title_" + OutingAssetPaths::TwoDigits(t) + lang);
    // The first outing's lesson layer.
    for (const char* n :
         {"tu_window", "tu_filter", "tu_arrow", "tu_arrow_up", "tu_finger", "tu_instruction_frame",
          "button_skip", "tu_skip_confirm", "button_yes", "button_no"})
        names.push_back(n);
    return names;
}

TEST_F(ShippedAssets, EveryHudSpriteIsInExactlyOneCollectionAndInTheAtlas) {
    // Sprite name to the first collection found with it. The folder is read in no fixed order, so
    // which of two collections comes first may vary.
    std::map<std::string, std::string> owner;
    std::vector<std::string> twice;
    for (const auto& entry : fs::directory_iterator(fs::path(TARN_DEFAULT_ASSET_DIR) / "Sprites")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        eng::LogCapture log;
        auto collection = eng::SpriteCollection::FromJson(ReadJson(entry.path().string()), name);
        ASSERT_NE(collection, nullptr) << name;
        EXPECT_TRUE(log.Lines().empty()) << name << ": " << log.Lines().front().text;
        for (int i = 0; i < collection->Count(); ++i) {
            const std::string sprite = collection->GetSprite(i)->name;
            // emplace leaves an existing entry alone and returns it, with made false, so
            // at->second is the earlier owner.
            auto [at, made] = owner.emplace(sprite, name);
            // The menus' sets may each carry their own copy of a button; the HUD's pictures are
            // the outing's alone.
            if (!made && (at->second == "Hud" || name == "Hud")) twice.push_back(sprite);
        }
    }
    EXPECT_TRUE(twice.empty()) << twice.front() << " is in the HUD's collection and another";
    // The atlas has two files under one path: the .png picture, checked with the textures, and
    // this .json with its size and the sprites' rectangles.
    const json atlas = ReadJson(FileOf(OutingAssetPaths::HudAtlas, ".json"));
    const int width = atlas["size"][0], height = atlas["size"][1];
    for (const std::string& name : HudSpriteNames()) {
        EXPECT_EQ(owner.count(name), 1u) << name;
        // An ASSERT, since the next line looks the name up in a const document, where a missing
        // key is not allowed.
        ASSERT_TRUE(atlas["sprites"].contains(name)) << name;
        // The rectangle is x, y, width, height. With an atlas 1024 wide, x = 1000 and width 24 end
        // exactly at the edge and pass; width 25 fails.
        const json& r = atlas["sprites"][name]["rect"];
        EXPECT_LE(r[0].get<int>() + r[2].get<int>(), width) << name;
        EXPECT_LE(r[1].get<int>() + r[3].get<int>(), height) << name;
    }
}

}  // namespace
