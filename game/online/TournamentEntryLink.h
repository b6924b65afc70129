// The one call the tournament entry makes above its own area: packing the score of the outing that
// just ended (the tournament rules install it, through the scenes). Until installed it logs and
// packs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace tarn {

class TournamentEntryLink {
  public:
    struct Hooks {
        // PlayerManager.SetSendTournamentData: packs the outing's score, keeps the cycle's best and
        // saves; answers the score.
        std::function<int64_t()> packScore;
    };
    // Held by the running engine, so one test's hooks never reach the next.
    static void Install(Hooks hooks);
    // The outing's score, or nothing (with a log line) when no packer is installed.
    static std::optional<int64_t> PackScore();
};

}  // namespace tarn
