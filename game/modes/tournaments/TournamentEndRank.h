// The rules of the end-of-outing rank window of a tournament: the place text with its ordinal, the
// record that counts for the tournament (the better of this outing and the entry already saved in
// the same cycle) with its unit and label, and whether the tournament is still open to show it.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/types/FishTypes.h"
#include "game/core/types/GameManagerTypes.h"

namespace tarn {

class GameManager;
class PlayerManager;

class TournamentEndRank {
  public:
    using Condition = GameManagerTypes::TournamentConditionType;

    // The outing's own values, from the catch log's keeper-flagged entries.
    struct Outing {
        float maxLength = 0;   // cm
        float top3Weight = 0;  // g
        int fishNum = 0;
    };
    // Read from the catch log: the tournament's target kind, or every kind when it names none.
    static Outing ReadOuting(PlayerManager& pm, FishType target);

    // " - " on a failed place, else the place; then "位" or st, nd, rd, th.
    static std::string PlaceText(int place, bool jp);

    struct Record {
        std::string value;  // number and unit
        std::string label;  // the label's text file
    };
    // `savedScore` is the stored best of the tournament day; `sameCycle` whether the player's entry
    // cycle is the day's.
    static Record CountedRecord(Condition condition, int64_t savedScore, bool sameCycle, const Outing& outing,
                                bool jp);

    // The tournament day the outing played: the lobby's server day plus its index, so a day that
    // changed during the outing still names the played tournament.
    static int PlayedDay(const GameManager& gm);
    // The window shows only while tournament n is today's or tomorrow's on the server day now.
    static bool PanelShown(int tournamentNum, int serverDayNow);
};

}  // namespace tarn
