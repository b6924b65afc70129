/*
 * Reads the relocation spots and fills every gap, so that each course has its full set of rows
 * whatever the data holds.
 */
#include "game/rivals/NPCMovePosTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

// The result is a copy, so it stays valid if the table is read again.
NPCMovePosTbl::NPCMovePos NPCMovePosTbl::getNPCMovePos(int i) const {
    if (i >= 0 && size_t(i) < m_NPCMovePos.size()) return m_NPCMovePos[size_t(i)];
    eng::Log::Error(eng::Format("NPCMovePosTbl: no spot {0}; spot 0 is used", i));
    return m_NPCMovePos.empty() ? NPCMovePos{} : m_NPCMovePos.front();
}

void NPCMovePosTbl::Courses::Read(TableJsonReader& r, const nlohmann::json& json) {
    r.RejectUnknown(json, "", {"courses"});
    const nlohmann::json* list = r.Array(json, "", "courses", CourseNum);
    // Full size comes first and values second: a missing course or a short row list simply leaves
    // origin spots. With 15 rows given, spots 15 to 19 stay at the origin, and rows past the
    // twentieth are ignored.
    courses.assign(CourseNum, NPCMovePosTbl{});
    for (size_t c = 0; c < size_t(CourseNum); ++c) {
        auto& spots = courses[c].m_NPCMovePos;
        spots.assign(PosNum, NPCMovePos{});
        if (!list || c >= list->size()) continue;
        const std::string at = TableJsonReader::Join("courses", c);
        r.RejectUnknown((*list)[c], at, {"m_NPCMovePos"});
        const nlohmann::json* rows = r.Array((*list)[c], at, "m_NPCMovePos", PosNum);
        for (size_t i = 0; rows && i < rows->size() && i < size_t(PosNum); ++i) {
            const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "m_NPCMovePos"), i);
            r.RejectUnknown((*rows)[i], here, {"mPos", "mRotation"});
            spots[i] = {r.Vector((*rows)[i], here, "mPos"), r.Vector((*rows)[i], here, "mRotation")};
        }
    }
}

// Builds the same shape as Read with every spot at the origin, so row lookups still succeed
// without error lines.
void NPCMovePosTbl::Courses::ReadMissing() {
    courses.assign(CourseNum, NPCMovePosTbl{});
    for (auto& c : courses) c.m_NPCMovePos.assign(PosNum, NPCMovePos{});
}

}  // namespace tarn
