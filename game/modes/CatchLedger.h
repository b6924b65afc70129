// The books of a landed fish: pay and experience, the running event's score, the catch log, the
// mission clear, the kind's records and weekly best, the free-fishing course flags and the
// tournament replay. The result panel shows a catch; this is where it counts, in one save commit.
#pragma once

#include <array>
#include <cstdint>

#include "game/angler/PlayerManager.h"
#include "game/core/types/FishTypes.h"

namespace tarn {

class GameManager;

// A landed fish as the books need it: what the fish reports and what its kind pays at its size.
struct CatchRecord {
    FishType kind = FishType::LargeMouthBass;
    int size = 3;      // size class: Monster 0, Big 1, Middle 2, Small 3
    float weight = 0;  // grams
    float length = 0;  // centimetres
    float coin = 0;    // the kind's coins at this size
    int exp = 0;       // the kind's experience at this size
};

class CatchLedger {
  public:
    // The tournament outing's running tally of catches, kept by whoever shows the outing's catches
    // (the result panel carries it for the whole outing); never cleared during the outing.
    struct ReplayTally {
        int mReplayTargetFishNum = 0;  // catches of the target kind
        int mReplayFishNum = 0;        // catches so far, also the next replay slot
        float mReplayWeight = 0.0f;    // grams of every catch
        std::array<bool, 5> mLvCheck{};
    };

    // What the booking decided, for the screen to show.
    struct Booking {
        bool paid = false;                       // coins and experience were paid (outside the tutorial)
        bool levelUp = false;                    // the experience raised the level
        bool newRecord = false;                  // the kind's best weight rose
        bool missionClear = false;               // this catch completed the mission's goal
        PlayerManager::PlayerGetFishList entry;  // as it went into the catch log
    };

    // Books one catch in every mode. All the saves it makes reach the disk as one commit, so a kill
    // mid-booking keeps the whole catch or none of it.
    static Booking Book(const CatchRecord& fish, ReplayTally& tally);

    // The catch-log entry of a catch, with the clock's time and the keeper and target-kind flags
    // of the mode.
    static PlayerManager::PlayerGetFishList MakeFishEntry(const CatchRecord& fish);
    // True when this catch, already in the catch log, completes the current mission's goal; false
    // outside a mission.
    static bool checkMissionClear(const CatchRecord& fish);
    // Adds the catch to the running online event's counters.
    static void ScoreEvent(GameManager& gm, const CatchRecord& fish);
    // Writes a tournament catch into the player's replay record and grades the record's level.
    static void ReplayBookkeeping(GameManager& gm, const CatchRecord& fish, bool target, ReplayTally& tally);
    // The score of the tournament outing that just ended, packed from the catch log for the entry
    // upload; keeps the cycle's best and saves. 0, with a log line, without a catch log.
    static int64_t PackTournamentScore();
    // The cycle of the tournament the outing was entered for: the lobby's day, not today's, so an
    // outing that runs past midnight keeps its cycle.
    static int EnteredCycle(const GameManager& gm);
};

}  // namespace tarn
