/*
 * Checks how the game manager settles the season, weather, water temperature, keeper size and end
 * time of an outing in each game mode. The cases write rows straight into the manager's tables,
 * set the mode and course, have the manager choose a row, and then read through its getters. A
 * condition marked random is drawn at its first read and kept until the mission is chosen again,
 * so the order of choosing, queueing a draw and reading matters. Scripted draws make it possible
 * to hit each boundary exactly.
 */
#include <gtest/gtest.h>

#include "game/outing/StageFlow.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::GameManager;
using Course = GameManager::CourseType;
using Season = GameManager::Season;
using Weather = GameManager::Weather;
using Water = GameManager::WaterTemperatureType;
using Status = GameManager::GameStatusNum;

class GameManagerConditions : public tarn::test::GameManagerFixture {
  protected:
    // One mission on every course, chosen.
    void Mission(const tarn::MissionInfoTbl::MissionInfo& row, Course course) {
        // The same single row goes into each table, so mission 0 finds it on whichever course is
        // set. The row is chosen last, once the table, course and number are in place.
        for (auto& table : gm->m_MissionInfo) table.rows = {row};
        gm->setCourseType(course);
        gm->MissionNum(0);
        gm->GameStatus(Status::Mission);
        gm->SetmissionInfo();
    }
    // All three conditions are random, so a test can pick the getter it wants to see draw.
    static tarn::MissionInfoTbl::MissionInfo RandomRow() {
        tarn::MissionInfoTbl::MissionInfo row;
        row.season = Season::Random;
        row.weather = Weather::Random;
        row.waterTemperature = Water::Random;
        return row;
    }
};

TEST_F(GameManagerConditions, ARandomMissionSeasonKeepsToTheCoursesSeasons) {
    struct Case {
        Course course;
        int draw;  // 0..99, or 0..98 on the wetlands
        Season season;
    };
    // The rows stand on both sides of each boundary. The red river has autumn up to 49, then
    // winter. The wetlands have spring up to 33, summer up to 66, then autumn. The lakes have
    // spring up to 25, summer up to 50, autumn up to 75, then winter.
    const Case kCases[] = {
        {Course::RedRiver, 0, Season::Autumn},      {Course::RedRiver, 49, Season::Autumn},
        {Course::RedRiver, 50, Season::Winter},     {Course::RedRiver, 99, Season::Winter},
        {Course::NorthWetland, 33, Season::Spring}, {Course::NorthWetland, 34, Season::Summer},
        {Course::SouthWetland, 66, Season::Summer}, {Course::SouthWetland, 67, Season::Autumn},
        {Course::SouthWetland, 98, Season::Autumn}, {Course::ThunderLake, 25, Season::Spring},
        {Course::CircleLake, 26, Season::Summer},   {Course::LakeAcer, 50, Season::Summer},
        {Course::LakeAcer, 51, Season::Autumn},     {Course::ThunderLake, 75, Season::Autumn},
        {Course::ThunderLake, 76, Season::Winter},
    };
    for (const Case& c : kCases) {
        Mission(RandomRow(), c.course);
        // The draw is queued after the mission is chosen and before the first read, which is the
        // call that takes it.
        Script().PushInt(c.draw);
        EXPECT_EQ(gm->getSeason(), c.season) << int(c.course) << " draw " << c.draw;
        // Resolved once: the second read draws nothing and gives the same.
        Script().PushInt(c.draw < 50 ? 99 : 0);
        // The queued value lies at the other end of the range, in a different season for each row
        // above, so a second draw could not pass unnoticed.
        EXPECT_EQ(gm->getSeason(), c.season);
        EXPECT_EQ(gm->GetMissionInformation().season, c.season) << "written back";
        // Left in the queue, it would be taken by the next case in place of that case's own draw.
        Script().RangeInt(0, 1);  // drop the unused draw
    }
    // Choosing the mission again forgets the resolution.
    Mission(RandomRow(), Course::RedRiver);
    EXPECT_EQ(gm->GetMissionInformation().season, Season::Random);
}

