// The rules every leaderboard shares, worked out by hand from the board's constants: list height
// 300 up to five records, 300 x sy + (g - 5) x 60 x sy from six on; competition places; the own
// place's digit sprites at the 960 grid's places; the tournament score's fields and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rankings/LeaderBoardRules.h"

namespace tarn {
namespace {

namespace R = LeaderBoardRules;
using Board = R::TournamentBoard;
// Checks the shared leaderboard rules through tables of cases, with no board, store or game
// object. The functions link up through their arguments: a packed score is decoded for its board,
// the decoded values are checked against limits and the day, and validity and ties then reach the
// list functions as callbacks that take record indexes. Those functions give the list's height,
// its row limit and the drawn rows with their places, which the digit functions turn into
// pictures. The tests share only the two scales below, so their order doesn't matter.
constexpr int64_t kCycle = 1000000000000;
// A packed score is the cycle times kCycle, plus the count or length times kField, plus the weight
// in hundredths. That leaves the weight seven digits, up to 9999999 or 99999.99 g, and the middle
// field five, up to 99999 or 999.99 cm. The total-weight board has no middle field, so its weight
// may run past kField.
constexpr int64_t kField = 10000000;

// The number of records received picks the formula, and the number of valid ones counts only in
// the second. Four records with one invalid keep 300 and a limit of 4, while six with two valid
// drop below 300.
TEST(LeaderBoardRules, ListHeightAndRowLimitCountOnlyTheValidRecordsFromSixOn) {
    struct Case {
        const char* what;
        std::vector<bool> valid;  // one per record received
        float sy;
        float height;
        int limit;
    };
    // The cap of 20 rows applies before the height is worked out: counting all 25 would give 300 +
    // 20 x 60 = 1500, not 1200.
    const std::vector<bool> all25(25, true);
    const Case kCases[] = {
        {"no records: 300, unscaled", {}, 1.5f, 300.0f, 0},
        {"five valid: 300", {true, true, true, true, true}, 1.5f, 300.0f, 5},
        // Up to five, every record received is a candidate; the row loop skips the invalid one.
        {"four, one invalid", {true, false, true, true}, 1.5f, 300.0f, 4},
        // 300 x 1.5 + (2 - 5) x 60 x 1.5 = 450 - 270 = 180 = 120 x sy.
        {"six with two valid", {true, false, false, true, false, false}, 1.5f, 180.0f, 2},
        // 300 + (20 - 5) x 60 = 1200.
        {"25 valid: 20 drawn", all25, 1.0f, 1200.0f, 20},
        // 300 x 2 + (6 - 5) x 60 x 2 = 720.
        {"six valid at sy 2", {true, true, true, true, true, true}, 2.0f, 720.0f, 6},
    };
    for (const Case& c : kCases) {
        // The vector's size is the number of records received, so the callback may be asked only
        // for indexes below it.
        const R::ListSize size = R::ListHeight(
            int(c.valid.size()), [&](int i) { return bool(c.valid[size_t(i)]); }, c.sy);
        EXPECT_FLOAT_EQ(size.height, c.height) << c.what;
        EXPECT_EQ(size.rowLimit, c.limit) << c.what;
    }
}

// A drawn row carries its index in the record array, its position on screen from 0 and its place
// from 1. Skipping record 1 leaves no gap: record 2 gets position 1 and place 2.
TEST(LeaderBoardRules, DataRowsMapToDisplayPositionsAroundInvalidRows) {
    // Rows 0, 2 and 3 valid, row 1 of another cycle.
    const std::vector<bool> valid{true, false, true, true};
    // The arguments are the records received, the row limit, the validity test and the tie test.
    // With ties always denied, a place is just the position plus one.
    const auto rows = R::MapRows(
        4, 4, [&](int i) { return bool(valid[size_t(i)]); }, [](int, int) { return false; });
    // Fatal on purpose: kData has three entries, and a longer result would read past its end in
    // the loop.
    ASSERT_EQ(rows.size(), 3u);
    const int kData[] = {0, 2, 3};
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].dataRow, kData[k]);
        EXPECT_EQ(rows[k].position, int(k));
        EXPECT_EQ(rows[k].place, int(k) + 1);
    }
    // Only the records received are candidates, and the row limit stops the loop.
    EXPECT_EQ(R::MapRows(
                  2, 20, [](int) { return true; }, [](int, int) { return false; })
                  .size(),
              2u);
    // The limit counts drawn rows, not records looked at: records 0 to 2 give three rows and 4 to
    // 20 give seventeen, so the last of the twenty is record 20.
    const auto twenty = R::MapRows(
        25, 20, [](int i) { return i != 3; }, [](int, int) { return false; });
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.back().dataRow, 20) << "a skipped record still takes one of the 25";
}

