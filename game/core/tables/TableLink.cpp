/*
 * Holds one process-wide set of hooks, built on first use: Install moves in whatever is set, Reset
 * empties it, and ResolutionScale calls the hook or answers (1, 1).
 */
#include "game/core/tables/TableLink.h"

#include <utility>

namespace tarn {

namespace {
TableLink::Hooks& Current() {
    static TableLink::Hooks hooks;
    return hooks;
}
}  // namespace

void TableLink::Install(Hooks hooks) {
    Hooks& current = Current();
    if (hooks.resolutionScale) current.resolutionScale = std::move(hooks.resolutionScale);
}

void TableLink::Reset() {
    Current() = Hooks{};
}

eng::Vector2 TableLink::ResolutionScale() {
    return Current().resolutionScale ? Current().resolutionScale() : eng::Vector2(1, 1);
}

}  // namespace tarn
