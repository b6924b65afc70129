/*
 * Holds the player's free-fishing choices as four indices for season, weather, time and water
 * temperature. The arrow methods step them round a cycle, Randomize draws them all, and Record
 * turns them into the information the outing starts with. Seasons depend on the course, so the
 * course passed to these calls should be the same one throughout. The text methods derive their
 * file names and labels from the same indices.
 */
#include "game/menus/FreeFishingConditions.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Utility.h"

namespace tarn {

namespace {
// One step round a cycle min..max.
int CycleStep(int value, int delta, int min, int max) {
    // For 0 to 3, stepping up from 3 gives 4 and wraps to 0, and stepping down from 0 gives -1 and
    // wraps to 3. A value already outside the range also lands on one of the ends.
    value += delta;
    if (value > max) return min;
    if (value < min) return max;
    return value;
}
}  // namespace

FreeFishingConditions::SeasonRange FreeFishingConditions::SeasonsOf(CourseType course) {
    switch (course) {
        case CourseType::ThunderLake:
        case CourseType::CircleLake:
        case CourseType::LakeAcer:
            return {SeasonMinTypeA, SeasonMaxTypeA};
        case CourseType::NorthWetland:
        case CourseType::SouthWetland:
            return {SeasonMinTypeB, SeasonMaxTypeB};
        case CourseType::RedRiver:
            return {SeasonMinTypeC, SeasonMaxTypeC};
        default:
            // Logged but not fatal: the caller still gets a usable range.
            eng::Log::Error("FreeFishingConditions: course " + std::to_string(int(course)) +
                            " is not one of the six; every season is offered");
            return {SeasonMinTypeA, SeasonMaxTypeA};
    }
}

void FreeFishingConditions::Reset(CourseType course) {
    mWeatherIndex = int(GameManager::Weather::Sunny);
    // Only the season depends on the course, so Reset should be called again when the course
    // changes; Record does not check the season against the course.
    mSeasonIndex =
        course == CourseType::RedRiver ? int(GameManager::Season::Autumn) : int(GameManager::Season::Spring);
    mWaterTempIndex = int(GameManager::WaterTemperatureType::Common);
    mTimeIndex = 0;
}

void FreeFishingConditions::SeasonRight(CourseType course) {
    const SeasonRange r = SeasonsOf(course);
    mSeasonIndex = CycleStep(mSeasonIndex, 1, r.min, r.max);
}

void FreeFishingConditions::SeasonLeft(CourseType course) {
    const SeasonRange r = SeasonsOf(course);
    mSeasonIndex = CycleStep(mSeasonIndex, -1, r.min, r.max);
}

void FreeFishingConditions::WeatherRight() {
    mWeatherIndex = CycleStep(mWeatherIndex, 1, 0, WeatherIndexMax);
}
void FreeFishingConditions::WeatherLeft() {
    mWeatherIndex = CycleStep(mWeatherIndex, -1, 0, WeatherIndexMax);
}
void FreeFishingConditions::TimeRight() {
    mTimeIndex = CycleStep(mTimeIndex, 1, 0, TimeIndexMax);
}
void FreeFishingConditions::TimeLeft() {
    mTimeIndex = CycleStep(mTimeIndex, -1, 0, TimeIndexMax);
}
void FreeFishingConditions::WaterTempRight() {
    // Water temperature runs the other way from the other three settings: right lowers the index
    // and left raises it.
    mWaterTempIndex = CycleStep(mWaterTempIndex, -1, 0, WaterTempIndexMax);
}
void FreeFishingConditions::WaterTempLeft() {
    mWaterTempIndex = CycleStep(mWaterTempIndex, 1, 0, WaterTempIndexMax);
}

void FreeFishingConditions::Randomize(CourseType course) {
    const SeasonRange r = SeasonsOf(course);
    // The + 1 lets the last index be drawn, as the integer Range leaves out its upper bound.
    mSeasonIndex = eng::Random::Range(r.min, r.max + 1);
    mTimeIndex = eng::Random::Range(0, TimeIndexMax + 1);
    mWeatherIndex = eng::Random::Range(0, WeatherIndexMax + 1);
    mWaterTempIndex = eng::Random::Range(0, WaterTempIndexMax + 1);
}

GameManager::FreeFishingInfo FreeFishingConditions::Record(CourseType course, int n,
                                                           const FreeFishingInitTransTbl& table) const {
    GameManager::FreeFishingInfo info;
    // Times are whole hours. The same index picks the label in TimeTbl, so both tables must keep
    // the same order.
    info.startTimeHour = TimeSettingTbl[mTimeIndex][0];
    info.startTimeMinute = 0;
    info.endTimeHour = TimeSettingTbl[mTimeIndex][1];
    info.endTimeMinute = 0;
    info.season = GameManager::Season(mSeasonIndex);
    info.weather = GameManager::Weather(mWeatherIndex);
    info.waterTemperature = GameManager::WaterTemperatureType(mWaterTempIndex);
    const auto& row = table.getFreeFishingTransInfo(int(course));
    // Position and rotation are checked separately because their lists may differ in length. If n
    // is outside one, that field keeps the default from FreeFishingInfo.
    if (n >= 0 && size_t(n) < row.initPosition.size()) info.initPosition = row.initPosition[size_t(n)];
    if (n >= 0 && size_t(n) < row.initRotation.size()) info.initRotation = row.initRotation[size_t(n)];
    return info;
}

std::string FreeFishingConditions::SeasonTextName() const {
    return "mission/season_" + Utility::TwoDigits(mSeasonIndex);
}
std::string FreeFishingConditions::WeatherTextName() const {
    return "mission/weather_" + Utility::TwoDigits(mWeatherIndex);
}
std::string FreeFishingConditions::WaterTempTextName() const {
    return "mission/water_temperature_" + Utility::TwoDigits(mWaterTempIndex);
}
const char* FreeFishingConditions::TimeText() const {
    return TimeTbl[size_t(mTimeIndex)];
}

}  // namespace tarn
