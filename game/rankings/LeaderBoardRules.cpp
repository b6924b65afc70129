/*
 * Does the arithmetic of the leaderboards without touching scene objects or keeping state: list
 * height, the choice and placing of rows, digit layout, value texts and the checks on records.
 * Tournament scores arrive packed in one integer; DecodeTournament splits them, and
 * TournamentValid and TournamentSamePlace work on the result. Validity and ties reach the list
 * functions as callbacks, so these serve every kind of record.
 */
#include "game/rankings/LeaderBoardRules.h"

#include <algorithm>
#include <cstdio>

#include "game/core/types/Tarn3Define.h"

namespace tarn::LeaderBoardRules {

namespace {
constexpr int64_t kCycleUnit = 1000000000000;  // the cycle leads the score
constexpr int64_t kFieldUnit = 10000000;       // count or length above, weight below
constexpr float kMinusX = -352.0f;             // where the minus sign stands, on the 960 grid
constexpr float kSmallScale = 0.8f;            // four-digit places are drawn smaller
}  // namespace

ListSize ListHeight(int received, const std::function<bool(int)>& valid, float sy) {
    received = std::clamp(received, 0, RowNum);
    // A short list fits the window, so validity is not asked here and the size counts invalid
    // records too; MapRows still leaves those out.
    if (received <= ViewMax) return {FixHeight, received};
    int count = 0;
    for (int i = 0; i < received; ++i)
        if (valid(i)) ++count;
    const int g = std::min(count, ViewScrollMax);
    // Many invalid records can bring g below ViewMax and the height below the window's; Scroll
    // then clamps its limit to 0.
    return {FixHeight * sy + float(g - ViewMax) * AddHeightValue * sy, g};
}

std::vector<DrawnRow> MapRows(int received, int rowLimit, const std::function<bool(int)>& valid,
                              const std::function<bool(int, int)>& samePlace) {
    std::vector<DrawnRow> rows;
    const int n = std::clamp(received, 0, RowNum);
    for (int i = 0; i < n && int(rows.size()) < rowLimit; ++i) {
        if (!valid(i)) continue;
        const int k = int(rows.size());
        // Four valid records of which the second and third tie get places 1, 2, 2 and 4. Only the
        // last row kept is compared, so tied records must follow each other, though skipped
        // invalid ones between them do no harm.
        const int place = !rows.empty() && samePlace(i, rows.back().dataRow) ? rows.back().place : k + 1;
        rows.push_back({i, k, place});
    }
    return rows;
}

RowPlace RowPlaceDigits(int place) {
    RowPlace p;
    p.tensShown = place >= 10;
    p.tens = p.tensShown ? (place / 10) % 10 : 0;
    // The remainder of a negative number is negative in C++; adding 10 keeps the digit in 0 to 9,
    // so -1 gives 9 and still names a digit sprite.
    p.units = ((place % 10) + 10) % 10;
    p.unitsShift = p.tensShown ? 0.0f : 0.3f;
    return p;
}

OwnDigits OwnPlaceDigits(int r, bool noRecord, float f, SingleDigit single) {
    OwnDigits d;
    const int t = std::min(r, RankMax);
    const bool minus = noRecord || r >= RankMax + 1;
    static constexpr int kDivisor[4] = {1000, 100, 10, 1};
    // A place below 1 that has a record gets neither digits nor the minus sign.
    if (!minus && t >= 1) {
        bool higher = false;
        for (int i = 0; i < 4; ++i) {
            const int v = (t / kDivisor[i]) % 10;
            d[size_t(i)].scale = t >= 100 ? kSmallScale : 1.0f;
            d[size_t(i)].x = f * Tarn3Define::RankingNumPosX[i];
            // Leading zeros stay hidden, but zeros after a shown digit do not: 105 hides the
            // thousands and shows 1, 0 and 5. The units are shown in any case.
            d[size_t(i)].shown = v != 0 || higher || i == 3;
            higher = higher || d[size_t(i)].shown;
            d[size_t(i)].sprite = "num_b_" + std::to_string(v);
        }
        if (t <= 99) {
            d[2].scale = d[3].scale = 1.0f;
            d[2].x = f * Tarn3Define::TopRankingNumPosX[0];
            d[3].x = f * Tarn3Define::TopRankingNumPosX[1];
            // A single digit either moves 0.3 of the way toward the tens or takes the spot of the
            // minus sign, as the board chooses.
            if (t <= 9)
                d[3].x = single == SingleDigit::TowardTens ? d[3].x + 0.3f * (d[2].x - d[3].x) : f * kMinusX;
        }
    }
    if (minus) {
        d = OwnDigits{};
        // The minus sign borrows the units slot, so it needs no sprite of its own.
        d[3] = {true, "num_b_minus", f * kMinusX, 1.0f};
    }
    return d;
}

std::string ValueText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

std::string WeightText(float grams, bool english) {
    return ValueText(english ? grams / Tarn3Define::OneLbs : grams);
}

std::string LengthText(float cm, bool english) {
    return ValueText(english ? cm / Tarn3Define::OneInch : cm);
}

std::string WeightUnit(bool english) {
    return std::string(english ? Tarn3Define::WeightUnit_en : Tarn3Define::WeightUnit_jp);
}

std::string LengthUnit(bool english) {
    return std::string(english ? Tarn3Define::LengthUnit_en : Tarn3Define::LengthUnit_jp);
}

int PictureId(int id) {
    return id >= 0 && id < Tarn3Define::FaceTypeNum ? id : 0;
}

// On the FishNum board 3000120000456 splits into cycle 3, count 12 and weight 4.56. The MaxLength
// board reads the same 12 as hundredths, a length of 0.12, while TotalWeight takes everything
// below the cycle as weight.
TournamentValues DecodeTournament(TournamentBoard board, int64_t rankingData) {
    TournamentValues v;
    const int64_t r = rankingData % kCycleUnit;  // keeps the sign, so -1 reads as nothing
    v.cycle = rankingData / kCycleUnit;
    // Hundredths are divided in double: in single precision 123456 / 100 loses its last hundredth.
    const auto hundredths = [](int64_t h) { return h < 1 ? 0.0f : float(double(h) / 100.0); };
    switch (board) {
        case TournamentBoard::FishNum:
            v.count = int(r / kFieldUnit);
            v.weight = hundredths(r % kFieldUnit);
            break;
        case TournamentBoard::TotalWeight:
            v.weight = hundredths(r);
            break;
        case TournamentBoard::MaxLength:
            v.length = float(double(r / kFieldUnit) * 0.01);
            v.weight = hundredths(r % kFieldUnit);
            break;
    }
    return v;
}

bool TournamentValid(TournamentBoard board, const TournamentValues& v, int day) {
    // The integer division puts TournamentNum consecutive days into one cycle, so a score from
    // another cycle is refused. A weight equal to the limit still passes.
    if (v.cycle != day / Tarn3Define::TournamentNum || v.weight > WeightMax) return false;
    if (board == TournamentBoard::FishNum) return v.count <= NunMax;
    if (board == TournamentBoard::MaxLength) return v.length <= LengthMax;
    return true;
}

// Comparing floats exactly works here because equal packed scores decode through the same steps to
// the same values.
bool TournamentSamePlace(TournamentBoard board, const TournamentValues& a, const TournamentValues& b) {
    switch (board) {
        case TournamentBoard::FishNum:
            return a.count == b.count && a.weight == b.weight;
        case TournamentBoard::TotalWeight:
            return a.weight == b.weight;
        case TournamentBoard::MaxLength:
            return a.length == b.length && a.weight == b.weight;
    }
    return false;
}

// A zero in either number refuses the record, while values equal to the maximum pass.
bool MissionValid(int points, int clears) {
    return points != 0 && clears != 0 && points <= Tarn3Define::MaxMissionTotalPoint &&
           clears <= Tarn3Define::MaxMissionTotalClear;
}

}  // namespace tarn::LeaderBoardRules