// A tied row repeats the place before it, and the next different row takes its position plus one.
// Keys 9, 8, 8, 7 stand at positions 0 to 3 and get 1, 2, 2, 4, so place 3 is left out.
TEST(LeaderBoardRules, EqualKeysShareACompetitionPlace) {
    struct Case {
        std::vector<int> keys;
        std::vector<int> places;
    };
    const Case kCases[] = {
        {{50, 50, 49}, {1, 1, 3}},
        {{9, 8, 8, 7}, {1, 2, 2, 4}},
        {{5, 5, 5, 5}, {1, 1, 1, 1}},
        {{3, 2, 1}, {1, 2, 3}},
    };
    for (const Case& c : kCases) {
        // The tie test receives two record indexes. It is symmetric, so the order in which they
        // are passed can't change the places.
        const auto rows = R::MapRows(
            int(c.keys.size()), 20, [](int) { return true; },
            [&](int i, int j) { return c.keys[size_t(i)] == c.keys[size_t(j)]; });
        std::vector<int> places;
        for (const auto& r : rows) places.push_back(r.place);
        EXPECT_EQ(places, c.places);
    }
}

// Place 14 splits into tens 1 and units 4 with no shift. Place 9 hides the tens and moves the
// units by 0.3, so the shift is nonzero only where the tens are hidden.
TEST(LeaderBoardRules, RowPlacesShowTwoDigitPicturesFromTen) {
    struct Case {
        int place;
        bool tens;
        int tensDigit, units;
        float shift;
    };
    const Case kCases[] = {{1, false, 0, 1, 0.3f},
                           {9, false, 0, 9, 0.3f},
                           {10, true, 1, 0, 0.0f},
                           {14, true, 1, 4, 0.0f},
                           {20, true, 2, 0, 0.0f}};
    for (const Case& c : kCases) {
        const R::RowPlace p = R::RowPlaceDigits(c.place);
        EXPECT_EQ(p.tensShown, c.tens) << c.place;
        // A hidden tens digit has no agreed value, so it is compared only when shown.
        if (c.tens) {
            EXPECT_EQ(p.tens, c.tensDigit) << c.place;
        }
        EXPECT_EQ(p.units, c.units) << c.place;
        EXPECT_FLOAT_EQ(p.unitsShift, c.shift) << c.place;
    }
}

// The place picks the layout: 1 to 9 one digit, 10 to 99 two, 100 to 9999 three or four closer
// together at scale 0.8, and from 10000 the minus sign. Zero and negative places show nothing, and
// noRecord forces the minus sign even for place 5.
TEST(LeaderBoardRules, OwnPlaceDigitsAtEveryWidth) {
    struct Shown {
        int digit;  // 0 thousands .. 3 units
        std::string sprite;
        float x, scale;
    };
    struct Case {
        const char* what;
        int r;
        bool noRecord;
        // The width factor multiplies x alone: the lone digit at -352 moves to -704 at factor 2,
        // while its scale stays 1.
        float f;
        // Matters only for a one-digit place. The minus sign stays at -352 even with TowardTens,
        // as the 10000 case shows.
        R::SingleDigit single;
        std::vector<Shown> shown;
    };
    using S = R::SingleDigit;
    const Case kCases[] = {
        // One digit at the top-ranking units place moved 0.3 toward the tens: -335 + 0.3 x (-370 + 335).
        {"7, max length", 7, false, 1.0f, S::TowardTens, {{3, "num_b_7", -345.5f, 1.0f}}},
        {"7, where the minus stands", 7, false, 1.0f, S::AtMinus, {{3, "num_b_7", -352.0f, 1.0f}}},
        {"3 at twice the width", 3, false, 2.0f, S::AtMinus, {{3, "num_b_3", -704.0f, 1.0f}}},
        {"42",
         42,
         false,
         1.0f,
         S::TowardTens,
         {{2, "num_b_4", -370.0f, 1.0f}, {3, "num_b_2", -335.0f, 1.0f}}},
        {"42 at twice the width",
         42,
         false,
         2.0f,
         S::AtMinus,
         {{2, "num_b_4", -740.0f, 1.0f}, {3, "num_b_2", -670.0f, 1.0f}}},
        {"100: zeros after a shown digit",
         100,
         false,
         1.0f,
         S::AtMinus,
         {{1, "num_b_1", -389.0f, 0.8f}, {2, "num_b_0", -360.0f, 0.8f}, {3, "num_b_0", -332.0f, 0.8f}}},
        {"123",
         123,
         false,
         1.0f,
         S::AtMinus,
         {{1, "num_b_1", -389.0f, 0.8f}, {2, "num_b_2", -360.0f, 0.8f}, {3, "num_b_3", -332.0f, 0.8f}}},
        {"9999",
         9999,
         false,
         1.0f,
         S::AtMinus,
         {{0, "num_b_9", -418.0f, 0.8f},
          {1, "num_b_9", -389.0f, 0.8f},
          {2, "num_b_9", -360.0f, 0.8f},
          {3, "num_b_9", -332.0f, 0.8f}}},
        {"12345: the minus sign", 12345, false, 1.0f, S::AtMinus, {{3, "num_b_minus", -352.0f, 1.0f}}},
        {"10000: the minus sign", 10000, false, 1.0f, S::TowardTens, {{3, "num_b_minus", -352.0f, 1.0f}}},
        {"not entered", 5, true, 1.0f, S::TowardTens, {{3, "num_b_minus", -352.0f, 1.0f}}},
        {"a failed count: nothing", -1, false, 1.0f, S::AtMinus, {}},
        {"no place yet: nothing", 0, false, 1.0f, S::AtMinus, {}},
    };
    for (const Case& c : kCases) {
        const R::OwnDigits d = R::OwnPlaceDigits(c.r, c.noRecord, c.f, c.single);
        // Digits a case doesn't list must be hidden. For the two cases that show nothing the loop
        // below never runs, and this vector is the whole check.
        std::vector<bool> expected(4, false);
        for (const Shown& s : c.shown) {
            expected[size_t(s.digit)] = true;
            const R::Digit& got = d[size_t(s.digit)];
            EXPECT_TRUE(got.shown) << c.what << " digit " << s.digit;
            EXPECT_EQ(got.sprite, s.sprite) << c.what;
            EXPECT_FLOAT_EQ(got.x, s.x) << c.what;
            EXPECT_FLOAT_EQ(got.scale, s.scale) << c.what;
        }
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(d[i].shown, bool(expected[i])) << c.what << " digit " << i;
    }
}

