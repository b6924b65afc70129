/*
 * Turns a course's JSON grid into a collider on a new root object, creating that object only after
 * the whole file has been read without error.
 */
#include "game/outing/LakeBottom.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

eng::GameObject* LakeBottom::Create(const std::string& courseName) {
    const std::string path = "MapBass/" + courseName;
    auto json = TableJsonReader::LoadAsset(path);
    if (!json) {
        eng::Log::Error(path + ": the lake bottom could not be read; the course has no ground");
        return nullptr;
    }
    TableJsonReader r(path);
    const int rows = r.Int(*json, "", "rows", 2, 4096);
    const int columns = r.Int(*json, "", "columns", 2, 4096);
    const float cell = r.Float(*json, "", "cellSize", 0.01f, 1000.0f);
    // The count must match the grid: 3 rows of 4 columns need 12 heights. At the upper limits the
    // product is 16,777,216, which still fits an int.
    std::vector<float> heights = r.FloatArray(*json, "", "heights", rows * columns, -1000.0f, 0.0f);
    const eng::Vector3 origin = r.Vector(*json, "", "origin");
    // One check covers all the reads above, so no value is used before this point.
    if (!r.Ok()) {
        eng::Log::Error(path + ": the lake bottom is damaged; the course has no ground");
        return nullptr;
    }
    eng::GameObject* go = eng::GameObject::Create("LakeBottom");
    go->set_layer(GroundLayer);
    auto* field = go->AddComponent<eng::HeightFieldCollider>();
    field->set_origin(origin);
    if (!field->SetHeights(rows, columns, cell, std::move(heights))) {
        // A refused grid must not leave an object without ground in the scene.
        eng::Destroy(go);
        return nullptr;
    }
    return go;
}

}  // namespace tarn
