// Other entrants' tournament records as the backend store hands them: a class, an object id and
// typed keys. Everything in them was written by another player's game, so each value is checked
// here, once, before it becomes a replay rival: names as plain text, avatar and boat numbers in
// their sets, the catch log cut to twenty entries and ended at the first kind, weight, length or
// time the game cannot replay.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/TournamentReplayData.h"

namespace tarn {

class GameManager;

class TournamentReplayRecord {
  public:
    // The store's record: class "TournamentData0".."TournamentData9", its id and its keys.
    struct StoreRecord {
        std::string className;
        std::optional<std::string> objectId;
        std::map<std::string, nlohmann::json> keys;
    };

    // The latest minute of an outing (6:00 to 19:59) a catch can have been landed at.
    static constexpr int MaxCatchMinute = 14 * 60;
    static constexpr int MaxProfileIdChars = 64;
    // A name as the rivals' labels show it, and the six boats.
    static constexpr int NameMaxChars = 12;
    static constexpr int BoatNum = 6;

    // {"className": text, "objectId": text (optional), "keys": {name: value, ...}}; anything else is
    // an error line and no record.
    static std::optional<StoreRecord> FromJson(const nlohmann::json& json);

    // Fills `out` (cleared first) from a record of tournament n. False, with the record left
    // cleared, when the record is not one of that tournament's; a bad value inside it is a log line
    // and its neutral value.
    static bool Sanitise(const StoreRecord& record, int tournamentNum, TournamentReplayData& out);

    // The replay rivals' query answer: every holder cleared, then up to ten records of tournament n
    // filled in the order given. Returns how many were taken.
    static int FillReplayRivals(GameManager& gm, const std::vector<StoreRecord>& records, int tournamentNum);
};

}  // namespace tarn
