/*
 * Turns a won mission into stars, stored progress and event counts. The minutes left and the
 * versus figures feed GradeStars, its result goes into Book, and the Outcome of Book feeds
 * ScoreEvent, which therefore has to come after it. The class keeps no state of its own: progress
 * is read from and written to the GameManager passed in.
 */
#include "game/modes/missions/MissionClearBook.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

namespace {
using ClearCondition = GameManagerTypes::ConditionType;
using ClearMissionType = GameManagerTypes::MissionType;

// The running event kinds a mission clear scores in.
constexpr int kMissionClearChallenge = 0;
constexpr int kVSMissionChallenge = 1;
constexpr int kMissionEvaluationChallenge = 2;
constexpr int kAcquisitionCoinRace = 9;

// The larger threshold must be t0, as it is tested first. With 60 and 30, a measure of 60 gives
// three stars, 30 gives two and 29 gives one.
int StarsAtLeast(float measure, float t0, float t1) {
    return measure >= t0 ? 3 : measure >= t1 ? 2 : 1;
}
// Here a measure equal to a threshold misses it: with 60 and 30, exactly 60 gives two stars.
int StarsAbove(float measure, float t0, float t1) {
    return measure > t0 ? 3 : measure > t1 ? 2 : 1;
}
}  // namespace

float MissionClearBook::MinutesLeft(const MissionInfo& row, float gameMinutesPlayed) {
    // From 6:30 to 18:00 this is 12 * 60 - 30 = 690 minutes. Both times are taken as the same day,
    // and playing past the end makes the result negative.
    const int length = (row.endTimeHour - row.startTimeHour) * 60 + (row.endTimeMinute - row.startTimeMinute);
    return float(length) - gameMinutesPlayed;
}

int MissionClearBook::GradeStars(const MissionInfo& row, float minutesLeft, const VersusFigures& versus) {
    const float t0 = float(row.checkStarTime0);
    const float t1 = float(row.checkStarTime1);
    if (row.missionType != ClearMissionType::VS_Mission) return StarsAtLeast(minutesLeft, t0, t1);
    // A versus clear with the player at place 1 of the standings has no runner-up to measure.
    if (versus.runnerUpId == 0) return 1;
    switch (row.conditionType) {
        // Races are won by reaching the goal early, so they are graded by the clock like solo
        // missions.
        case ClearCondition::VS_SpeedFishingNum:
        case ClearCondition::VS_SpeedFishingWeight:
        case ClearCondition::VS_SpeedFishingLength:
            return StarsAtLeast(minutesLeft, t0, t1);
        case ClearCondition::VS_FishNum: {
            // With thresholds 5 and 2, seven fish against four give a margin of 3 and so two
            // stars.
            const int d = versus.playerCount - versus.runnerUpCount;
            return d >= row.checkStarTime0 ? 3 : d >= row.checkStarTime1 ? 2 : 1;
        }
        // Despite the condition's name the margin is in total weight, which is what
        // ReadVersusFigures stores.
        case ClearCondition::VS_MaxWeight:
            return StarsAbove(versus.playerWeight - versus.runnerUpWeight, t0, t1);
        case ClearCondition::VS_MaxLength:
            return StarsAbove(versus.playerLength - versus.runnerUpLength, t0, t1);
        default:
            // A versus row with a solo goal is a table fault; its clear still counts.
            return 1;
    }
}

MissionClearBook::VersusFigures MissionClearBook::ReadVersusFigures(const MissionInfo& row) {
    VersusFigures f;
    if (row.missionType != ClearMissionType::VS_Mission) return f;
    // Place 1 is the second place, as places count from 0. For a mission that is not versus the id
    // stays -1.
    f.runnerUpId = GameManager::Instance()->getRanking(1);
    const bool anyKind = row.targetFishName == FishType::Any;
    const FishType kind = row.targetFishName;
    if (PlayerManager* player = PlayerManager::Find()) {
        f.playerCount = anyKind ? player->getFishNum() : player->getFishNum(kind);
        f.playerWeight = anyKind ? player->getTotalWeight() : player->getTotalWeight(kind);
        f.playerLength = anyKind ? player->getMaxLength() : player->getMaxLength(kind);
    }
    // Participant ids start with the player at 0, so rival r has id r + 1. If the player holds
    // place 1 the index is -1 and the rival's figures stay zero.
    const int rival = f.runnerUpId - 1;
    if (NPCManager* rivals = NPCManager::Find(); rivals && rival >= 0) {
        f.runnerUpCount = anyKind ? rivals->getFishNum(rival) : rivals->getFishNum(rival, kind);
        f.runnerUpWeight = anyKind ? rivals->getTotalWeight(rival) : rivals->getTotalWeight(rival, kind);
        f.runnerUpLength = anyKind ? rivals->getMaxLength(rival) : rivals->getMaxLength(rival, kind);
    }
    return f;
}

