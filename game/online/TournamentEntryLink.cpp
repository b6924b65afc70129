/*
 * Forwards three tournament calls to functions that are installed at run time and kept in the
 * engine's state for the current run. Each call tests its own hook first, so a partly filled set
 * works for the hooks it has.
 */
#include "game/online/TournamentEntryLink.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tarn {

namespace {
TournamentEntryLink::Hooks& H() {
    return eng::Engine::CurrentRunState<TournamentEntryLink::Hooks>();
}
}  // namespace

// Replaces the whole set: a hook left empty in the new one is gone, even if an earlier set had it.
void TournamentEntryLink::Install(Hooks hooks) {
    H() = std::move(hooks);
}

// The test comes first because calling an empty std::function throws.
std::optional<int64_t> TournamentEntryLink::PackScore() {
    if (!H().packScore) {
        eng::Log::Error(
            "NCMBEventManager: no tournament score packer is installed; the outing is not scored");
        return std::nullopt;
    }
    return H().packScore();
}

bool TournamentEntryLink::RegenerateNpc(eng::net::Record& record, int tournamentNum, int cycle) {
    if (!H().regenerateNpc) {
        eng::Log::Error(
            "NCMBEventManager: no computer entrant maker is installed; the entrant stays as it is");
        return false;
    }
    return H().regenerateNpc(record, tournamentNum, cycle);
}

std::optional<eng::net::Record> TournamentEntryLink::RegisterNpc(int tournamentNum, int k, int cycle) {
    if (!H().registerNpc) {
        eng::Log::Error("NCMBEventManager: no computer entrant maker is installed; nothing is registered");
        return std::nullopt;
    }
    return H().registerNpc(tournamentNum, k, cycle);
}

}  // namespace tarn
