// Which screen opened a profile card: the profile screen itself or one of the leaderboards. The
// boards and the card share the one list, so a board hands its own value to the card unchanged.
#pragma once

namespace tarn {

enum class OpenProfileNum {
    Profile = 0,
    MissionRanking = 1,
    LMBMonsterRanking = 2,
    SMBMonsterRanking = 3,
    TrophyRanking = 4,
    WeeklyRanking = 5,
    AllRanking = 6,
    TournamentRankingTotalWeight = 7,
    TournamentRankingFishNum = 8,
    TournamentRankingMaxLength = 9,
    EventRanking = 10,
    ExpWeeklyRanking = 11,
    AllExpRanking = 12,
};

}  // namespace tarn
