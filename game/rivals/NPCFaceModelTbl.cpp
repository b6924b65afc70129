/*
 * Maps face numbers to model names and keeps a usable name for every number, whatever the data or
 * the caller brings. Read checks the names once, so the lookup hands them out without a further
 * test. Shared keeps one loaded table for all callers of a run.
 */
#include "game/rivals/NPCFaceModelTbl.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

// The sign is tested before the cast, since -1 as a size_t would be a huge index. With 20 rows,
// both -1 and 20 log an error and give row 0; an empty table gives DefaultModel.
std::string NPCFaceModelTbl::getFaceModelTbl(int face) const {
    if (face >= 0 && size_t(face) < m_FaceModelTbl.size()) return m_FaceModelTbl[size_t(face)].faceUseModel;
    eng::Log::Error(eng::Format("NPCFaceModelTbl: no face {0}; face 0 is shown", face));
    return m_FaceModelTbl.empty() ? DefaultModel : m_FaceModelTbl.front().faceUseModel;
}

void NPCFaceModelTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_FaceModelTbl.clear();
    r.RejectUnknown(json, "", {"m_FaceModelTbl"});
    const nlohmann::json* rows = r.Array(json, "", "m_FaceModelTbl");
    for (size_t i = 0; rows && i < rows->size(); ++i) {
        const std::string at = TableJsonReader::Join("m_FaceModelTbl", i);
        r.RejectUnknown((*rows)[i], at, {"faceUseModel"});
        std::string model = r.Text((*rows)[i], at, "faceUseModel");
        // The name becomes part of a resource path: only plain model names are taken.
        const bool plain =
            !model.empty() && model.find_first_not_of(
                                  "abcdefghijklmnopqrstuvwxyz"
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
        // A name such as "face/01" fails on its slash. The row is kept with the default model,
        // because dropping it would shift every later face number.
        if (!plain) {
            r.Error(at, "faceUseModel is not a plain model name; face 0's model is used");
            model = DefaultModel;
        }
        m_FaceModelTbl.push_back({model});
    }
}

std::shared_ptr<const NPCFaceModelTbl> NPCFaceModelTbl::Shared() {
    struct Cache {
        std::shared_ptr<const NPCFaceModelTbl> table;
    };
    // Held in the engine's state for the current run, so the table lives with that run and not
    // with the process.
    auto& cache = eng::Engine::CurrentRunState<Cache>();
    if (!cache.table) cache.table = LoadSharedTable<NPCFaceModelTbl>();
    return cache.table;
}

}  // namespace tarn