// Validity needs both the limits and the right cycle, which is the day divided by 10: day 25
// accepts cycle 2 and refuses 1 and 3.
TEST(LeaderBoardRules, TournamentScoresDecodeWithTheirLimitsAndCycle) {
    struct Case {
        const char* what;
        Board board;
        int64_t score;
        int day;
        int count;
        // In centimetres and grams, the packed hundredths divided by 100. Fields a board doesn't
        // carry read 0, such as the length on the fish-count board.
        float length, weight;
        bool valid;
    };
    const Case kCases[] = {
        // Cycle 2 (days 20..29): 12 fish, the heaviest 2500.00 g.
        {"fish count", Board::FishNum, 2 * kCycle + 12 * kField + 250000, 25, 12, 0, 2500.0f, true},
        {"10000 fish", Board::FishNum, 2 * kCycle + 10000 * kField + 100, 25, 10000, 0, 1.0f, false},
        {"9999 fish, 99999.99 g", Board::FishNum, 2 * kCycle + 9999 * kField + 9999999, 25, 9999, 0,
         99999.99f, true},
        {"a later cycle", Board::FishNum, 3 * kCycle + 12 * kField + 250000, 25, 12, 0, 2500.0f, false},
        {"an earlier cycle", Board::MaxLength, 1 * kCycle + 5000 * kField + 100000, 25, 0, 50.0f, 1000.0f,
         false},
        // 50.00 cm from 5000 hundredths, 1000.00 g.
        {"max length", Board::MaxLength, 2 * kCycle + 5000 * kField + 100000, 29, 0, 50.0f, 1000.0f, true},
        {"999.99 cm", Board::MaxLength, 2 * kCycle + 99999 * kField + 100, 29, 0, 999.99f, 1.0f, true},
        {"total weight", Board::TotalWeight, 2 * kCycle + 500000, 20, 0, 0, 5000.0f, true},
        {"100000.00 g in all", Board::TotalWeight, 2 * kCycle + 10000000, 20, 0, 0, 100000.0f, false},
        // A record without "sort" reads -1: nothing, of cycle 0.
        {"no score, cycle 0", Board::FishNum, -1, 5, 0, 0, 0.0f, true},
        {"no score, cycle 1", Board::TotalWeight, -1, 15, 0, 0, 0.0f, false},
        // 123456 hundredths keeps its last hundredth.
        {"hundredths", Board::FishNum, 3 * kField + 123456, 0, 3, 0, 1234.56f, true},
    };
    for (const Case& c : kCases) {
        // Decoding refuses nothing: 10000 fish read as 10000 and fail only in TournamentValid,
        // which finds the cycle in the decoded values.
        const R::TournamentValues v = R::DecodeTournament(c.board, c.score);
        EXPECT_EQ(v.count, c.count) << c.what;
        EXPECT_FLOAT_EQ(v.length, c.length) << c.what;
        // Floats just below 100000 are 1/128 apart, so 99999.99 is held as 99999.9921875, one step
        // under the limit. This comparison accepts four steps; the validity check below tells the
        // two apart.
        EXPECT_FLOAT_EQ(v.weight, c.weight) << c.what;
        EXPECT_EQ(R::TournamentValid(c.board, v, c.day), c.valid) << c.what;
    }
}

