#include "game/rankings/ProfileBoardRules.h"

#include <algorithm>

#include "game/core/types/Tarn3Define.h"

namespace tarn::ProfileBoardRules {

namespace {
constexpr int64_t kFishWeekUnit = 100000000000;  // the week's tag of a weekly big-fish key
constexpr int64_t kFishWeightUnit = 100000;      // weight (hundredths) × this + length
constexpr int kWeekDays = 7;

int WeekOf(int day) {
    return (day < 0 ? 0 : day) / kWeekDays;
}
}  // namespace

Trophies DecodeTrophy(int64_t total) {
    Trophies t;
    const int64_t gold = total / GOLDNUM;
    t.gold = int(gold);
    t.silver = int((total - gold * GOLDNUM) / SILVERNUM);
    t.bronze = int(total % SILVERNUM);
    return t;
}

bool TrophyValid(int64_t total) {
    return total > 0 && total / GOLDNUM <= TrophyMax;
}

int64_t TrophyTotal(int gold, int silver, int bronze) {
    return int64_t(bronze) + int64_t(silver) * SILVERNUM + int64_t(gold) * GOLDNUM;
}

bool MonsterValid(int count, float weight) {
    // A record without the key reads -1 for both; it is no monster catch, not a row of -1 fish.
    return count > 0 && count <= LMBNunMax && weight >= 1.0f && weight <= LMBWeightMax;
}

bool ExpValid(int64_t exp) {
    return exp > 0 && exp <= Tarn3Define::ExpMax;
}

int64_t WeeklyExpOf(int64_t key, int day) {
    const int64_t base = int64_t(WeekOf(day)) * Tarn3Define::offsetWeeklyExp;
    if (key <= base || key >= base + Tarn3Define::offsetWeeklyExp) return 0;
    return key - base;
}

bool BigFishValid(float weight, float length) {
    // The values are tested as whole numbers toward zero, as the rows were always read.
    return int64_t(weight) >= 0 && int64_t(length) >= 0 && weight <= Tarn3Define::RankingMaxWeight &&
           length <= Tarn3Define::RankingMaxLength;
}

WeeklyOwn WeeklyOwnRecord(int64_t own, int day) {
    WeeklyOwn w;
    const int64_t week = WeekOf(day);
    const int64_t v = own != 0 && own / kFishWeekUnit == week ? own - week * kFishWeekUnit : 0;
    // Hundredths in double: single precision would lose the last hundredth of a heavy fish.
    w.weight = std::clamp(float(double(v / kFishWeightUnit) * 0.01), 0.0f, Tarn3Define::RankingMaxWeight);
    w.length = std::clamp(float(double(v % kFishWeightUnit) * 0.01), 0.0f, Tarn3Define::RankingMaxLength);
    w.empty = w.weight == 0.0f || w.length == 0.0f;
    w.malformed = w.empty && (w.weight > 0.0f || w.length > 0.0f);
    return w;
}

bool ResetsWeeklyRecord(const WeeklyOwn& own, bool listed) {
    return own.malformed && !listed;
}

}  // namespace tarn::ProfileBoardRules
