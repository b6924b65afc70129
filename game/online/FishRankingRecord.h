// The player's big-fish record of one fish kind ("FishRanking_" + the kind's name): the all-time
// and weekly sort keys, the record the upload writes, and a board row decoded from another
// player's record, each value checked where it enters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/Record.h"
#include "game/core/types/cTournamentParams.h"

namespace tarn {

class GameManager;

class FishRankingRecord {
  public:
    static constexpr int KindNum = 12;                      // SmallFish (12) has no board
    static constexpr int64_t WEEKLYSORT = 100000000000;     // the week's tag in a weekly key
    static constexpr int64_t WEEKLYWEIGHTSORT = 100000;     // weight (hundredths) × this + length
    static constexpr int64_t WeeklyWeightPartMax = 999999;  // 9,999.99 g: what a weekly key holds
    static constexpr int64_t AllWeightPartMax = 9999999;    // 99,999.99 g
    static constexpr int64_t LengthPartMax = 99999;         // 999.99 cm

    static bool HasBoard(int kind) { return kind >= 0 && kind < KindNum; }
    // "FishRanking_LargeMouthBass" .. "FishRanking_Snakehead"; empty for a kind without a board.
    static std::string ClassName(int kind);
    // truncate(best weight × 100) × 100,000 + truncate(best length × 100), from the stored hundredths.
    static int64_t AllSort(GameManager& gm, int kind);
    // Today's stored slot of the kind's local weekly record.
    static int64_t StoredWeekly(GameManager& gm, int kind, int day);
    // The upload: every key in the order written, the weekly keys only when the server time is
    // known; `appVersion` is the settings record's version as read.
    static eng::net::Record Build(GameManager& gm, int kind, const std::optional<std::string>& objectId,
                                  bool serverTimeKnown, int day, int appVersion);
    // A board row from a record, with the weekly key of day `day`.
    static void Decode(const eng::net::Record& record, int day, RankingParams& row);
};

}  // namespace tarn
