// The rules every leaderboard screen shares, apart from any screen: the list height and the number
// of rows drawn, the mapping of data rows to display positions around invalid rows with their
// competition places, the two place digits of a row, the own place in four digit sprites, and the
// reading of the tournament and mission values with their limits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarn::LeaderBoardRules {

inline constexpr int ViewMax = 5;         // rows in view
inline constexpr int ViewScrollMax = 20;  // rows drawn at most
inline constexpr float AddHeightValue = 60.0f;
inline constexpr float ReferenceWidth = 480.0f;
inline constexpr float ReferenceHeight = -30.0f;
inline constexpr float FixHeight = 300.0f;
inline constexpr int RankMax = 9999;
inline constexpr int RowNum = 25;    // records fetched at most
inline constexpr int OwnIndex = 25;  // the own row's button and the own card
inline constexpr float LengthMax = 999.99f;
inline constexpr float WeightMax = 99999.99f;
inline constexpr int NunMax = 9999;
// The dash of a value the player has not got, two blanks each side.
inline constexpr const char* DashText = "  -  ";

// --- the list ---
struct ListSize {
    float height = FixHeight;
    int rowLimit = 0;
};
// Up to five records received: 300 high, unscaled, and every one of them a candidate; from six on
// the valid ones among them, at most 20, with the pitch scaled by the screen's height scale sy.
ListSize ListHeight(int received, const std::function<bool(int)>& valid, float sy);

struct DrawnRow {
    int dataRow = 0;   // index into the record array
    int position = 0;  // display position k (the row object's number)
    int place = 0;     // competition place: equal keys share it, the next takes its position (1, 1, 3)
};
// The rows drawn: data rows from 0, invalid ones skipped, until `rowLimit` are drawn, the received
// records are used up or row 24 is passed. `samePlace(i, j)` says data row i ties the drawn row j.
std::vector<DrawnRow> MapRows(int received, int rowLimit, const std::function<bool(int)>& valid,
                              const std::function<bool(int, int)>& samePlace);

// The two digit pictures of a row's place: the tens picture only from 10 up; below it the units
// picture moves 0.3 of the way toward where the tens stood.
struct RowPlace {
    bool tensShown = false;
    int tens = 0;
    int units = 0;
    float unitsShift = 0.0f;  // share of the distance from "Rank1" to "Rank0"
};
RowPlace RowPlaceDigits(int place);

// --- the own place ---
struct Digit {
    bool shown = false;
    std::string sprite;  // "num_b_" + digit, or "num_b_minus"
    float x = 0.0f;      // local x
    float scale = 1.0f;
};
using OwnDigits = std::array<Digit, 4>;  // thousands, hundreds, tens, units
// Where a one-digit place stands: moved toward the tens (the max-length board) or where the minus
// sign stands (the other boards).
enum class SingleDigit { TowardTens, AtMinus };
// r is the own place (-1 unknown), `noRecord` the "not entered" or "nothing yet" test that shows the
// minus sign; f = native width / 960.
OwnDigits OwnPlaceDigits(int r, bool noRecord, float f, SingleDigit single);

// --- values ---
// A value with two decimals, as the boards show weights and lengths.
std::string ValueText(float value);
// A weight in grams and a length in centimetres as the boards show them: in pounds and inches,
// two decimals, in English.
std::string WeightText(float grams, bool english);
std::string LengthText(float cm, bool english);
// "lbs" / "g" and "in" / "cm" by the game language.
std::string WeightUnit(bool english);
std::string LengthUnit(bool english);
// A face or clothes picture id of a row: outside 0..19 it is picture 0.
int PictureId(int id);

// The tournament boards by their condition (the order of GameManager's TournamentConditionType).
enum class TournamentBoard { FishNum = 0, TotalWeight = 1, MaxLength = 2 };
struct TournamentValues {
    int count = 0;        // fish-count board
    float length = 0.0f;  // centimetres, max-length board
    float weight = 0.0f;  // grams: heaviest (fish count, max length) or total
    int64_t cycle = 0;    // the cycle tag of the score
};
TournamentValues DecodeTournament(TournamentBoard board, int64_t rankingData);
// Drawn when within the board's limits and of the shown day's cycle.
bool TournamentValid(TournamentBoard board, const TournamentValues& v, int day);
bool TournamentSamePlace(TournamentBoard board, const TournamentValues& a, const TournamentValues& b);

// The mission board: points and clears both non-zero and within their limits.
bool MissionValid(int points, int clears);

}  // namespace tarn::LeaderBoardRules