TEST(LeaderBoardRules, ValuesBeyondTheLimitsAreNotDrawn) {
    // A length of 1000.00 cm or a weight of 100000.00 g would spill into the cycle's digits of a
    // packed score; the limits still hold for what a record could carry.
    EXPECT_FALSE(R::TournamentValid(Board::MaxLength, {0, 1000.0f, 1.0f, 2}, 29));
    // The values are count, length, weight and cycle, written directly because packing can't carry
    // them: 100000.00 g is 10000000 hundredths, exactly one kField, and would add one to the
    // middle field.
    EXPECT_FALSE(R::TournamentValid(Board::MaxLength, {0, 50.0f, 100000.0f, 2}, 29));
    EXPECT_FALSE(R::TournamentValid(Board::FishNum, {12, 0, 100000.0f, 2}, 29));
    // The limits are inclusive: both maxima together still pass.
    EXPECT_TRUE(R::TournamentValid(Board::FishNum, {9999, 0, 99999.99f, 2}, 29));
}

TEST(LeaderBoardRules, TournamentTiesFollowEachBoardsKeys) {
    // No cycle is added, so both sides decode to cycle 0 and only count and weight can differ.
    // kField is 64-bit, which keeps the product from overflowing an int.
    const auto fish = [](int n, int64_t w) { return R::DecodeTournament(Board::FishNum, n * kField + w); };
    EXPECT_TRUE(R::TournamentSamePlace(Board::FishNum, fish(12, 250000), fish(12, 250000)));
    EXPECT_FALSE(R::TournamentSamePlace(Board::FishNum, fish(12, 250000), fish(12, 240000)));
    const auto length = [](int64_t l, int64_t w) {
        return R::DecodeTournament(Board::MaxLength, l * kField + w);
    };
    EXPECT_TRUE(R::TournamentSamePlace(Board::MaxLength, length(5000, 100000), length(5000, 100000)));
    EXPECT_FALSE(R::TournamentSamePlace(Board::MaxLength, length(5000, 100000), length(5000, 90000)));
    const auto total = [](int64_t w) { return R::DecodeTournament(Board::TotalWeight, w); };
    EXPECT_TRUE(R::TournamentSamePlace(Board::TotalWeight, total(500000), total(500000)));
    EXPECT_FALSE(R::TournamentSamePlace(Board::TotalWeight, total(500000), total(400000)));
}

TEST(LeaderBoardRules, MissionRowsNeedPointsAndClearsWithinTheirLimits) {
    struct Case {
        int points, clears;
        bool valid;
    };
    // Each refused pair breaks a single bound, so a failure points straight at it: points run from
    // 1 to 9999999, clears from 1 to 9999.
    const Case kCases[] = {{120, 8, true},        {0, 8, false},        {120, 0, false},
                           {9999999, 9999, true}, {10000000, 1, false}, {1, 10000, false}};
    for (const Case& c : kCases)
        EXPECT_EQ(R::MissionValid(c.points, c.clears), c.valid) << c.points << "/" << c.clears;
}

TEST(LeaderBoardRules, ValuesAndPicturesAsTheRowsShowThem) {
    EXPECT_EQ(R::ValueText(2500.0f), "2500.00");
    // Pounds are grams divided by 453.592: 2500 / 453.592 = 5.5115, shown with two decimals.
    EXPECT_EQ(R::ValueText(2500.0f / 453.592f), "5.51");
    EXPECT_EQ(R::WeightUnit(true), "lbs");
    EXPECT_EQ(R::WeightUnit(false), "g");
    EXPECT_EQ(R::LengthUnit(true), "in");
    EXPECT_EQ(R::LengthUnit(false), "cm");
    // Pairs of an id and the picture it gives. Ids 0 to 19 stand for themselves, and those outside
    // fall back to picture 0.
    const int kIds[][2] = {{0, 0}, {19, 19}, {20, 0}, {-1, 0}, {7, 7}};
    for (const auto& c : kIds) EXPECT_EQ(R::PictureId(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace tarn
