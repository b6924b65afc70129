// The rows the board benchmarks draw: 25 entrants of the day's tournament cycle, 50.00 cm down to
// 26.00 cm, of which a board shows the first 20.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/GameManager.h"

namespace tarn::bench {

inline void FillTournamentBoard25() {
    GameManager* gm = GameManager::Instance();
    for (int i = 0; i < 25; ++i) {
        TournamentRankingData& row = gm->TournamentRanking[size_t(i)];
        row.mPlayerName = "Angler" + std::to_string(i + 1);
        row.mAvatarFace = i % 20;
        row.mAvatarBody = (i * 7) % 20;
        row.mProfileId = "profile-" + std::to_string(i);
        row.mRankingData = 2000000000000LL + int64_t(5000 - 100 * i) * 10000000LL + 100000;
    }
    gm->TournamentRank = 25;
}

}  // namespace tarn::bench
