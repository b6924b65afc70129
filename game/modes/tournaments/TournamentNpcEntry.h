// A computer entrant of a tournament made anew for a new occurrence: catches drawn from the
// designer's row of the entrant and a row of catch times, the score those catches make under the
// tournament's rule, and a name and avatar from any tournament's table.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/Record.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/core/types/GameManagerTypes.h"

namespace tarn {

class GameManager;

class TournamentNpcEntry {
  public:
    static constexpr int ReplayDataNum = 20;

    // NCMBEventManager.TournamentSortData: one generated catch in hundredths.
    struct TournamentSortData {
        int sortWeight = -1, sortLength = -1, sortFishKind = 0;
    };
    // The score of a catch list: cycle x 10^12 + the rule's value; `keeper` in centimetres and
    // `target` the kind that counts (FishType::Any for every kind).
    static int64_t Score(GameManagerTypes::TournamentConditionType condition, int cycle, float keeper,
                         int target, const std::vector<TournamentSortData>& catches);

    // Regenerates `record` (NPCNum 1..10) of tournament n for `cycle`. False, with the record left
    // as it is, when its entrant number or the tables are unusable.
    static bool Regenerate(GameManager& gm, eng::net::Record& record, int tournamentNum, int cycle);
};

}  // namespace tarn
