/*
 * Holds the rig's places in a table indexed first by course and then by rival count. Awake passes
 * the component to the table loader, Read fills the rows from JSON, and Place answers lookups with
 * a copy. Read starts from defaults, so an incomplete JSON still leaves a table of full size.
 */
#include "game/outing/DemoAnimeParentTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

void DemoAnimeParentTbl::Awake() {
    LoadTable(*this);
}

void DemoAnimeParentTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Resetting every course first keeps places from an earlier read from surviving where the JSON
    // has no row, and makes the indexing below valid.
    m_DemoAnimeParentInfo.assign(CourseNum, DemoAnimeParentInfo{});
    r.RejectUnknown(json, "", {"m_DemoAnimeParentInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_DemoAnimeParentInfo", CourseNum);
    if (!rows) return;
    // Bounded on both sides: a short array leaves the remaining courses at their defaults, and
    // rows beyond CourseNum are not stored.
    for (size_t i = 0; i < rows->size() && i < size_t(CourseNum); ++i) {
        const std::string at = TableJsonReader::Join("m_DemoAnimeParentInfo", i);
        r.RejectUnknown((*rows)[i], at, {"m_ParentData"});
        const nlohmann::json* parents = r.Array((*rows)[i], at, "m_ParentData", ParentNum);
        // A course without a place list keeps its defaults, and the other courses are still read.
        if (!parents) continue;
        for (size_t k = 0; k < parents->size() && k < size_t(ParentNum); ++k) {
            const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "m_ParentData"), k);
            r.RejectUnknown((*parents)[k], here, {"ParentPosition", "ParentRotation"});
            auto& place = m_DemoAnimeParentInfo[i].m_ParentData[k];
            place.ParentPosition = r.Vector((*parents)[k], here, "ParentPosition");
            place.ParentRotation = r.Vector((*parents)[k], here, "ParentRotation");
        }
    }
}

DemoAnimeParentTbl::DemoAnimeParent DemoAnimeParentTbl::Place(int course, int npcNum) const {
    // Both indices are tested before either is used. The count is itself the index, so 0 to 2 are
    // valid and 3 rivals already fall outside.
    if (course < 0 || size_t(course) >= m_DemoAnimeParentInfo.size() || npcNum < 0 || npcNum >= ParentNum) {
        eng::Log::Error(
            eng::Format("DemoAnimeParentTbl: no place for course {0} with {1} rivals", course, npcNum));
        return {};
    }
    return m_DemoAnimeParentInfo[size_t(course)].m_ParentData[size_t(npcNum)];
}

}  // namespace tarn
