// A computer entrant of a tournament made anew for a new occurrence: catches drawn from the
// designer's row of the entrant and a row of catch times, the score those catches make under the
// tournament's rule, and a name and avatar from any tournament's table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/net/Record.h"
#include "game/core/tables/TournamentDataTbl.h"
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
    // `target` the kind that counts (FishType::Any for every kind). A longest catch counts only
    // when strictly above the keeper size, unless `atLeastKeeper` (the debug register's rule).
    static int64_t Score(GameManagerTypes::TournamentConditionType condition, int cycle, float keeper,
                         int target, const std::vector<TournamentSortData>& catches,
                         bool atLeastKeeper = false);

    // The catches and score of one refresh of an entrant with designer row `row`, catch times from
    // `timeRow`, under tournament rule `rule` in `cycle`. The shared generator's draws, in order:
    // the sub-fish draw (when flagged), the order swaps, the time shuffle, three reals per catch.
    struct Generated {
        std::vector<int32_t> times, kinds, weights, lengths, rangeWeights, rangeLengths;
        int64_t sort = 0;
    };
    static Generated Generate(const TournamentNpcDataTbl::TournamentNpcData& row, const int (&timeRow)[5],
                              const TournamentDataTbl::TournamentData& rule, int cycle);

    // Regenerates `record` (NPCNum 1..10) of tournament n for `cycle`. False, with the record left
    // as it is, when its entrant number or the tables are unusable.
    static bool Regenerate(GameManager& gm, eng::net::Record& record, int tournamentNum, int cycle);

    // The debug register: entrant k (0..9) of tournament n with its designer row's catches as they
    // stand, scored for the cycle against the keeper size of the game language, every kind and
    // every catch at least that long counting. Nothing when k or the table is unusable.
    static std::optional<eng::net::Record> Register(GameManager& gm, int tournamentNum, int k, int cycle);
};

}  // namespace tarn
