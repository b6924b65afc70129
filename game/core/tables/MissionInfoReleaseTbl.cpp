/*
 * Turns one course's JSON unlock rules into twenty records and hands out copies by mission index.
 * Read starts from the neutral set and overwrites one slot per entry, so a mission without an
 * entry keeps its neutral rule. The kind Num marks a rule that never releases, and it is used for
 * unfilled slots, misread entries and bad indexes alike.
 */
#include "game/core/tables/MissionInfoReleaseTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

using MRT = GameManagerTypes::MissionReleaseType;

// Counts used slots wherever they sit: {3, -1, 7, -1, -1} gives 2, so the result is not an end
// index into MissionData.
int MissionInfoReleaseTbl::MissionInfoRelease::getMissionDataNum() const {
    int n = 0;
    for (int m : MissionData) n += m != -1 ? 1 : 0;
    return n;
}

std::vector<MissionInfoReleaseTbl::MissionInfoRelease> MissionInfoReleaseTbl::Neutral() {
    std::vector<MissionInfoRelease> rules(MissionMaxNum);
    // Rule 0 keeps the default kind, which is why the loop starts at 1.
    for (size_t i = 1; i < rules.size(); ++i) rules[i].missionType = MRT::Num;
    return rules;
}

void MissionInfoReleaseTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_MissionInfo = Neutral();
    r.RejectUnknown(json, "", {"m_MissionInfo"});
    const nlohmann::json* rules = r.Array(json, "", "m_MissionInfo", MissionMaxNum);
    // A list of 3 entries fills rules 0 to 2 and leaves 3 to 19 locked; entries past the twentieth
    // are not read.
    for (size_t i = 0; rules && i < rules->size() && i < size_t(MissionMaxNum); ++i) {
        const std::string at = TableJsonReader::Join("m_MissionInfo", i);
        const nlohmann::json& j = (*rules)[i];
        r.RejectUnknown(
            j, at,
            {"missionType", "courseType", "courseTypeMission", "playerLv", "MissionStarNo", "StarNum",
             "MissionCrearNo", "CrearNum", "MissionReleaseNum", "isAndOr", "MissionData"});
        // Taken after the check for unknown members, so a stray name alone does not lock the rule;
        // an error in reading a value does.
        const int before = r.ErrorCount();
        MissionInfoRelease rule;
        rule.missionType = MRT(r.Int(j, at, "missionType", 0, int(MRT::Num)));
        rule.courseType = CourseType(r.Int(j, at, "courseType", 0, 5));
        rule.courseTypeMission = r.Int(j, at, "courseTypeMission", 0, MissionMaxNum - 1);
        rule.playerLv = r.Int(j, at, "playerLv", 0, 99);
        rule.MissionStarNo = r.Int(j, at, "MissionStarNo", 0, MissionMaxNum - 1);
        rule.StarNum = r.Int(j, at, "StarNum", 0, 3);
        rule.MissionCrearNo = r.Int(j, at, "MissionCrearNo", 0, MissionMaxNum - 1);
        rule.CrearNum = r.Int(j, at, "CrearNum", 0, MissionMaxNum);
        rule.MissionReleaseNum = r.Int(j, at, "MissionReleaseNum", 0, MissionMaxNum);
        rule.isAndOr = r.Bool(j, at, "isAndOr");
        std::vector<int> data = r.IntArray(j, at, "MissionData", missionDataNum, -1, MissionMaxNum - 1);
        // Copies a fixed five values, so it relies on IntArray returning at least missionDataNum
        // of them.
        for (size_t k = 0; k < size_t(missionDataNum); ++k) rule.MissionData[k] = data[k];
        // A misread rule could open a mission early; it never releases instead.
        if (r.ErrorCount() != before) rule.missionType = MRT::Num;
        m_MissionInfo[i] = rule;
    }
}

MissionInfoReleaseTbl::MissionInfoRelease MissionInfoReleaseTbl::getMissionInfoRelease(int index) const {
    if (index < 0 || index >= int(m_MissionInfo.size())) {
        eng::Log::Error(eng::Format("MissionInfoReleaseTbl: no mission {0}", index));
        MissionInfoRelease never;
        never.missionType = MRT::Num;
        return never;
    }
    return m_MissionInfo[size_t(index)];
}

}  // namespace tarn
