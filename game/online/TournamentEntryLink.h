// The calls the tournament records make above their own area: packing the score of the outing that
// just ended, making a computer entrant anew for a new occurrence, and the debug register of one
// (the tournament rules install them, through the scenes). Until installed each logs and does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/net/Record.h"

namespace tarn {

class TournamentEntryLink {
  public:
    struct Hooks {
        // PlayerManager.SetSendTournamentData: packs the outing's score, keeps the cycle's best and
        // saves; answers the score.
        std::function<int64_t()> packScore;
        // Regenerates a computer entrant's record of tournament n for a cycle; false when it cannot.
        std::function<bool(eng::net::Record& record, int tournamentNum, int cycle)> regenerateNpc;
        // The debug register: computer entrant k of tournament n made from its designer row as it
        // stands, scored for the cycle; nothing when it cannot be made.
        std::function<std::optional<eng::net::Record>(int tournamentNum, int k, int cycle)> registerNpc;
    };
    // Held by the running engine, so one test's hooks never reach the next.
    static void Install(Hooks hooks);
    // The outing's score, or nothing (with a log line) when no packer is installed.
    static std::optional<int64_t> PackScore();
    static bool RegenerateNpc(eng::net::Record& record, int tournamentNum, int cycle);
    static std::optional<eng::net::Record> RegisterNpc(int tournamentNum, int k, int cycle);
};

}  // namespace tarn