TEST_F(GameManagerConditions, ARandomMissionWeatherIsNeverRainAndWaterIsThirds) {
    // Each of the 100 draws is tried: 0 to 49 give sun and 50 to 99 give cloud, which leaves no
    // draw for rain.
    for (int r = 0; r < 100; ++r) {
        Mission(RandomRow(), Course::ThunderLake);
        Script().PushInt(r);
        EXPECT_EQ(gm->getWeather(), r > 49 ? Weather::Cloudiness : Weather::Sunny) << r;
    }
    struct Case {
        int draw;
        Water water;
    };
    // Warm runs up to 33, common from 34 to 66, and cold starts at 67.
    const Case kWater[] = {{0, Water::Warm},    {33, Water::Warm}, {34, Water::Common},
                           {66, Water::Common}, {67, Water::Cold}, {98, Water::Cold}};
    for (const Case& c : kWater) {
        Mission(RandomRow(), Course::ThunderLake);
        Script().PushInt(c.draw);
        EXPECT_EQ(gm->getWaterTemperatureType(), c.water) << c.draw;
        EXPECT_EQ(gm->getWaterTemperatureType(), c.water) << "kept";
    }
}

TEST_F(GameManagerConditions, ATournamentSeasonIsMappedIntoTheCourseAndKept) {
    struct Case {
        Course course;
        Season set, want;
    };
    // A season the course lacks is replaced by one it has. The red river has only autumn and
    // winter, so spring and summer become autumn; the wetlands have no winter, so winter becomes
    // spring.
    const Case kCases[] = {
        {Course::ThunderLake, Season::Summer, Season::Summer},
        {Course::RedRiver, Season::Summer, Season::Autumn},
        {Course::RedRiver, Season::Spring, Season::Autumn},
        {Course::RedRiver, Season::Winter, Season::Winter},
        {Course::SouthWetland, Season::Winter, Season::Spring},
        {Course::NorthWetland, Season::Winter, Season::Spring},
        {Course::NorthWetland, Season::Summer, Season::Summer},
    };
    gm->GameStatus(Status::Tournament);
    for (const Case& c : kCases) {
        tarn::TournamentConditionInfoTbl::TournamentConditionInfo row;
        row.season = c.set;
        row.weather = Weather::Rainy;
        row.waterTemperature = Water::Cold;
        gm->m_TournamentConditionInfo.rows = {row};
        gm->SetTournamentInfo(0, 0);
        // The course is set after the row is chosen, so the season cannot be settled for good
        // while the row is being picked.
        gm->setCourseType(c.course);
        EXPECT_EQ(gm->getSeason(), c.want) << int(c.course) << " " << int(c.set);
        EXPECT_EQ(gm->GetTournamentConditionInformation().season, c.want) << "written back";
        // Rain is left out only when a mission's weather is drawn at random. A row that names it
        // keeps it.
        EXPECT_EQ(gm->getWeather(), Weather::Rainy);
        EXPECT_EQ(gm->getWaterTemperatureType(), Water::Cold);
    }
}

TEST_F(GameManagerConditions, OtherModesUseTheFreeFishingSettings) {
    // The random mission row stays chosen in the background, so the last check can show that reads
    // in other modes did not resolve it.
    Mission(RandomRow(), Course::ThunderLake);
    GameManager::FreeFishingInfo free;
    free.season = Season::Winter;
    free.weather = Weather::Rainy;
    free.waterTemperature = Water::Warm;
    gm->SetFreeFishingInfo(free);
    for (Status status : {Status::Event, Status::Tutorial, Status::FreeFishing, Status::Preview}) {
        gm->GameStatus(status);
        EXPECT_EQ(gm->getSeason(), Season::Winter) << int(status);
        EXPECT_EQ(gm->getWeather(), Weather::Rainy);
        EXPECT_EQ(gm->getWaterTemperatureType(), Water::Warm);
    }
    EXPECT_EQ(gm->GetMissionInformation().season, Season::Random) << "nothing resolved outside missions";
}

