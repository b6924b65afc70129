/*
 * Turns catches into whole hundredths, keeps them in per-kind tables and moves those tables to and
 * from a fixed-size byte file. The setters and getters test their indexes with
 * SaveDataIndex::Check before touching a table. A weekly catch is packed into one number by
 * WeeklyRecordPart, then setWeeklyFishData compares it with today's slot and copies a better one
 * into all seven. Save and Load must walk the tables in the same order, because the file carries
 * no names or tags.
 */
#include "game/core/save/SaveData_FishData.h"

#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include "game/core/save/SaveDataIndex.h"
#include "game/core/save/SaveDataLink.h"

namespace tarn {

namespace {
// The product stays a float before it is truncated: 4.35f × 100 is 435 in single precision, 434 in
// double, and the files and leaderboards were made with the first.
int32_t Hundredths(float value) {
    const float product = value * 100.0f;
    // A value that no int holds (or not a number) would be undefined to convert.
    if (!(product > -2147483648.0f && product < 2147483648.0f)) return 0;
    return int32_t(product);
}

// Writes the low byte first by shifting, whatever the machine's byte order: 258 in 4 bytes becomes
// 2, 1, 0, 0.
void PutLE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Mirror of PutLE, building the number from the highest byte down; the caller must have made sure
// that many bytes are left.
uint64_t GetLE(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
}  // namespace

// The layout is 156 bytes of 4-byte numbers, 30 flag bytes and 728 bytes of weekly records, 914 in
// all.
void SaveData::FishData::Save(std::vector<uint8_t>& out) const {
    out.clear();
    out.reserve(FileSize);
    for (int32_t v : maxWeight) PutLE(out, uint32_t(v), 4);
    for (int32_t v : maxLength) PutLE(out, uint32_t(v), 4);
    for (int32_t v : monsterSizeNum) PutLE(out, uint32_t(v), 4);
    for (const auto& course : getFishFlagArrangement) {
        for (bool flag : course) out.push_back(flag ? 1 : 0);
    }
    for (const auto& slot : weeklyFishData) {
        for (int64_t v : slot) PutLE(out, uint64_t(v), 8);
    }
}

bool SaveData::FishData::Load(const std::vector<uint8_t>& in) {
    // The exact size is the only bounds check: it is what lets p advance below without further
    // tests.
    if (in.size() != FileSize) return false;
    const uint8_t* p = in.data();
    for (auto* table : {&maxWeight, &maxLength, &monsterSizeNum}) {
        for (int32_t& v : *table) {
            v = int32_t(uint32_t(GetLE(p, 4)));
            p += 4;
        }
    }
    // A number outside what the game can have written takes its first-run value (0 or false), each
    // with a line; the rest of the file is kept.
    auto odd = [](const std::string& field, const std::string& value, const char* range) {
        eng::Log::Warning(eng::Format("fish.dat: {0} holds {1}, outside {2}; the first-run value is used",
                                      field, value, range));
    };
    const std::pair<const char*, std::array<int32_t, KindNum>*> tables[] = {
        {"maxWeight", &maxWeight}, {"maxLength", &maxLength}, {"monsterSizeNum", &monsterSizeNum}};
    // Paired by position with the tables above, so both lists must keep one order.
    const int32_t tops[] = {MaxWeightHundredths, MaxLengthHundredths, MaxMonsterSizeNum};
    for (size_t t = 0; t < 3; ++t) {
        for (size_t k = 0; k < size_t(KindNum); ++k) {
            int32_t& v = (*tables[t].second)[k];
            if (v < 0 || v > tops[t]) {
                odd(eng::Format("{0}[{1}]", tables[t].first, k), std::to_string(v),
                    eng::Format("0..{0}", tops[t]).c_str());
                v = 0;
            }
        }
    }
    for (size_t course = 0; course < getFishFlagArrangement.size(); ++course) {
        for (size_t slot = 0; slot < size_t(FlagSlotNum); ++slot) {
            const uint8_t byte = *p++;
            getFishFlagArrangement[course][slot] = byte == 1;
            if (byte > 1)
                odd(eng::Format("the caught flag of course {0} slot {1}", course, slot), std::to_string(byte),
                    "0 or 1");
        }
    }
    for (size_t slot = 0; slot < size_t(Weekly); ++slot) {
        for (size_t k = 0; k < size_t(KindNum); ++k) {
            int64_t& v = weeklyFishData[slot][k];
            v = int64_t(GetLE(p, 8));
            p += 8;
            // Only the sign is tested here; how old a record is shows in its week stamp, which
            // setWeeklyFishData judges.
            if (v < 0) {
                odd(eng::Format("weeklyFishData[{0}][{1}]", slot, k), std::to_string(v), "0 and above");
                v = 0;
            }
        }
    }
    return true;
}

// Replaces the stored value without comparing, so the caller decides whether the catch is a best.
void SaveData::FishData::setMaxWeight(int kind, float weight) {
    if (SaveDataIndex::Check(kind, KindNum, "setMaxWeight")) maxWeight[size_t(kind)] = Hundredths(weight);
}

float SaveData::FishData::getMaxWeight(int kind) const {
    if (!SaveDataIndex::Check(kind, KindNum, "getMaxWeight")) return 0.0f;
    return float(maxWeight[size_t(kind)]) / 100.0f;
}

void SaveData::FishData::setMaxLength(int kind, float length) {
    if (SaveDataIndex::Check(kind, KindNum, "setMaxLength")) maxLength[size_t(kind)] = Hundredths(length);
}

float SaveData::FishData::getMaxLength(int kind) const {
    if (!SaveDataIndex::Check(kind, KindNum, "getMaxLength")) return 0.0f;
    return float(maxLength[size_t(kind)]) / 100.0f;
}

void SaveData::FishData::addMonsterSizeFishing(int kind) {
    if (!SaveDataIndex::Check(kind, KindNum, "addMonsterSizeFishing")) return;
    // Counting stops at 99999, the largest number Load accepts.
    if (monsterSizeNum[size_t(kind)] <= 99998) ++monsterSizeNum[size_t(kind)];
}

int SaveData::FishData::getMonsterSizeFishing(int kind) const {
    if (!SaveDataIndex::Check(kind, KindNum, "getMonsterSizeFishing")) return 0;
    return monsterSizeNum[size_t(kind)];
}

void SaveData::FishData::setMonsterSizeFishing(int kind, int num) {
    if (SaveDataIndex::Check(kind, KindNum, "setMonsterSizeFishing")) monsterSizeNum[size_t(kind)] = num;
}

void SaveData::FishData::setFishFlag(int course, int slot, bool flag) {
    if (SaveDataIndex::Check(course, CourseNum, "setFishFlag") &&
        SaveDataIndex::Check(slot, FlagSlotNum, "setFishFlag")) {
        getFishFlagArrangement[size_t(course)][size_t(slot)] = flag;
    }
}

bool SaveData::FishData::getFishFlag(int course, int slot) const {
    return SaveDataIndex::Check(course, CourseNum, "getFishFlag") &&
           SaveDataIndex::Check(slot, FlagSlotNum, "getFishFlag") &&
           getFishFlagArrangement[size_t(course)][size_t(slot)];
}

int64_t SaveData::FishData::WeeklyRecordPart(float weight, float length) {
    // Weight fills the higher digits, so it decides first and length only breaks ties: 12.5 g and
    // 30.25 cm give 1250 × 100000 + 3025 = 125003025. The product is made in 64 bits because large
    // weights would overflow an int.
    return int64_t(Hundredths(weight)) * offsetWeight + int64_t(Hundredths(length));
}

bool SaveData::FishData::setWeeklyFishData(int kind, float weight, float length) {
    if (!SaveDataIndex::Check(kind, KindNum, "setWeeklyFishData")) return false;
    const int64_t rec = WeeklyRecordPart(weight, length);
    const int64_t D = SaveDataLink::EventCourseDay();
    const int64_t current = weeklyFishData[size_t(D % Weekly)][size_t(kind)];
    // Today's slot counts only when it carries today's week; a record from an earlier week has
    // run out, whatever its size.
    const bool valid = current / offsetWeek == D / Weekly;
    // An equal catch is refused too and does not restart the seven days.
    if (valid && rec <= current % offsetWeek) return false;
    // Each slot gets the week of the next day that falls on it. On day 17, slots 3 to 6 stand for
    // days 17 to 20 and get week 2, while slots 0 to 2 stand for days 21 to 23 and get week 3. On
    // day 24 slot 3 still says week 2, not 3, so the record has run out.
    for (int j = 0; j < Weekly; ++j) {
        weeklyFishData[size_t((D + j) % Weekly)][size_t(kind)] = ((D + j) / Weekly) * offsetWeek + rec;
    }
    return true;
}

// day is a slot from 0 to 6, not a calendar day, and the result still includes the week stamp
// times offsetWeek.
int64_t SaveData::FishData::getWeeklyFishData(int kind, int day) const {
    if (!SaveDataIndex::Check(kind, KindNum, "getWeeklyFishData") ||
        !SaveDataIndex::Check(day, Weekly, "getWeeklyFishData")) {
        return 0;
    }
    return weeklyFishData[size_t(day)][size_t(kind)];
}

void SaveData::FishData::InitWeeklyFishData(int kind) {
    if (!SaveDataIndex::Check(kind, KindNum, "InitWeeklyFishData")) return;
    for (auto& slot : weeklyFishData) slot[size_t(kind)] = 0;
}

// Writes one slot as given, stamp included, with no comparison and no copy to the other six.
void SaveData::FishData::setWeeklyFishDataIndex(int slot, int kind, int64_t value) {
    if (SaveDataIndex::Check(slot, Weekly, "setWeeklyFishDataIndex") &&
        SaveDataIndex::Check(kind, KindNum, "setWeeklyFishDataIndex")) {
        weeklyFishData[size_t(slot)][size_t(kind)] = value;
    }
}

}  // namespace tarn
