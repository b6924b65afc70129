// The free-fishing conditions: each course offers only its own seasons, the arrows step round their
// cycles (the water arrows the other way), the random button keeps to the course's seasons, and the
// record carries the slot's hours and the chosen start point.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/FreeFishingConditions.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using Season = GameManager::Season;
using Water = GameManager::WaterTemperatureType;
using Cond = FreeFishingConditions;

// The season and time are moved off their opening values first, so a `Reset` that left them alone
// would fail. The opening season is the lower end of the course's range, which is 0 except on the
// Red River.
TEST(FreeFishingConditionsTest, EachCourseOpensOnItsFirstSeasonSunnyWithCommonWaterAtSix) {
    struct Case {
        CourseType course;
        int season, min, max;
    };
    // Both ends of a range are included: 2 to 3 gives the Red River two seasons, 0 to 2 gives the
    // wetlands three.
    const Case kCases[] = {{CourseType::ThunderLake, 0, 0, 3},  {CourseType::CircleLake, 0, 0, 3},
                           {CourseType::NorthWetland, 0, 0, 2}, {CourseType::LakeAcer, 0, 0, 3},
                           {CourseType::SouthWetland, 0, 0, 2}, {CourseType::RedRiver, 2, 2, 3}};
    for (const Case& c : kCases) {
        Cond cond;
        cond.mSeasonIndex = 3;
        cond.mTimeIndex = 2;
        cond.Reset(c.course);
        EXPECT_EQ(cond.mSeasonIndex, c.season) << int(c.course);
        EXPECT_EQ(cond.mWeatherIndex, 0);
        EXPECT_EQ(cond.mWaterTempIndex, int(Water::Common));
        EXPECT_EQ(cond.mTimeIndex, 0);
        EXPECT_EQ(Cond::SeasonsOf(c.course).min, c.min);
        EXPECT_EQ(Cond::SeasonsOf(c.course).max, c.max);
    }
}

// A step past either end comes back in at the other end of the course's own range, not at 0 or 3.
// On the Red River, left from 2 gives 3, the next left gives 2 again.
TEST(FreeFishingConditionsTest, TheSeasonArrowsStayWithinTheCourse) {
    struct Case {
        CourseType course;
        bool right;
        std::vector<int> seasons;  // after each press from the opening value
    };
    const Case kCases[] = {
        {CourseType::RedRiver, false, {3, 2, 3}},      {CourseType::RedRiver, true, {3, 2}},
        {CourseType::NorthWetland, true, {1, 2, 0}},   {CourseType::SouthWetland, false, {2, 1, 0, 2}},
        {CourseType::ThunderLake, true, {1, 2, 3, 0}}, {CourseType::LakeAcer, false, {3, 2}}};
    for (const Case& c : kCases) {
        // Each row starts from a new object and a `Reset`, so its list can be read from the
        // opening season; the presses within a row build on one another.
        Cond cond;
        cond.Reset(c.course);
        for (size_t i = 0; i < c.seasons.size(); ++i) {
            c.right ? cond.SeasonRight(c.course) : cond.SeasonLeft(c.course);
            EXPECT_EQ(cond.mSeasonIndex, c.seasons[i]) << int(c.course) << " press " << i;
        }
    }
}

