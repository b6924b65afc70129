#include "game/core/save/SaveDataLink.h"

#include "game/core/save/SaveData.h"

namespace tarn {

namespace {
SaveDataLink::Hooks& Current() {
    static SaveDataLink::Hooks hooks;
    return hooks;
}
}  // namespace

void SaveDataLink::Install(Hooks hooks) {
    Current() = std::move(hooks);
}

void SaveDataLink::Reset() {
    Current() = Hooks{};
}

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

void SaveDataLink::DebugLog(std::string_view text) {
    if (Current().debugLog) Current().debugLog(text);
}

int SaveDataLink::EventCourseDay() {
    return Current().eventCourseDay ? Current().eventCourseDay() : 0;
}

void SaveDataLink::CreateRandomBingoCard() {
    if (Current().createRandomBingoCard) Current().createRandomBingoCard();
}

}  // namespace tarn
