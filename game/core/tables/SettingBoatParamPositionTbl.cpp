/*
 * Turns the JSON rows into one placement row per course and answers lookups by course and by
 * computer boat. Read and ReadMissing both leave exactly CourseNum rows, so a valid course number
 * finds a row even after bad data, with zeros where values were refused. The lookups check their
 * index, and for a bad one they log a line and return zeros or an empty list.
 */
#include "game/core/tables/SettingBoatParamPositionTbl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

void SettingBoatParamPositionTbl::ReadMissing() {
    m_SettingBoatParamPosition.assign(Tarn3Define::CourseNum, SettingBoatParamPosition{});
}

void SettingBoatParamPositionTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_SettingBoatParamPosition.clear();
    r.RejectUnknown(json, "", {"m_SettingBoatParamPosition"});
    if (const nlohmann::json* rows =
            r.Array(json, "", "m_SettingBoatParamPosition", Tarn3Define::CourseNum)) {
        // Array has already reported a wrong row count but still returns the rows; the second
        // bound ignores surplus ones, and the resize below adds zero rows for absent ones.
        for (size_t i = 0; i < rows->size() && i < size_t(Tarn3Define::CourseNum); ++i) {
            const nlohmann::json& j = (*rows)[i];
            const std::string at = TableJsonReader::Join("m_SettingBoatParamPosition", i);
            r.RejectUnknown(j, at, {"CameraPos", "CameraAngle", "TitleBoatPos", "TitleBoatAngle", "NpcData"});
            SettingBoatParamPosition row;
            row.CameraPos = r.Vector(j, at, "CameraPos");
            row.CameraAngle = r.Vector(j, at, "CameraAngle");
            row.TitleBoatPos = r.Vector(j, at, "TitleBoatPos");
            row.TitleBoatAngle = r.Vector(j, at, "TitleBoatAngle");
            if (const nlohmann::json* npcs = r.Array(j, at, "NpcData")) {
                for (size_t k = 0; k < npcs->size(); ++k) {
                    // Gives paths such as m_SettingBoatParamPosition[2].NpcData[0] for the error
                    // lines.
                    const std::string here = TableJsonReader::Join(TableJsonReader::Join(at, "NpcData"), k);
                    r.RejectUnknown((*npcs)[k], here, {"BoatPos", "BoatAngle"});
                    row.NpcData.push_back(
                        {r.Vector((*npcs)[k], here, "BoatPos"), r.Vector((*npcs)[k], here, "BoatAngle")});
                }
            }
            // Pushed even when some fields were refused, so that row i stays course i and later
            // courses don't shift.
            m_SettingBoatParamPosition.push_back(std::move(row));
        }
    }
    m_SettingBoatParamPosition.resize(Tarn3Define::CourseNum);
}

SettingBoatParamPositionTbl::SettingBoatParamPosition
SettingBoatParamPositionTbl::getSettingBoatParamPositionTbl(int index) const {
    if (index < 0 || index >= int(m_SettingBoatParamPosition.size())) {
        eng::Log::Error(eng::Format("SettingBoatParamPositionTbl: no row {0}", index));
        return {};
    }
    return m_SettingBoatParamPosition[size_t(index)];
}

SettingBoatParamPositionTbl::SettingNpcBoatParamPosition
SettingBoatParamPositionTbl::getSettingNpcBoatParamPositioTbl(int stage, int index) const {
    // For a bad stage this logs and yields the empty list, so the check below then returns zeros
    // whatever the index.
    const auto& npcs = getSettingNpcBoatParamPositioTbl(stage);
    if (index < 0 || index >= int(npcs.size())) {
        eng::Log::Error(
            eng::Format("SettingBoatParamPositionTbl: row {0} has no computer boat {1}", stage, index));
        return {};
    }
    return npcs[size_t(index)];
}

const std::vector<SettingBoatParamPositionTbl::SettingNpcBoatParamPosition>&
SettingBoatParamPositionTbl::getSettingNpcBoatParamPositioTbl(int stage) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<SettingNpcBoatParamPosition> kNone;
    if (stage < 0 || stage >= int(m_SettingBoatParamPosition.size())) {
        eng::Log::Error(eng::Format("SettingBoatParamPositionTbl: no row {0}", stage));
        return kNone;
    }
    return m_SettingBoatParamPosition[size_t(stage)].NpcData;
}

SettingBoatParamPositionTbl::BoatPlacement SettingBoatParamPositionTbl::NpcBoatPlacement(
    const SettingBoatParamPosition& row, int npcIndex, bool titleScene) {
    // Tested before the range check, so the title's first boat needs no NpcData entry. The index
    // isn't shifted for the others: npcIndex 1 in the title scene still reads NpcData[1].
    if (titleScene && npcIndex == 0) return {row.TitleBoatPos, row.TitleBoatAngle.y};
    if (npcIndex < 0 || npcIndex >= int(row.NpcData.size())) {
        eng::Log::Error(
            eng::Format("SettingBoatParamPositionTbl: the row has no computer boat {0}", npcIndex));
        return {};
    }
    return {row.NpcData[size_t(npcIndex)].BoatPos, row.NpcData[size_t(npcIndex)].BoatAngle.y};
}

}  // namespace tarn