int MissionClearBook::ClearPoints(int mission, int stars) {
    // Keeps s - 1 within the three entries of the base table, whatever the caller passes.
    const int s = std::clamp(stars, 1, 3);
    // The half is an integer division: mission indices 4 and 5 both add 2 to the base.
    return mission / 2 + Tarn3Define::MissionClearPointBase[s - 1];
}

MissionClearBook::Outcome MissionClearBook::Book(GameManager& gm, CourseType course, int mission, int stars) {
    Outcome out;
    out.stars = std::clamp(stars, 1, 3);
    // One commit for the whole clear: the stars, the counters, the opened mission and the coins.
    SaveData::Batch batch(gm.GetSaveData());
    // Has to be read before setStarNum, or a first clear would look like a replay and open
    // nothing.
    out.beforeStar = gm.getStarNum(course, mission);
    gm.setStarNum(course, mission, out.stars);
    // Points and the clear count grow on replays too; only the opened mission and the coins are
    // tied to the first clear.
    gm.SetMissionTotalPoint(gm.GetMissionTotalPoint() + ClearPoints(mission, out.stars));
    gm.SetMissionTotalClear(gm.GetMissionTotalClear() + 1);
    // Reset first, so that a replay, or a course with nothing left to open, leaves no mission
    // number behind.
    gm.ClearMissionNum = -1;
    if (out.FirstClear()) {
        for (int m = 0; m < Tarn3Define::MissionMaxNum; ++m) {
            // With indices 0 to 3 open, index 4 is released and reported as mission 5; the break
            // keeps it to one per clear.
            if (gm.isCourseRelease(course, m)) continue;
            gm.setCourseRelease(course, m);
            gm.ClearMissionNum = m + 1;
            out.openedMission = m + 1;
            break;
        }
        // The coins go with the stars: paid when the player closes the screen, a kill before that
        // would lose them for good, as the mission is no longer a first clear.
        out.bonusCoins = std::max(0, gm.getMissionFastClearCoinNum(mission));
        if (out.bonusCoins > 0) gm.AddPlayerMoney(out.bonusCoins);
    }
    // The batch is still open here and ends when the function returns.
    gm.Save();
    eng::Log::Info(
        eng::Format("MissionClear: course {0} mission {1}: {2} stars (had {3}), opened {4}, {5} coins",
                    int(course), mission, out.stars, out.beforeStar, out.openedMission, out.bonusCoins));
    return out;
}

bool MissionClearBook::ScoreEvent(GameManager& gm, const MissionInfo& row, const Outcome& outcome) {
    const bool versus = row.missionType == ClearMissionType::VS_Mission;
    switch (gm.CurrentEvent()) {
        case kMissionClearChallenge:
            gm.AddEventData00(1);
            return false;
        case kVSMissionChallenge:
            // Solo and other clears do not count in the versus event, and there is then nothing to
            // send.
            if (!versus) return false;
            gm.AddEventData00(row.vsPoint);
            return true;
        case kMissionEvaluationChallenge:
            // A row worth 20 points cleared with three stars adds 60.
            gm.AddEventData00(row.evaluationPoint * outcome.stars);
            return true;
        case kAcquisitionCoinRace:
            if (outcome.FirstClear()) gm.AddEventData00(outcome.bonusCoins);
            return false;
        default:
            return false;
    }
}

std::string MissionClearBook::AnalyticsAction(CourseType course, int mission) {
    static constexpr const char* kClearCourseCodes[6] = {"TL", "CL", "NW", "LA", "SW", "RR"};
    const int c = int(course);
    // An unknown course leaves the code empty, so the text then begins with the space before "Lv".
    const std::string code = c >= 0 && c < 6 ? kClearCourseCodes[c] : "";
    return code + " Lv" + std::to_string(mission + 1);
}

}  // namespace tarn