TEST(FreeFishingConditionsTest, TheOtherArrowsStepRoundAndTheWaterArrowsRunTheOtherWay) {
    struct Case {
        // A button and the index it moves are held as member pointers, so one loop can check all
        // six arrows.
        void (Cond::*press)();
        int Cond::*value;
        std::vector<int> values;
    };
    // Weather and time open at 0, water at 1. The water index falls as the water gets warmer (0
    // warm, 1 common, 2 cold), so its right arrow counts down: 1, 0, then round to 2.
    const Case kCases[] = {{&Cond::WeatherRight, &Cond::mWeatherIndex, {1, 2, 0}},
                           {&Cond::WeatherLeft, &Cond::mWeatherIndex, {2, 1, 0}},
                           {&Cond::TimeRight, &Cond::mTimeIndex, {1, 2, 3, 0}},
                           {&Cond::TimeLeft, &Cond::mTimeIndex, {3, 2}},
                           // From Common: right toward warmer (Warm, then round to Cold), left toward colder.
                           {&Cond::WaterTempRight, &Cond::mWaterTempIndex, {0, 2, 1}},
                           {&Cond::WaterTempLeft, &Cond::mWaterTempIndex, {2, 0, 1}}};
    for (size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        Cond cond;
        cond.Reset(CourseType::ThunderLake);
        for (size_t i = 0; i < c.values.size(); ++i) {
            (cond.*c.press)();
            EXPECT_EQ(cond.*c.value, c.values[i]) << "case " << k << " press " << i;
        }
    }
}

