/*
 * Turns a course's placement JSON into a tree of fishing points with their fish schools.
 * Instantiate loads the asset and hands it to Build, which creates the root and the points and
 * calls BuildSchool for each school entry. When the JSON names a course, CheckCourse and
 * CheckSchools then compare the finished tree with the kinds that the outing's course can roll.
 * One TableJsonReader is passed through all these steps and takes the error reports, so a bad
 * entry is reported and the rest of the tree is still built. The whole build runs inside one build
 * scope, which stays open until the checks are done.
 */
#include "game/fish/FishPlacement.h"
#include "game/core/tables/DesignerTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishTemplates.h"
#include "game/fish/GenerationProbability.h"
#include "game/fish/InitFishingPointExcelData.h"
#include "game/fish/SchoolBubbles.h"
#include "game/fish/SchoolController.h"

namespace tarn {

namespace {

// A value that is not an object counts as lacking the key. A member written as null counts as
// present, so it goes to the reader and not to the fallback.
bool Has(const nlohmann::json& obj, const char* key) {
    return obj.is_object() && obj.contains(key);
}

// A school's editor value: its own member, else the school prefab's (the placement's
// "schoolPrefab"), else the component's own value.
struct SchoolValues {
    // Only references are held, so a SchoolValues must not outlive the arguments of the
    // BuildSchool call that made it.
    TableJsonReader& r;
    const nlohmann::json& own;
    const nlohmann::json& prefab;
    const std::string& at;

