// The missions' unlock pass: each course's rules, in mission order, open the missions whose rule
// passes. A flag once set is never cleared.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/tables/MissionInfoReleaseTbl.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
using MRT = GameManagerTypes::MissionReleaseType;
using Rule = MissionInfoReleaseTbl::MissionInfoRelease;

// A rule that names a mission the course does not have is a table error: it never releases.
bool NamesMission(int mission, int course, int rule) {
    // Here rule is the index of the mission being unlocked, and mission is the one its rule refers
    // to. Valid numbers run from 0 to MissionMaxNum - 1.
    if (mission >= 0 && mission < Tarn3Define::MissionMaxNum) return true;
    eng::Log::Error(
        eng::Format("checkReleaseCourse: course {0} mission {1}: its rule names mission {2}; it stays locked",
                    course, rule, mission));
    return false;
}
}  // namespace

// Looks in the current course's table. A result of 0 can mean no coins, an unknown course or a
// mission without a row.
int GameManager::getMissionFastClearCoinNum(int m) const {
    const int course = int(mCourseType);
    if (course < 0 || course >= int(m_MissionInfo.size())) return 0;
    const auto& rows = m_MissionInfo[size_t(course)].getFishInfo();
    return m >= 0 && m < int(rows.size()) ? rows[size_t(m)].CoinNum : 0;
}

int GameManager::getMissionClearNum(CourseType course) const {
    return _SaveData->missionData->getMissionCourseClearNum(course);
}

void GameManager::checkReleaseCourse() {
    for (int c = 0; c < int(m_MissionInfoRelease.size()); ++c) checkReleaseCourseCore(CourseType(c));
}

// One pass in index order. Releases are recorded as the loop runs, so rules that count or test
// open missions can see those opened earlier in the same pass; a rule that depends on a later
// mission has to wait for the next pass.
void GameManager::checkReleaseCourseCore(CourseType courseType) {
    const int c = int(courseType);
    if (c < 0 || c >= int(m_MissionInfoRelease.size()) || !m_MissionInfoRelease[size_t(c)]) return;
    const MissionInfoReleaseTbl& table = *m_MissionInfoRelease[size_t(c)];
    // Both bounds are needed: the table may be shorter or longer than MissionMaxNum.
    for (int i = 0; i < Tarn3Define::MissionMaxNum && i < int(table.m_MissionInfo.size()); ++i) {
        const Rule& rule = table.m_MissionInfo[size_t(i)];
        bool release = false;
        switch (rule.missionType) {
            case MRT::NoneRelease:
                release = true;
                break;
            case MRT::LvRelease:
                release = PlayerLV() >= rule.playerLv;
                break;
            case MRT::StarRelease:
                // The name check comes first so that && skips the star lookup for a mission number
                // out of range.
                release = NamesMission(rule.MissionStarNo, c, i) &&
                          getStarNum(courseType, rule.MissionStarNo) >= rule.StarNum;
                break;
            case MRT::CrearNumRelease:
                // The named mission needs at least one star, and the course as a whole needs
                // CrearNum clears.
                release = NamesMission(rule.MissionCrearNo, c, i) &&
                          getStarNum(courseType, rule.MissionCrearNo) >= 1 &&
                          getMissionClearNum(courseType) >= rule.CrearNum;
                break;
            case MRT::ReleaseNumRelease:
                // Unlike the case above, the named mission only has to be open, not cleared.
                release = NamesMission(rule.MissionCrearNo, c, i) &&
                          isCourseRelease(courseType, rule.MissionCrearNo) &&
                          getMissionClearNum(courseType) >= rule.CrearNum;
                break;
            case MRT::MissionNumRelease:
                release = getCourseReleaseNum(courseType) >= rule.MissionReleaseNum;
                break;
            case MRT::MissionCompoundingRelease:
                // The helper sets the flag itself, so release stays false and the common step
                // below does nothing for this type.
                checkReleaseMissionCompoundingReleaseCore(table, courseType, i);
                break;
            default:
                break;
        }
        if (release) setCourseRelease(courseType, i);
    }
}

void GameManager::checkReleaseMissionCompoundingReleaseCore(const MissionInfoReleaseTbl& releaseTbl,
                                                            CourseType courseType, int iCnt) {
    if (iCnt < 0 || iCnt >= int(releaseTbl.m_MissionInfo.size())) return;
    const Rule& rule = releaseTbl.m_MissionInfo[size_t(iCnt)];
    const int c = int(courseType);
    // Every listed number is checked before any star is read, so one bad entry keeps the mission
    // locked even when another entry would satisfy an any-of rule. -1 marks an empty slot.
    for (int mission : rule.MissionData)
        if (mission != -1 && !NamesMission(mission, c, iCnt)) return;
    const int listed = rule.getMissionDataNum();
    int cleared = 0;
    for (int mission : rule.MissionData) {
        if (mission == -1) continue;
        const int stars = getStarNum(courseType, mission);
        // isAndOr true means all listed missions need a star; false means one is enough. With
        // three listed and two cleared, the first form stays locked and the second opens at the
        // first cleared one. An any-of rule with nothing listed does not open.
        if (rule.isAndOr) {
            if (stars > 0) ++cleared;
        } else if (stars >= 1) {
            setCourseRelease(courseType, iCnt);
            return;
        }
    }
    // All of them: none listed counts as all of none.
    if (rule.isAndOr && cleared == listed) setCourseRelease(courseType, iCnt);
}

}  // namespace tarn
