// The fish record ("fish.dat", kept raw): best weight and length, monster catches and caught flags
// per fish kind, and the weekly best that feeds the weekly big-fish leaderboards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/save/SaveData.h"

namespace tarn {

class SaveData::FishData {
  public:
    static constexpr int Weekly = 7;
    static constexpr int64_t offsetWeek = 100000000000;
    static constexpr int64_t offsetWeight = 100000;
    static constexpr int KindNum = 13;
    static constexpr int CourseNum = 6;
    static constexpr int FlagSlotNum = 5;
    // 3 × 13 ints, 6 × 5 flag bytes, 7 × 13 longs, little-endian, no header.
    static constexpr size_t FileSize = 3 * KindNum * 4 + CourseNum * FlagSlotNum + Weekly * KindNum * 8;

    // The largest values the game writes: 99999.99 g, 999.99 cm (the weekly record's length part
    // has five digits) and 99999 monster catches. A file value beyond them is read as first run.
    static constexpr int32_t MaxWeightHundredths = 9999999;
    static constexpr int32_t MaxLengthHundredths = 99999;
    static constexpr int32_t MaxMonsterSizeNum = 99999;

    std::array<int32_t, KindNum> maxWeight{};       // hundredths of a gram
    std::array<int32_t, KindNum> maxLength{};       // hundredths of a centimetre
    std::array<int32_t, KindNum> monsterSizeNum{};  // at most 99999
    std::array<std::array<bool, FlagSlotNum>, CourseNum> getFishFlagArrangement{};
    std::array<std::array<int64_t, KindNum>, Weekly> weeklyFishData{};  // [day slot][kind]

    // The raw file.
    void Save(std::vector<uint8_t>& out) const;
    // False, leaving the record alone, unless the bytes are exactly FileSize long. Numbers outside
    // their ranges (negative, beyond the largest the game writes, a flag byte other than 0 or 1) take
    // their first-run values, each with a log line.
    bool Load(const std::vector<uint8_t>& in);

    // Stored as trunc(value × 100) with the product in single precision.
    void setMaxWeight(int kind, float weight);
    float getMaxWeight(int kind) const;
    void setMaxLength(int kind, float length);
    float getMaxLength(int kind) const;

    void addMonsterSizeFishing(int kind);
    int getMonsterSizeFishing(int kind) const;
    void setMonsterSizeFishing(int kind, int num);

    void setFishFlag(int course, int slot, bool flag);
    bool getFishFlag(int course, int slot) const;

    // Offers a catch (grams, centimetres) to the weekly best of the game's day: a rolling best of
    // seven days. The catch is kept when today's slot holds no record of this week or a smaller
    // one; it is then written into all seven slots, each stamped with the week of the day it stands
    // for. True when something was stored.
    bool setWeeklyFishData(int kind, float weight, float length);
    int64_t getWeeklyFishData(int kind, int day) const;
    void InitWeeklyFishData(int kind);
    void setWeeklyFishDataIndex(int slot, int kind, int64_t value);

    // trunc(weight × 100) × 100000 + trunc(length × 100), each product in single precision.
    static int64_t WeeklyRecordPart(float weight, float length);

    bool operator==(const FishData&) const = default;
};

}  // namespace tarn
