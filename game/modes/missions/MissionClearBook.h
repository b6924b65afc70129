// The bookkeeping of a mission clear, apart from its screen: the stars a clear earns, the points and
// clears it books, the mission it opens, its first-clear coins and what it scores in the running
// event. The clear screen runs these in its order; a test drives them without it.
#pragma once

#include <string>

#include "game/core/tables/MissionInfoTbl.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class GameManager;

class MissionClearBook {
  public:
    using MissionInfo = MissionInfoTbl::MissionInfo;

    // The outing's figures the versus grading compares: the player's and the runner-up's count,
    // total weight and longest fish (of the target kind when the mission names one), and the id at
    // place 1 of the standings (0 is the player).
    struct VersusFigures {
        int runnerUpId = -1;
        int playerCount = 0, runnerUpCount = 0;
        float playerWeight = 0, runnerUpWeight = 0;
        float playerLength = 0, runnerUpLength = 0;
    };

    // What a clear booked, for the screen that shows it.
    struct Outcome {
        int stars = 0;
        int beforeStar = 0;      // the stored stars before this clear; 0 is a first clear
        int openedMission = -1;  // the one-based number of the mission the clear opened, or -1
        int bonusCoins = 0;      // paid on a first clear only
        bool FirstClear() const { return beforeStar == 0; }
    };

    // Stars 1 to 3 by the mission's two thresholds. Solo missions and races grade by the game minutes
    // left, the other versus goals by the margin over the runner-up. A clear always earns a star: a
    // clear booked with none would stay uncleared and pay its first-clear bonus on every replay.
    static int GradeStars(const MissionInfo& row, float minutesLeft, const VersusFigures& versus);
    // Game minutes still on the outing clock: the mission's length less the minutes played.
    static float MinutesLeft(const MissionInfo& row, float gameMinutesPlayed);
    // The versus figures of the outing from the catch logs and the standings.
    static VersusFigures ReadVersusFigures(const MissionInfo& row);
    // Mission points of one clear: half the mission index and the stars' base.
    static int ClearPoints(int mission, int stars);

    // Books a clear of `mission` on `course` with `stars`: the stars (the larger count is kept),
    // the points and the clear count, and on a first clear the lowest locked mission of the course
    // and the first-clear coins. Everything goes to disk in one commit, so a kill at any moment
    // leaves the clear either whole or not booked at all.
    static Outcome Book(GameManager& gm, CourseType course, int mission, int stars);

    // Adds the clear to the running event's counter; true when the counter is to be sent at once.
    static bool ScoreEvent(GameManager& gm, const MissionInfo& row, const Outcome& outcome);

    // "CL Lv3" for the third CircleLake mission; a course outside 0..5 has no code.
    static std::string AnalyticsAction(CourseType course, int mission);
};

}  // namespace tarn