TEST_F(GameManagerConditions, TheDebugWeatherWinsInEveryMode) {
    // The value 2 gives rain. No row or free fishing setting is prepared, because the debug value
    // is used ahead of them.
    Debug().isWeatherChange = 2;
    for (Status status : {Status::Mission, Status::Tournament, Status::FreeFishing}) {
        gm->GameStatus(status);
        EXPECT_EQ(gm->getWeather(), Weather::Rainy) << int(status);
    }
}

TEST_F(GameManagerConditions, KeeperSizeByModeAndLanguageAndInCentimetres) {
    EXPECT_FLOAT_EQ(gm->KeeperSize(), -1.0f) << "at launch";
    tarn::MissionInfoTbl::MissionInfo row;
    row.KeeperSize_cm = 30;
    row.KeeperSize_in = 12;
    Mission(row, Course::CircleLake);
    EXPECT_FLOAT_EQ(gm->KeeperSize(), 30.0f);
    EXPECT_FLOAT_EQ(gm->KeeperSizeCentimeter(), 30.0f);
    English(true);
    // The mission is chosen again after the language change so that the size is taken in inches.
    Mission(row, Course::CircleLake);
    EXPECT_FLOAT_EQ(gm->KeeperSize(), 12.0f);
    EXPECT_FLOAT_EQ(gm->KeeperSizeCentimeter(), 30.48f) << "12 in × 2.54";

    // Tournament rows: day mod 10, the north wetland moving south in odd cycles of ten days.
    tarn::TournamentDataTbl::TournamentData north;
    north.course = Course::NorthWetland;
    north.KeeperSize_cm = 40;
    north.KeeperSize_in = 16;
    tarn::TournamentDataTbl::TournamentData lake;
    lake.course = Course::LakeAcer;
    // The north row sits at index 3, so days 3, 13 and 23 all reach it. 13 / 10 = 1 is odd, so
    // that day moves south; 23 / 10 = 2 is even, so that day stays north. Day 4 reaches a lake
    // row, which does not move.
    gm->m_TournamentDataTbl.rows = {lake, lake, lake, north, lake, lake, lake, lake, lake, lake};
    struct Case {
        int day;
        Course course;
    };
    const Case kDays[] = {{3, Course::NorthWetland},
                          {13, Course::SouthWetland},
                          {23, Course::NorthWetland},
                          {4, Course::LakeAcer}};
    for (const Case& c : kDays) {
        gm->SetTournamentData(1, c.day);
        EXPECT_EQ(gm->getCourseType(), c.course) << c.day;
        EXPECT_EQ(gm->GetTournamentData().course, c.course) << c.day;
    }
    // The first argument does not shift the row: 1 and 0 both reach row 3 on day 3. The language
    // is still English, so the size is 16 in, and 16 × 2.54 = 40.64 cm.
    gm->SetTournamentData(0, 3);
    EXPECT_FLOAT_EQ(gm->KeeperSize(), 16.0f);
    EXPECT_FLOAT_EQ(gm->KeeperSizeCentimeter(), 40.64f);

    // Free fishing counts every fish from the outing's start; other modes keep the last size.
    gm->GameStatus(Status::Event);
    gm->LoadGameScene();
    EXPECT_FLOAT_EQ(gm->KeeperSize(), 16.0f);
}

TEST_F(GameManagerConditions, FreeFishingSetsNoKeeperSize) {
    // A size is set beforehand so that the 0 read later must come from the start of the outing.
    gm->KeeperSize(25);
    gm->GameStatus(Status::FreeFishing);
    gm->LoadGameScene();
    EXPECT_FLOAT_EQ(gm->KeeperSize(), 0.0f);
    EXPECT_FLOAT_EQ(gm->KeeperSizeCentimeter(), 0.0f);
}

