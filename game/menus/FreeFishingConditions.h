// The conditions of a free-fishing outing as the player sets them: season (only those the course
// has), weather, time slot and water temperature, each stepped round in a cycle or all drawn at
// random, and the record the outing reads, with one of the course's nine start points.
#pragma once

#include <array>
#include <string>

#include "game/core/GameManager.h"
#include "game/outing/FreeFishingInitTransTbl.h"

namespace tarn {

class FreeFishingConditions {
  public:
    // The season ranges: type A every season, B no winter, C autumn and winter only.
    static constexpr int SeasonMinTypeA = 0, SeasonMaxTypeA = 3;
    static constexpr int SeasonMinTypeB = 0, SeasonMaxTypeB = 2;
    static constexpr int SeasonMinTypeC = 2, SeasonMaxTypeC = 3;
    static constexpr int WeatherIndexMax = 2;
    static constexpr int TimeIndexMax = 3;
    static constexpr int WaterTempIndexMax = 2;
    // The labels and the start and end hours of the four time slots.
    static constexpr std::array<const char*, 4> TimeTbl = {"6:00 ～ 9:00", "9:00 ～ 12:00", "12:00 ～ 15:00",
                                                           "15:00 ～ 18:00"};
    static constexpr int TimeSettingTbl[4][2] = {{6, 9}, {9, 12}, {12, 15}, {15, 18}};

    struct SeasonRange {
        int min;
        int max;
    };
    // A course outside the six is an error line and every season.
    static SeasonRange SeasonsOf(CourseType course);

    int mSeasonIndex = 0;
    int mWeatherIndex = 0;
    int mTimeIndex = 0;
    int mWaterTempIndex = 1;

    // The values the screen opens with on a course: sunny, common water, the first slot, and the
    // course's first season except on the river, which opens in autumn.
    void Reset(CourseType course);
    void SeasonRight(CourseType course);
    void SeasonLeft(CourseType course);
    void WeatherRight();
    void WeatherLeft();
    void TimeRight();
    void TimeLeft();
    // The water arrows run the other way: right goes toward warmer.
    void WaterTempRight();
    void WaterTempLeft();
    // Season over the course's range, then time slot, weather and water, each uniform.
    void Randomize(CourseType course);

    // The record of these values with start point n of the course's table.
    GameManager::FreeFishingInfo Record(CourseType course, int n, const FreeFishingInitTransTbl& table) const;

    // The label texts: "mission/season_02" and the like.
    std::string SeasonTextName() const;
    std::string WeatherTextName() const;
    std::string WaterTempTextName() const;
    const char* TimeText() const;
};

}  // namespace tarn