// Comparing whole sets checks both directions at once: no season outside the course is drawn, and
// none of its own is left out.
TEST(FreeFishingConditionsTest, TheRandomButtonOffersOnlyTheCoursesSeasons) {
    struct Case {
        CourseType course;
        std::set<int> seasons;
    };
    const Case kCases[] = {{CourseType::NorthWetland, {0, 1, 2}},
                           {CourseType::RedRiver, {2, 3}},
                           {CourseType::CircleLake, {0, 1, 2, 3}}};
    // A fixed seed makes the draws the same on every run, so this test cannot fail by chance now
    // and then.
    eng::Random::InitState(7);
    for (const Case& c : kCases) {
        std::set<int> seasons, times, weathers, waters;
        Cond cond;
        // 400 draws are far more than needed to meet each of at most four values. There is no
        // `Reset` before them: `Randomize` sets all four indexes itself.
        for (int i = 0; i < 400; ++i) {
            cond.Randomize(c.course);
            seasons.insert(cond.mSeasonIndex);
            times.insert(cond.mTimeIndex);
            weathers.insert(cond.mWeatherIndex);
            waters.insert(cond.mWaterTempIndex);
        }
        EXPECT_EQ(seasons, c.seasons) << int(c.course);
        EXPECT_EQ(times, (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(weathers, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(waters, (std::set<int>{0, 1, 2}));
    }
}

TEST(FreeFishingConditionsTest, TheRecordCarriesTheSlotsHoursTheValuesAndTheStartPoint) {
    FreeFishingInitTransTbl table;
    // Filled through a reference into the table, because `Record` looks up the row by course. The
    // lists are cleared first, so that point r is the r-th one pushed.
    auto& row = table.m_FreeFishingTransInfo[size_t(CourseType::LakeAcer)];
    row.initPosition.clear();
    row.initRotation.clear();
    // Each point has its own z and y rotation (10r and 20r), so the record shows which point was
    // taken: index 4 gives 40 and 80.
    for (int r = 0; r < 9; ++r) {
        row.initPosition.push_back({float(r), 0, 10.0f * float(r)});
        row.initRotation.push_back({0, 20.0f * float(r), 0});
    }
    struct Case {
        int slot, start, end;
        const char* label;
    };
    // A slot lasts three hours and starts at 6 + 3 × slot, so slot 2 runs from 12 to 15.
    const Case kCases[] = {{0, 6, 9, "6:00 ～ 9:00"},
                           {1, 9, 12, "9:00 ～ 12:00"},
                           {2, 12, 15, "12:00 ～ 15:00"},
                           {3, 15, 18, "15:00 ～ 18:00"}};
    for (const Case& c : kCases) {
        Cond cond;
        cond.Reset(CourseType::LakeAcer);
        // Set after the `Reset`, which would put all four back to their opening values.
        cond.mTimeIndex = c.slot;
        cond.mSeasonIndex = 3;
        cond.mWeatherIndex = 2;
        cond.mWaterTempIndex = 0;
        const GameManager::FreeFishingInfo info = cond.Record(CourseType::LakeAcer, 4, table);
        EXPECT_EQ(info.startTimeHour, c.start);
        EXPECT_EQ(info.startTimeMinute, 0);
        EXPECT_EQ(info.endTimeHour, c.end);
        EXPECT_EQ(info.endTimeMinute, 0);
        EXPECT_EQ(info.season, Season::Winter);
        EXPECT_EQ(info.weather, GameManager::Weather::Rainy);
        EXPECT_EQ(info.waterTemperature, Water::Warm);
        EXPECT_EQ(info.initPosition.z, 40.0f);
        EXPECT_EQ(info.initRotation.y, 80.0f);
        EXPECT_STREQ(cond.TimeText(), c.label);
    }
    // Without a `Reset`, a new object already starts with weather 0 and common water 1. The names
    // end in the index, padded to two digits.
    Cond cond;
    cond.mSeasonIndex = 2;
    EXPECT_EQ(cond.SeasonTextName(), "mission/season_02");
    EXPECT_EQ(cond.WeatherTextName(), "mission/weather_00");
    EXPECT_EQ(cond.WaterTempTextName(), "mission/water_temperature_01");
}

// The screen is a component on a game object and needs the engine's frames, unlike the plain
// conditions above.
class ConditionSelectGUITest : public test::EngineFixture {};

TEST_F(ConditionSelectGUITest, TheScreenWritesItsValuesEveryFrameWithAFreshStartPoint) {
    GameManager* gm = GameManager::Instance();
    // The course is chosen before the screen becomes active, because the opening season depends on
    // it.
    gm->setCourseType(CourseType::RedRiver);
    eng::GameObject* go = eng::GameObject::Create("ConditionSelectGUI");
    // Kept inactive while the component is added and its table filled, so the screen does not
    // start on start points that are not there yet.
    go->SetActive(false);
    auto* gui = go->AddComponent<ConditionSelectGUI>();
    auto& row = gui->m_FreeFishingTransInfoTbl.m_FreeFishingTransInfo[size_t(CourseType::RedRiver)];
    row.initPosition.clear();
    row.initRotation.clear();
    for (int r = 0; r < 9; ++r) {
        // Only x differs between the nine points, so the x found in the record names the point.
        row.initPosition.push_back({float(r), 0, 0});
        row.initRotation.push_back({0, 0, 0});
    }
    go->SetActive(true);
    Step();
    EXPECT_EQ(gm->GetFreeFishingInfo().season, Season::Autumn) << "the river opens in autumn";
    // Both presses wrap: the season from 2 to 3, the river's other end, and the time from slot 0
    // to slot 3, which is 15 to 18.
    gui->SeasonLeftPress();
    gui->TimeLeftPress();
    std::set<float> points;
    // The presses happen once, yet the season and hours must hold in all 20 records, while the
    // start point may differ from frame to frame.
    for (int i = 0; i < 20; ++i) {
        Step();
        const GameManager::FreeFishingInfo info = gm->GetFreeFishingInfo();
        EXPECT_EQ(info.season, Season::Winter);
        EXPECT_EQ(info.startTimeHour, 15);
        EXPECT_EQ(info.endTimeHour, 18);
        points.insert(info.initPosition.x);
    }
    EXPECT_GT(points.size(), 1u) << "two frames can store two start points";
    for (float p : points) EXPECT_TRUE(p >= 0 && p <= 8);
    // Shown again, it opens afresh.
    go->SetActive(false);
    // Becoming active again resets the conditions, so the winter and 15:00 chosen before are gone.
    go->SetActive(true);
    Step();
    EXPECT_EQ(gm->GetFreeFishingInfo().season, Season::Autumn);
    EXPECT_EQ(gm->GetFreeFishingInfo().startTimeHour, 6);
}

}  // namespace
}  // namespace tarn
