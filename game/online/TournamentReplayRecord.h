// Other entrants' tournament records as the backend store hands them. Everything in them was
// written by another player's game, so each value is checked here, once, before it becomes a replay rival:
// names as plain text, avatar and boat numbers in their sets, the catch log cut to twenty entries and ended
// at the first kind, weight, length or time the game cannot replay.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "game/core/types/TournamentReplayData.h"

namespace tarn {

class GameManager;

class TournamentReplayRecord {
  public:
    // The latest minute of an outing (6:00 to 19:59) a catch can have been landed at.
    static constexpr int MaxCatchMinute = 14 * 60;
    static constexpr int MaxProfileIdChars = 64;
    // A name as the rivals' labels show it, and the six boats.
    static constexpr int NameMaxChars = 12;
    static constexpr int BoatNum = 6;

    // The replay rivals of tournament day t: the ten best entrants of class "TournamentData" + t mod 10
    // other than the player. No cycle condition: the cycle leads the score, so earlier occurrences
    // fill in only behind the current one. Without a profile id of its own the player excludes no one.
    static eng::net::Query ReplayRivalsQuery(int tournamentDay, const std::optional<std::string>& profileId);

    // Fills `out` (cleared first) from a record of tournament n. False, with the record left
    // cleared, when the record is not one of that tournament's; a bad value inside it is a log line
    // and its neutral value.
    static bool Sanitise(const eng::net::Record& record, int tournamentNum, TournamentReplayData& out);

    // The replay rivals' query answer: every holder cleared, then up to ten records of tournament n
    // filled in the order given. Returns how many were taken.
    static int FillReplayRivals(GameManager& gm, const std::vector<eng::net::Record>& records,
                                int tournamentNum);
};

}  // namespace tarn
