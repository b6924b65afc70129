/*
 * Routes the save records' outward calls through one process-wide set of replaceable functions.
 * Each call looks up the shared set and tests its function before use, so an empty one falls back
 * instead of throwing std::bad_function_call.
 */
#include "game/core/save/SaveDataLink.h"

#include "game/core/save/SaveData.h"

namespace tarn {

namespace {
// Being local to the function, the set is built on first use, so static initialisers elsewhere can
// already install hooks.
SaveDataLink::Hooks& Current() {
    static SaveDataLink::Hooks hooks;
    return hooks;
}
}  // namespace

void SaveDataLink::Install(Hooks hooks) {
    Hooks& current = Current();
    if (hooks.save) current.save = std::move(hooks.save);
    if (hooks.eventDataUpdated) current.eventDataUpdated = std::move(hooks.eventDataUpdated);
    if (hooks.tournamentNum) current.tournamentNum = std::move(hooks.tournamentNum);
    if (hooks.store) current.store = std::move(hooks.store);
    if (hooks.eventCourseDay) current.eventCourseDay = std::move(hooks.eventCourseDay);
    if (hooks.createRandomBingoCard) current.createRandomBingoCard = std::move(hooks.createRandomBingoCard);
}

void SaveDataLink::Reset() {
    Current() = Hooks{};
}

// An installed save hook replaces the store's own Save; the two never both run in one call.
void SaveDataLink::Save() {
    if (Current().save) {
        Current().save();
    } else if (SaveData* store = Store()) {
        store->Save();
    }
}

void SaveDataLink::EventDataUpdated() {
    if (Current().eventDataUpdated) Current().eventDataUpdated();
}

int SaveDataLink::GetTournamentNum() {
    return Current().tournamentNum ? Current().tournamentNum() : 0;
}

SaveData* SaveDataLink::Store() {
    return Current().store ? Current().store() : nullptr;
}

int SaveDataLink::EventCourseDay() {
    return Current().eventCourseDay ? Current().eventCourseDay() : 0;
}

void SaveDataLink::CreateRandomBingoCard() {
    if (Current().createRandomBingoCard) Current().createRandomBingoCard();
}

}  // namespace tarn
