// The rules of the weekly online events that the backend manager, the main menu and the event
// screens share: the class and score scale of each kind, the packed ranking value and its decoding,
// the rank bands and personal goals of the rewards, whether last week's event owes a reward, the
// evaluation of that reward and its payment, and the lines of a bingo card.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/online/EventInfoTable.h"

namespace eng::net {
class Record;
}

namespace tarn {

class GameManager;
struct EventRankingData;

class EventRules {
  public:
    static constexpr int EventNum = 17;
    static constexpr int BingoSheet = 14;
    static constexpr int64_t CycleUnit = 1000000000000;
    static constexpr int BingoCells = 9;

    // "Event" + group + "_" + index in the group; a kind outside 0..16 is an error line and kind 0.
    static std::string ClassName(int kind);
    // 10,000,000 for the two fish parties, 1,000,000 for every other kind.
    static int64_t ScoreScale(int kind);

    // The packed value: cycle × 10^12 + trunc(counter 00 × scale) + counter 01. Counters are held
    // within the kind's caps first, so the score part never reaches into the cycle.
    static double PackRankingData(int kind, int cycle, int64_t counter00, int64_t counter01);
    static int64_t CycleOf(double value);
    // trunc((value mod 10^12) / scale): the one decoding of the main score.
    static int64_t MainScore(int kind, double value);

    // Index of the rank band: 1st, 2nd-5th, 6th-20th, 21st-100th, 101st and below. A rank not
    // fetched (0 or -1) falls into the second band, as the band tests read it.
    static int RankBand(int rank);
    // The coins of the rank band actually earned: a rank not fetched earns none.
    static int RankReward(const EventInfoTable::EventInfo& row, int rank);
    // Goals reached by score s (entries 1.. of the goals at or below s), and the coins of the
    // highest one; 0 for none.
    static int PersonalGoalCount(const EventInfoTable::EventInfo& row, int64_t score);
    static int PersonalReward(const EventInfoTable::EventInfo& row, int64_t score);
    // The index of the next goal shown: the smallest i + 1 with goals[i] <= s < goals[i + 1], 0 when
    // there is none (below the floor or every goal reached).
    static int NextGoalIndex(const std::vector<int>& goals, int64_t score);
    static bool AllGoalsReached(const std::vector<int>& goals, int64_t score);

    // The row of a kind from the game manager's table; neutral (pays nothing) without a table.
    static EventInfoTable::EventInfo Row(const GameManager& gm, int kind);

    // Last week's event has a reward to claim. Only decides whether the notice opens, so a rank not
    // fetched yet still counts as "maybe due"; the notice fetches it.
    static bool CheckEventReward(GameManager& gm, int day);

    // The current event screen's look at last week's event: marks a reward that is due (digit 2) and
    // answers what the reward badge shows. Nothing is evaluated in the first week of the calendar.
    enum class Badge { Hide, Show, Unchanged };
    static Badge EvaluatePreviousEvent(GameManager& gm, int day);

    // What the reward window shows of a payment.
    struct Payment {
        int rank = 0;
        int64_t score = 0;
        int kind = 0;
        int rankReward = 0;
        int oneReward = 0;
        int oneRewardCount = 0;
    };
    // Pays last week's rewards once per cycle: the reward digit becomes 3 and the coins are added in
    // one save, before anything tells the player. Nothing when the digit is not 1 or 2 or when both
    // rewards are 0.
    static std::optional<Payment> PayPreviousEvent(GameManager& gm, int day);

    // The complete lines of a card's marks (rows, columns, diagonals).
    static int BingoLines(const std::array<bool, BingoCells>& marks);

    // A board row from another player's record, validated: the name as plain text, the avatar
    // inside the shop's twenty, a value of the wrong type or out of its cycle read as -1.
    static void FillBoardRow(EventRankingData& row, const eng::net::Record& record);
};

}  // namespace tarn
