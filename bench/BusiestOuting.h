// The busiest outing the benchmarks play: a tournament on the course with the most fishing points,
// starting at 8:00 in sunshine, with two rivals who each land a fish in their first minutes.
#pragma once

#include <cstddef>

#include "game/core/GameManager.h"
#include "game/core/types/TournamentReplayData.h"

namespace tarn::bench {

inline void SetUpBusiestTournament(GameManager* g) {
    using GM = GameManager;
    g->GameStatus(GM::GameStatusNum::Tournament);
    g->setCourseType(CourseType::SouthWetland);
    TournamentConditionInfoTbl::TournamentConditionInfo condition;
    condition.startTimeHour = 8;
    condition.weather = GM::Weather::Sunny;
    g->m_TournamentConditionInfo.rows = {condition};
    g->SetTournamentInfo(0, 0);
    TournamentDataTbl::TournamentData day;
    day.course = CourseType::SouthWetland;
    g->m_TournamentDataTbl.rows = {day};
    g->SetTournamentData(0, 0);
    for (int i = 0; i < 2; ++i) {
        TournamentReplayData& e = *g->TournamentReplayDataNpc()[size_t(i)];
        e.playDataTime.fill(-1);
        e.playDataTime[0] = 5 + i;
        e.playDataWeight[0] = 50000;
        e.playDataLength[0] = 3000;
        e.PlayerName = i == 0 ? "Rival A" : "Rival B";
    }
    g->NpcAId = 0;
    g->NpcBId = 1;
}

}  // namespace tarn::bench
