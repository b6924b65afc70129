/*
 * Turns a server day into the event period to show, and a packed score into values, bounds checks
 * and texts. Decode and Valid need the kind that PeriodOf gave, because the packing scale and the
 * bounds depend on it. The functions keep no state, so the same input gives the same result.
 */
#include "game/rankings/EventRankingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/types/Tarn3Define.h"
#include "game/rankings/LeaderBoardRules.h"

namespace tarn::EventRankingRules {

namespace {
// Doubles hold whole numbers exactly up to about 9.007 × 10^15, so packed scores stay exact for
// cycles up to 9006.
constexpr double kEventCycleUnit = 1000000000000.0;
constexpr int kEventKinds = 17;

// Keeps table lookups and file names in range: kind 17 or -1 is treated as kind 0.
int SafeKind(int kind) {
    return kind >= 0 && kind < kEventKinds ? kind : 0;
}
}  // namespace

// With seven-day periods and a 49-day cycle, server day 60 and previous 1 give day 53, group 0 (53
// / 7 = 7, 7 % 7 = 0) and cycle 1.
Period PeriodOf(int serverDay, int previous) {
    Period p;
    // Day -7 would give group -1 and read before the table: every day before the start is day 0.
    p.day = std::max(0, serverDay - Tarn3Define::EventHoldingPeriod * (previous > 0 ? 1 : 0));
    p.group = (p.day / Tarn3Define::EventHoldingPeriod) % Tarn3Define::EventGroupMax;
    p.cycle = p.day / Tarn3Define::EventsMaxNumDays;
    // The kinds of a group take turns by cycle: in a group of three, cycle 4 shows the second one,
    // as 4 % 3 = 1.
    p.kind = Tarn3Define::EventGroupMaxTbl[p.group] + p.cycle % Tarn3Define::EventGroupMaxNum[p.group];
    return p;
}

// For an ordinary kind 2000015000340 reads as cycle 2, first 15, second 340. With a fish party's
// scale the same score would read as first 1, second 5000340, so a wrong kind yields plausible but
// false values.
Values Decode(int kind, double score) {
    Values v;
    const double scale = ShowsWeight(kind) ? 10000000.0 : 1000000.0;
    const double rest = std::fmod(score, kEventCycleUnit);
    v.first = int64_t(std::trunc(rest / scale));
    v.second = int64_t(std::trunc(std::fmod(rest, scale)));
    v.cycle = int64_t(std::trunc(score / kEventCycleUnit));
    return v;
}

bool Valid(int kind, const Values& v, int cycle) {
    const int k = SafeKind(kind);
    return v.first >= 0 && v.first < Tarn3Define::MaxEventData00Tbl[k] && v.second >= 0 &&
           v.second < Tarn3Define::MaxEventData01Tbl[k] && v.cycle == cycle;
}

bool ShowsWeight(int kind) {
    return kind == 3 || kind == 4;  // MonsterFishParty, BigFishParty
}

// A weight is stored in hundredths: 1234 goes to WeightText as 12.34.
std::string SecondText(int kind, int64_t second, bool english) {
    if (!ShowsWeight(kind)) return std::to_string(second);
    return LeaderBoardRules::WeightText(float(double(second) * 0.01), english) +
           LeaderBoardRules::WeightUnit(english);
}

const char* FirstHeader(int kind) {
    switch (SafeKind(kind)) {
        case 0:
            return "event/event_ranking_mission_clear_num";
        case 1:
            return "event/event_ranking_vs_mission_clear";
        case 2:
            return "event/event_ranking_mission_value";
        case 9:
            return "event/event_ranking_coin";
        case 14:
            return "event/event_ranking_bingo_num";
        default:
            return "common/num";
    }
}

const char* SecondHeader(int kind) {
    return ShowsWeight(SafeKind(kind)) ? "common/max_weight" : "event/event_ranking_fishing_point";
}

std::string NameFile(int kind) {
    char name[40];
    std::snprintf(name, sizeof name, "event/event_name_%02d", SafeKind(kind));
    return name;
}

}  // namespace tarn::EventRankingRules
