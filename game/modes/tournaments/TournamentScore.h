// The tournament score: one signed 64-bit number per entry, the cycle on top so that a later
// occurrence of a tournament always outranks an earlier one, then the goal's value in hundredths.
// The backend sorts on it and the boards decode it.
#pragma once

#include <cstdint>

#include "game/core/types/FishTypes.h"
#include "game/core/types/GameManagerTypes.h"

namespace tarn {

class GameManager;
class PlayerManager;

class TournamentScore {
  public:
    using Condition = GameManagerTypes::TournamentConditionType;

    // The cycle that tournament number n belongs to on server day d: the current one's (n = d mod
    // 10) or the next one's (n = (d + 1) mod 10); a closed number reads as the current cycle.
    static int Cycle(int tournamentNum, int day);

    // A value in hundredths, capped and cut toward zero in single precision as the fish's numbers
    // are; a negative value counts as 0.
    static int64_t Hundredths(float value, float cap);

    static int64_t FishNumScore(int cycle, int count, int64_t heaviestHundredths);
    static int64_t TotalWeightScore(int cycle, float top3Weight);
    static int64_t MaxLengthScore(int cycle, float length, float weightOfLongest);

    struct Decoded {
        int64_t cycle = 0;
        int64_t count = 0;             // fish count, or the length in hundredths for max length
        int64_t weightHundredths = 0;  // the heaviest, the top-three sum or the longest's weight
    };
    static Decoded Decode(int64_t score, Condition condition);

    // The score of the tournament outing that just ended, from the player's catch log: in a
    // fish-count tournament the outings of one occurrence add up. Keeps the best of the cycle in
    // the save, saves, and returns this outing's score (which may be below the stored best).
    static int64_t SetSendTournamentData(GameManager& gm, PlayerManager& pm, int day);
};

}  // namespace tarn
