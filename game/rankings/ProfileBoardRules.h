// The values of the boards read from profile records and big-fish records, apart from any screen:
// the packed trophy total, the monster-fish count and best weight, experience (all-time and the
// week's part of the weekly key), the big-fish weight and length, each with the limits a row must
// keep to be drawn, and the player's own weekly big-fish record with the one case in which it is
// reset.
#pragma once

#include <cstdint>

namespace tarn::ProfileBoardRules {

// --- trophies: gold × 1,000,000 + silver × 1,000 + bronze ---
inline constexpr int64_t GOLDNUM = 1000000;  // as Tarn3Define packs the profile's total
inline constexpr int64_t SILVERNUM = 1000;
inline constexpr int TrophyMax = 999;
struct Trophies {
    int gold = 0;
    int silver = 0;
    int bronze = 0;
};
Trophies DecodeTrophy(int64_t total);
// Drawn when there is a trophy and no more than 999 golds.
bool TrophyValid(int64_t total);
int64_t TrophyTotal(int gold, int silver, int bronze);

// --- monster fish: count and best weight in grams ---
inline constexpr int LMBNunMax = 9999;
inline constexpr float LMBWeightMax = 99999.99f;
// A count of 1..9999 and a weight of at least a gram, at most 99,999.99 g (a missing key, -1 and
// -1, is not drawn).
bool MonsterValid(int count, float weight);

// --- experience ---
// Drawn when above 0 and at most 9,999,999.
bool ExpValid(int64_t exp);
// The week's experience of a weekly key: key − week × 10,000,000 for a key of this week, else 0.
int64_t WeeklyExpOf(int64_t key, int day);

// --- big fish: weight in grams, length in centimetres ---
// Neither value below 0 (read truncated toward zero, so -1, a missing key, fails) and within
// 99,999.99 g and 999.99 cm.
bool BigFishValid(float weight, float length);

// The player's own weekly row, from the local record of today's slot as the upload sends it.
struct WeeklyOwn {
    float weight = 0.0f;  // clamped to 0 .. 99,999.99
    float length = 0.0f;  // clamped to 0 .. 999.99
    bool empty = true;    // no weight or no length this week
    // A record of this week with only one of its two values: malformed, to be cleared unless the
    // player's row is on the board.
    bool malformed = false;
};
// `own` is the weekly key of today's slot (week × 100,000,000,000 + weight × 100,000 + length, in
// hundredths), 0 when there is none; a key of another week counts as none.
WeeklyOwn WeeklyOwnRecord(int64_t own, int day);
// The reset of the kind's weekly records: only a malformed record of this week whose owner is not
// among the drawn rows. A failed place count is no reason: it never costs the player a record.
bool ResetsWeeklyRecord(const WeeklyOwn& own, bool listed);

}  // namespace tarn::ProfileBoardRules
