// The rewards of finished tournaments: which of the last eight server days still owe one, the place
// bands with their trophy, coins and words, and the payment, made once and saved before any screen
// tells the player about it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/types/SaveEnums.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

class GameManager;

class TournamentReward {
  public:
    static constexpr int SlotNum = Tarn3Define::PastTournamentNum;
    // The event kind of the coin race, which also counts the tournament coins.
    static constexpr int CoinRaceEvent = 9;

    // Slot k of the past index stands for server day - 1 - k: slot 0 is yesterday.
    static int DayOfSlot(int serverDay, int slot) { return serverDay - 1 - slot; }
    // The tournament number of a day, d mod 10 kept within 0..9 for a day before the calendar.
    static int TournamentOfDay(int day);
    // A reward waits for `day` when the entry cycle of its tournament is the day's cycle and the
    // entry is not paid yet. No tournament was held before day 0, so nothing waits there.
    static bool IsPending(GameManager& gm, int day);
    static std::array<bool, SlotNum> PendingSlots(GameManager& gm, int serverDay);
    // The most recent slot with a reward waiting, -1 for none.
    static int FirstPendingSlot(GameManager& gm, int serverDay);

    struct Band {
        int index = 0;  // 0: first, 1: 2nd-5th, 2: 6th-20th, 3: 21st-100th, 4: below 100th
        int coins = 0;
        TrophyType trophy = TrophyType::Gold;
        const char* icon = "";
    };
    // The band of a final place (1 or more).
    static Band BandOf(int rank);

    struct Texts {
        std::string description00, description01, description02;
    };
    static Texts Descriptions(const Band& band, int tournament, bool english);
    // "12位", or "12th": st, nd and rd only for 1, 2 and 3.
    static std::string PlaceText(int rank, bool english);

    // The coin race counts a reward when the rewarded tournament was held on one of the first six
    // days of the stored event period.
    static bool CoinRaceCounts(int eventKind, int eventStartDay, int tournamentDay);

    struct Payment {
        int rank = 0;
        int tournament = 0;
        int day = 0;  // the day the tournament was held
        Band band;
        bool coinRace = false;
    };
    // Pays the reward of place `rank` in tournament `tournament` while its entry is still unpaid:
    // the paid mark and the coins reach the disk in one save, with the trophy and the race count.
    // Nothing for a place not known (0 or -1) or an entry already paid, so a second call pays nothing.
    static std::optional<Payment> Pay(GameManager& gm, int rank, int tournament);
    // What follows a payment on the backend and in the analytics: the race's score when it counted,
    // the profile with its trophy totals, the "TournamentReward" event.
    static void Announce(const Payment& payment);
};

}  // namespace tarn