    // Presence alone picks the source: a school's own member is the one read even if its value is
    // bad, and the prefab is not tried after it. `where` is filled only when a source is found, so
    // that an error names the object the value came from.
    const nlohmann::json* From(const char* key, std::string* where) const {
        if (Has(own, key)) {
            *where = at;
            return &own;
        }
        if (Has(prefab, key)) {
            *where = "schoolPrefab";
            return &prefab;
        }
        return nullptr;
    }
    // With maxSpeed 6 in the school and 4 in the prefab the result is 6; with only the prefab's it
    // is 4; with neither, `current` comes back without a range check.
    float Float(const char* key, float current, float min, float max) const {
        std::string where;
        const nlohmann::json* obj = From(key, &where);
        return obj ? r.Float(*obj, where, key, min, max) : current;
    }
    bool Bool(const char* key, bool current) const {
        std::string where;
        const nlohmann::json* obj = From(key, &where);
        return obj ? r.Bool(*obj, where, key) : current;
    }
    int Int(const char* key, int current, int min, int max) const {
        std::string where;
        const nlohmann::json* obj = From(key, &where);
        return obj ? r.Int(*obj, where, key, min, max) : current;
    }
};

// Adds one school object under `point` and fills its SchoolController. Members read through
// SchoolValues can fall back to the prefab; kind, position, childPrefab, offset and bubbles are
// read from the school entry alone.
void BuildSchool(TableJsonReader& r, const nlohmann::json& s, const nlohmann::json& prefab,
                 const std::string& at, eng::Transform* point) {
    r.RejectUnknown(
        s, at,
        {"kind", "position", "childPrefab", "spawnSphere", "spawnSphereDepth", "spawnSphereHeight",
         "minSpeed", "maxSpeed", "childSpeedMultipler", "waypointDistance", "offset", "avoidance", "push",
         "pushDistance", "updateDivisor", "bubbles", "bubbleEmitEverySecond", "autoRandomPosition"});
    const std::string kind = r.Text(s, at, "kind");
    int k = -1;
    for (int i = 0; i < 12; ++i)
        if (kind == Tarn3Define::InitPosFishName[i]) k = i;
    // Leaving before the object is created means that a rejected school leaves nothing behind
    // under the point.
    if (k < 0) {
        r.Error(at, "\"" + kind + "\" is no fish kind; the school is left out");
        return;
    }
    // CheckSchools looks the school up by this same prefix and kind, so both places must build the
    // name alike.
    eng::GameObject* go = eng::GameObject::Create(std::string(Tarn3Define::InitPosChildName) + kind, point);
    if (Has(s, "position")) go->transform()->set_localPosition(r.Vector(s, at, "position"));
    auto* school = go->AddComponent<SchoolController>();
    // Emptied first, so the list holds only names from the placement and none that the component
    // started with.
    school->_childPrefab.clear();
    if (Has(s, "childPrefab")) {
        if (const nlohmann::json* list = r.Array(s, at, "childPrefab")) {
            for (const auto& name : *list) {
                if (name.is_string() && FishTemplates::Exists(name.get<std::string>()))
                    school->_childPrefab.push_back(name.get<std::string>());
                else
                    r.Error(TableJsonReader::Join(at, "childPrefab"), "an unknown template is left out");
            }
        }
    } else {
        // Used only when the key is absent: the kind then serves as its own template name. A
        // childPrefab list that is present but empty stays empty.
        school->_childPrefab.push_back(kind);
    }
    // Each call below passes the component's present value as the fallback, so a key missing from
    // both objects leaves the component's default in place.
    const SchoolValues v{r, s, prefab, at};
    school->_spawnSphere = v.Float("spawnSphere", school->_spawnSphere, 0.0f, 500.0f);
    school->_spawnSphereDepth = v.Float("spawnSphereDepth", school->_spawnSphereDepth, 0.0f, 500.0f);
    school->_spawnSphereHeight = v.Float("spawnSphereHeight", school->_spawnSphereHeight, 0.0f, 50.0f);
    school->_minSpeed = v.Float("minSpeed", school->_minSpeed, 0.0f, 50.0f);
    school->_maxSpeed = v.Float("maxSpeed", school->_maxSpeed, 0.0f, 50.0f);
    school->_childSpeedMultipler = v.Float("childSpeedMultipler", school->_childSpeedMultipler, 1.0f, 10.0f);
    school->_waypointDistance = v.Float("waypointDistance", school->_waypointDistance, 0.01f, 50.0f);
    if (Has(s, "offset")) school->m_OffsetSchoolController = r.Vector(s, at, "offset");
    school->_avoidance = v.Bool("avoidance", school->_avoidance);
    // 1 << 8 is 256, a mask with only the bit of layer 8 set.
    school->_avoidanceMask = 1 << 8;  // the lake bottom
    school->_push = v.Bool("push", school->_push);
    school->_pushDistance = v.Float("pushDistance", school->_pushDistance, 0.0f, 50.0f);
    school->_autoRandomPosition = v.Bool("autoRandomPosition", school->_autoRandomPosition);
    school->_updateDivisor = v.Int("updateDivisor", school->_updateDivisor, 1, 10);
    if (Has(s, "bubbles") && r.Bool(s, at, "bubbles")) {
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        // Small bubbles that rise and burst within a second, made only where members ask for them.
        ps->emission().enabled = false;
        ps->main().startLifetime = 1.2f;
        ps->main().startSpeed = 0.4f;
        ps->main().startSize = 0.04f;
        ps->main().gravityModifier = -0.05f;
        ps->main().startColor = eng::Color(0.85f, 0.95f, 1.0f, 0.7f);
        // In world space, bubbles already released stay where they are when the school moves on.
        ps->main().simulationSpace = eng::ParticleSystemSimulationSpace::World;
        ps->main().maxParticles = 64;
        auto* bubbles = go->AddComponent<SchoolBubbles>();
        bubbles->_bubbleParticles = ps;
        bubbles->_emitEverySecond =
            v.Float("bubbleEmitEverySecond", bubbles->_emitEverySecond, 0.001f, 60.0f);
        // The school gets this link only when bubbles are asked for; otherwise its _bubbles member
        // is not touched here.
        school->_bubbles = bubbles;
    }
}

// The position in this list is the course number: CheckCourse compares it with the outing's course
// type, and the same number picks the sheet in CheckSchools. Reordering the names would break that
// match.
const char* const kCourses[6] = {"ThunderLake", "CircleLake",   "NorthWetland",
                                 "LakeAcer",    "SouthWetland", "RedRiver"};

// Every kind that a point can roll in any season of the course `c` needs its school at that point; a
// missing one is reported here, once, rather than fish by fish at generation.
void CheckSchools(TableJsonReader& r, int c, eng::GameObject* root) {
    auto data = FishAssetCache<InitFishingPointExcelData>::Get(InitFishingPointExcelData::AssetPath,
                                                               &LoadSharedTable<InitFishingPointExcelData>);
    // A course without a sheet has no rows to compare, so its points go unchecked.
    if (c >= int(data->sheets.size())) return;
    for (eng::Transform* point : root->transform()->Children()) {
        // The tutorial's forced point makes its own kind only.
        const auto* gen = point->gameObject()->GetComponent<GenerationProbability>();
        if (gen && gen->mTutorialForcedFish) continue;
        for (const auto& row : data->sheets[size_t(c)].list) {
            // The kind lists are read only up to their stored counts; entries past the count are
            // not kinds to look for.
            std::vector<int> kinds(row.mSpotTargetFishKind.begin(),
                                   row.mSpotTargetFishKind.begin() + row.mSpotTargetFishKindNum);
            // Non-target kinds need a school just as target kinds do, so both go into one list.
            kinds.insert(kinds.end(), row.mSpotNonTargetFishKind.begin(),
                         row.mSpotNonTargetFishKind.begin() + row.mSpotNonTargetFishKindNum);
            for (int k : kinds) {
                // InitPosFishName is indexed with k, so anything outside 0 to 11 has to be skipped
                // before the name is built.
                if (k < 0 || k >= 12) continue;
                const std::string name =
                    std::string(Tarn3Define::InitPosChildName) + std::string(Tarn3Define::InitPosFishName[k]);
                if (!point->Find(name)) {
                    r.Error(point->gameObject()->name(),
                            "no school " + name + " for a kind its course can roll");
                    // Leaves the kind loop and the row loop together, so a point lacking schools
                    // for two kinds gets one error, for the first one found.
                    goto nextPoint;
                }
            }
        }
    // The empty statement is there because a label needs a statement after it at the end of a
    // block.
    nextPoint:;
    }
}

// The points roll the rows of the course the outing runs on, whatever course the file was made for:
// a placement of another course (the lesson's on the wrong lake) would roll kinds it has no school for.
void CheckCourse(TableJsonReader& r, const std::string& declared, eng::GameObject* root) {
    const int outing = int(GameManager::Instance()->getCourseType());
    if (outing < 0 || outing >= 6) return;  // the outing reports its own course
    int c = -1;
    for (int i = 0; i < 6; ++i)
        if (declared == kCourses[i]) c = i;
    // Neither error stops the check below. With "LakeAcer" (3) declared and the outing on course
    // 1, the mismatch is reported and the schools are then compared with sheet 1.
    if (c < 0)
        r.Error("course", "\"" + declared + "\" is no course");
    else if (c != outing)
        r.Error("course", "made for " + declared + " but the outing is on " + kCourses[outing] +
                              ", whose kinds its points roll");
    CheckSchools(r, outing, root);
}

}  // namespace

eng::GameObject* FishPlacement::Instantiate(const std::string& courseName) {
    const std::string path = "FishPlacement/" + courseName;
    auto json = TableJsonReader::LoadAsset(path);
    if (!json) {
        eng::Log::Error(path + ": the fish placement could not be read; the course has no fish");
        return nullptr;
    }
    // The asset path doubles as the source name that the reader is given for its messages.
    return Build(*json, path);
}

eng::GameObject* FishPlacement::Build(const nlohmann::json& json, const std::string& source) {
    TableJsonReader r(source);
    r.RejectUnknown(json, "", {"name", "course", "schoolPrefab", "points"});
    static const nlohmann::json kNoPrefab = nlohmann::json::object();
    const nlohmann::json* prefab =
        Has(json, "schoolPrefab") ? r.Member(json, "", "schoolPrefab") : &kNoPrefab;
    if (!prefab->is_object()) {
        r.Error("schoolPrefab", "expected an object; the schools keep their own values");
        prefab = &kNoPrefab;
    }
    // These are the keys that SchoolValues looks up. A new one read that way has to be added here
    // and to the list in BuildSchool.
    r.RejectUnknown(*prefab, "schoolPrefab",
                    {"spawnSphere", "spawnSphereDepth", "spawnSphereHeight", "minSpeed", "maxSpeed",
                     "childSpeedMultipler", "waypointDistance", "avoidance", "push", "pushDistance",
                     "updateDivisor", "autoRandomPosition", "bubbleEmitEverySecond"});
    const std::string name = Has(json, "name") ? r.Text(json, "", "name") : "Summary";
    if (name != "Summary") r.Error("name", "the placement's root must be named \"Summary\"; it is renamed");
    // Opened before the root exists and closed on return. Fishing points roll their fish as it
    // closes, so by then every school must be attached and every point's settings written.
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("Summary");
    const nlohmann::json* points = r.Array(json, "", "points");
    // If the points array cannot be read, the loop is skipped and the result is a bare root, not
    // null.
    for (size_t p = 0; points && p < points->size(); ++p) {
        const nlohmann::json& pt = (*points)[p];
        const std::string at = TableJsonReader::Join("points", p);
        r.RejectUnknown(
            pt, at,
            {"name", "position", "depth", "tutorialForcedFish", "area", "generationProbability", "schools"});
        eng::GameObject* go = eng::GameObject::Create(r.Text(pt, at, "name"), root->transform());
        go->transform()->set_localPosition(r.Vector(pt, at, "position"));
        auto* gen = go->AddComponent<GenerationProbability>();
        const std::string depth = r.Text(pt, at, "depth");
        if (depth == "shallow")
            gen->mFishInitPositionDepth = GenerationProbability::FishInitPositionDepth::shallow;
        else if (depth == "deep")
            gen->mFishInitPositionDepth = GenerationProbability::FishInitPositionDepth::deep;
        else if (depth == "other")
            gen->mFishInitPositionDepth = GenerationProbability::FishInitPositionDepth::other;
        else
            r.Error(at, "depth \"" + depth + "\" is none of shallow, deep, other; shallow is used");
        // Set before CheckSchools runs, which relies on this flag to pass over the tutorial's
        // point.
        gen->mTutorialForcedFish = Has(pt, "tutorialForcedFish") && r.Bool(pt, at, "tutorialForcedFish");
        if (Has(pt, "area")) gen->mArea = r.Float(pt, at, "area", 0.0f, 500.0f);
        if (Has(pt, "generationProbability")) {
            std::vector<int> g = r.IntArray(pt, at, "generationProbability", 4, 0, 100);
            for (int s = 0; s < 4; ++s) gen->m_GenerationProbability[size_t(s)] = g[size_t(s)];
        }
        const nlohmann::json* schools = r.Array(pt, at, "schools");
        // Only reported: the point itself has already been created and stays in the tree.
        if (schools && schools->empty()) r.Error(at, "the point has no school");
        for (size_t s = 0; schools && s < schools->size(); ++s)
            BuildSchool(r, (*schools)[s], *prefab,
                        TableJsonReader::Join(TableJsonReader::Join(at, "schools"), s), go->transform());
    }
    // Has to follow the loop, because the check searches the finished points for their schools. A
    // placement that names no course is not checked.
    if (Has(json, "course")) CheckCourse(r, r.Text(json, "", "course"), root);
    return root;
}

}  // namespace tarn
