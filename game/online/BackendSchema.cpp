/*
 * Supplies what the store needs from the game before play: the classes it may hold with their
 * access rules, and the records it starts with. Schema() only fills in plain data, while
 * SeedRecords() reads designer assets and turns them into records. The settings records are built
 * under the same two class constants that Schema() lists, so a renamed class stays in step on both
 * sides.
 */
#include "game/online/BackendSchema.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/online/TournamentEntryRecord.h"

namespace tarn {

eng::net::Schema BackendSchema::Schema() {
    using eng::net::ClassAccess;
    eng::net::Schema s;
    // The flag marks a name as a prefix: with true, "Event" covers "Event00_00" and its siblings;
    // with false the name stands for one class alone.
    s.classes = {
        {SettingsClassGoogle, false, ClassAccess::Settings},
        {SettingsClassAmazon, false, ClassAccess::Settings},
        {TakeoverClass, false, ClassAccess::Takeover},
        {"ProfileData", false, ClassAccess::Owned},
        {"ProfileRecovery", false, ClassAccess::Owned},
        {"FishRanking_", true, ClassAccess::Owned},    // + the fish kind's name
        {"Event", true, ClassAccess::Owned},           // "Event00_00" ... "Event06_01"
        {"TournamentData", true, ClassAccess::Owned},  // + the tournament number 0..9
    };
    // The personal gift and the restore order are the operator's to give; the game writes only 0.
    s.operatorKeys = {{"ProfileRecovery", "coinPresent"}, {"ProfileRecovery", "recoveryFlag"}};
    s.settingsWritableKey = "checkName";
    // The computer entrants of the tournaments: seeded, and kept current by every game.
    s.sharedRecordKey = "ProfileId";
    s.takeoverIdKey = "DataMigrationID";
    s.takeoverPasswordKey = "Password";
    s.takeoverAnswerKey = "ReceiveParameter";
    return s;
}

namespace {

// The operator's settings. A key missing or of the wrong kind is one log line and the neutral value.
eng::net::Record Settings(const std::string& className, const nlohmann::json& json) {
    eng::net::Record r(className);
    // Each key falls back by itself, so one bad value does not cost the record its other keys.
    auto integer = [&](const char* key) {
        const auto it = json.find(key);
        // The JSON library counts 3.0 as a floating-point number, so it fails this test and 0 is
        // seeded.
        if (it != json.end() && it->is_number_integer()) return int32_t(it->get<int64_t>());
        eng::Log::Error(eng::Format("{0}: \"{1}\" is not a whole number; 0 is seeded",
                                    BackendSchema::SettingsAsset, key));
        return int32_t(0);
    };
    auto text = [&](const char* key) {
        const auto it = json.find(key);
        if (it != json.end() && it->is_string()) return it->get<std::string>();
        eng::Log::Error(eng::Format("{0}: \"{1}\" is not a text; an empty one is seeded",
                                    BackendSchema::SettingsAsset, key));
        return std::string();
    };
    for (const char* key : {"version", "forcedVersion", "eventState", "coinPresent"})
        r.Set(key, integer(key));
    for (const char* key : {"startDate", "lastDate", "releaseData"}) r.Set(key, text(key));
    // Not read from the asset: this is the key Schema() names as writable in the settings, and it
    // starts empty.
    r.Set("checkName", std::string());
    return r;
}

}  // namespace

std::vector<eng::net::Record> BackendSchema::SeedRecords() {
    std::vector<eng::net::Record> records;
    auto json = TableJsonReader::LoadAsset(SettingsAsset, nullptr);
    // A failed read drops just the two settings records; the entrants below are still seeded.
    if (!json || !json->is_object()) {
        eng::Log::Error(
            eng::Format("{0} could not be read; the store gets no settings record", SettingsAsset));
    } else {
        records.push_back(Settings(SettingsClassGoogle, *json));
        records.push_back(Settings(SettingsClassAmazon, *json));
    }
    // The tournament number becomes two digits in the asset path: 3 loads
    // "Data/TournamentNpcDataTbl/03".
    for (int n = 0; n < 10; ++n) {
        auto table = LoadSharedTable<TournamentNpcDataTbl>(
            eng::Format("Data/TournamentNpcDataTbl/{0}{1}", n / 10, n % 10));
        for (int k = 0; k < TournamentNpcDataTbl::NpcNum; ++k) {
            records.push_back(
                TournamentEntryRecord::NpcRecord(n, k, table->getTournamentNpcData(k), SeedNpcSort));
        }
    }
    return records;
}

}  // namespace tarn