TEST_F(GameManagerConditions, TournamentConditionRowIsIndexPlusDayModulo29) {
    gm->m_TournamentConditionInfo.rows.resize(29);
    // The start hour serves here as a label that tells which row was chosen, so values above 23 do
    // no harm.
    for (int i = 0; i < 29; ++i) gm->m_TournamentConditionInfo.rows[size_t(i)].startTimeHour = i;
    struct Case {
        int index, day, row;
    };
    // 1 + 28 = 29 wraps to 0, 58 is twice 29 and also gives 0, and 1 + 100 = 101 leaves 14 after
    // 87 is taken off.
    const Case kCases[] = {{0, 5, 5}, {1, 28, 0}, {0, 58, 0}, {1, 100, 14}};
    for (const Case& c : kCases) {
        gm->SetTournamentInfo(c.index, c.day);
        EXPECT_EQ(gm->GetTournamentConditionInformation().startTimeHour, c.row) << c.index << "+" << c.day;
    }
}

TEST_F(GameManagerConditions, TheEndTimeInForceIsOneTheClockShows) {
    using Clock = tarn::StageFlow::ClockTime;
    struct Case {
        Status status;
        Clock start, end;
        int extra;
        Clock want;
    };
    // An extra of 1 adds an hour: 18:30 becomes 19:30, while 19:00 would become 20:00 and is held
    // at 19:59. An end of 0:00 means no end, so the hour is not added to it.
    const Case kCases[] = {
        {Status::FreeFishing, {15, 0}, {18, 0}, 0, {18, 0}},
        {Status::FreeFishing, {15, 0}, {19, 0}, 1, {19, 59}},  // the time extension past the last hour
        {Status::FreeFishing, {15, 0}, {18, 30}, 1, {19, 30}},
        {Status::Mission, {6, 0}, {20, 0}, 0, {19, 59}},
        {Status::Mission, {0, 0}, {20, 0}, 0, {20, 0}},  // a mission without a clock
        {Status::Tournament, {7, 0}, {21, 15}, 0, {19, 59}},
        {Status::Event, {6, 0}, {21, 0}, 0, {21, 0}},      // no end by the clock there
        {Status::FreeFishing, {6, 0}, {0, 0}, 1, {0, 0}},  // no end at all
    };
    for (const Case& c : kCases) {
        gm->GameStatus(c.status);
        // Free fishing, mission and tournament all get the same times, so one table of cases can
        // serve each mode, whichever source that mode reads.
        GameManager::FreeFishingInfo free;
        free.startTimeHour = c.start.hour;
        free.endTimeHour = c.end.hour;
        free.endTimeMinute = c.end.minute;
        gm->SetFreeFishingInfo(free);
        tarn::MissionInfoTbl::MissionInfo mission;
        mission.startTimeHour = c.start.hour;
        mission.endTimeHour = c.end.hour;
        mission.endTimeMinute = c.end.minute;
        for (auto& table : gm->m_MissionInfo) table.rows = {mission};
        gm->SetmissionInfo();
        tarn::TournamentConditionInfoTbl::TournamentConditionInfo tournament;
        tournament.startTimeHour = c.start.hour;
        tournament.endTimeHour = c.end.hour;
        tournament.endTimeMinute = c.end.minute;
        gm->m_TournamentConditionInfo.rows = {tournament};
        gm->SetTournamentInfo(0, 0);
        EXPECT_EQ(tarn::StageFlow::StartTimeOfMode(), c.start) << int(c.status);
        const Clock end = tarn::StageFlow::EndTimeOfMode(c.extra);
        EXPECT_EQ(end.hour, c.want.hour) << int(c.status) << " " << c.end.hour << ":" << c.end.minute;
        EXPECT_EQ(end.minute, c.want.minute) << int(c.status) << " " << c.end.hour << ":" << c.end.minute;
    }
}

}  // namespace
