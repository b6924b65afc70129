// The outing's flow in the real "Game" scene: start slots by mode, the clock and its hour steps, the
// water temperature by weather and slot, the sky picture, the grass radius, the placement's course
// and the readiness lines.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "game/modes/MissionManager.h"
#include "game/modes/missions/Mission.h"
#include "game/outing/Map.h"
#include "game/outing/OutingAssetPaths.h"
#include "tests/support/OutingFixture.h"

namespace {

using tarn::StageFlow;
using tarn::test::OutingFixture;
using Status = tarn::GameManager::GameStatusNum;
using Weather = tarn::GameManager::Weather;

class StageFlowTest : public OutingFixture {};

TEST_F(StageFlowTest, StartSlotAndMinutesByMode) {
    struct Case {
        Status status;
        int hour, minute;
        int slot;
        int minutes;
    };
    const Case kCases[] = {
        {Status::Mission, 5, 40, 0, 40},       // before 6 the hour is raised: 6:40
        {Status::Mission, 0, 0, 0, 0},         // a mission without a clock starts at 6:00
        {Status::FreeFishing, 13, 0, 7, 0},    // 13 - 6
        {Status::Tournament, 19, 30, 13, 30},  // the last slot
        {Status::FreeFishing, 6, 15, 0, 15},
        {Status::Tutorial, 13, 20, 0, 0},  // the modes without a record start at 6:00
        {Status::Event, 13, 20, 0, 0},
        {Status::Preview, 13, 20, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.status) << " " << c.hour << ":" << c.minute);
        Record(c.status, c.hour, c.minute, Weather::Sunny);
        Enter();
        EXPECT_EQ(flow()->getTimeIndex(), c.slot);
        EXPECT_EQ(int(flow()->getTimesCountTimer()), c.minutes);
        EXPECT_LT(flow()->getGameTime(), 0.1f) << "game time counts from creation";
        EXPECT_EQ(gm()->NextSceneName(), "Game");
    }
}

TEST_F(StageFlowTest, ALateStartRunsThirtyMinutesThenTheClockStops) {
    Record(Status::FreeFishing, 19, 30, Weather::Sunny);
    // No end time: the clock runs to its own end without a time-up stopping it at 19:59.
    auto free = gm()->GetFreeFishingInfo();
    free.endTimeHour = free.endTimeMinute = 0;
    gm()->SetFreeFishingInfo(free);
    Enter();
    RunGameMinutes(29.5f);
    EXPECT_TRUE(flow()->IsTimeTimer());
    EXPECT_EQ(flow()->getTimeIndex(), 13);
    EXPECT_GE(flow()->getTimesCountTimer(), 59.0f);
    RunGameMinutes(1.0f);
    EXPECT_FALSE(flow()->IsTimeTimer());
    EXPECT_EQ(flow()->getTimesCountTimer(), 0.0f);
    EXPECT_EQ(flow()->getTimeIndex(), 13);
    // 30 minutes and the last step's part above 60, which the game time keeps (within float sums).
    EXPECT_NEAR(flow()->getGameTime(), 30.0f, 0.33f / 30.0f + 0.01f);
}

TEST_F(StageFlowTest, AStoppedClockKeepsItsMinuteAndGameTime) {
    Record(Status::FreeFishing, 9, 10, Weather::Sunny);
    Enter();
    RunFor(3.0f);  // about one game minute
    const float minutes = flow()->getTimesCountTimer(), gameTime = flow()->getGameTime();
    flow()->IsTimeTimer(false);
    RunFor(30.0f);
    EXPECT_EQ(flow()->getTimesCountTimer(), minutes);
    EXPECT_EQ(flow()->getGameTime(), gameTime);
    flow()->IsTimeTimer(true);
    RunFor(3.0f);
    EXPECT_NEAR(flow()->getTimesCountTimer(), minutes + 0.99f, 0.03f);
}

TEST_F(StageFlowTest, WaterTemperatureByWeatherAndSlotStepsWithTheHour) {
    struct Case {
        Weather weather;
        int before;  // offset at 12:00 (slot 6)
        int after;   // offset at 13:00 (slot 7)
    };
    // Sunny: 12:00 +1, 13:00 +2; cloudy and rainy: +1 at both.
    const Case kCases[] = {{Weather::Sunny, 1, 2}, {Weather::Cloudiness, 1, 1}, {Weather::Rainy, 1, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.weather));
        Record(Status::FreeFishing, 12, 59, c.weather);
        Enter();
        const int base = flow()->getDefaultWaterTemperature();
        EXPECT_EQ(base, StageFlow::BaseWaterTemperature(0, int(gm()->getSeason()),
                                                        int(gm()->getWaterTemperatureType())));
        EXPECT_EQ(flow()->getWaterTemperature(), base + c.before);
        RunGameMinutes(0.9f);  // still 12:59
        EXPECT_EQ(flow()->getTimeIndex(), 6);
        EXPECT_EQ(flow()->getWaterTemperature(), base + c.before);
        RunGameMinutes(0.2f);  // 13:00
        EXPECT_EQ(flow()->getTimeIndex(), 7);
        EXPECT_EQ(flow()->getWaterTemperature(), base + c.after);
    }
}

TEST_F(StageFlowTest, TheOffsetTableRowsAndEnds) {
    struct Case {
        int weather, slot, offset;
    };
    const Case kCases[] = {{0, 0, -1}, {0, 1, -1}, {0, 2, 0}, {0, 5, 1},  {0, 8, 2}, {0, 13, 0},
                           {1, 0, 0},  {1, 6, 1},  {1, 9, 1}, {1, 10, 0}, {2, 7, 1}, {2, 13, 0},
                           {3, 7, 0},  {0, 14, 0}, {0, -1, 0}};  // outside the table: 0
    for (const Case& c : kCases)
        EXPECT_EQ(StageFlow::WeatherOffset(c.weather, c.slot), c.offset) << c.weather << "," << c.slot;
}

TEST_F(StageFlowTest, TheSkyPictureOfTheWeather) {
    struct Case {
        Status status;
        Weather weather;
        const char* digits;
    };
    const Case kCases[] = {{Status::FreeFishing, Weather::Sunny, "_sky_00"},
                           {Status::Mission, Weather::Cloudiness, "_sky_01"},
                           {Status::Tournament, Weather::Rainy, "_sky_01"}};  // rain shares the cloudy sky
    for (const Case& c : kCases) {
        Record(c.status, 8, 0, c.weather, tarn::CourseType::CircleLake);
        Enter();
        ASSERT_TRUE(flow()->m_SkyTexture);
        const std::string texture = flow()->m_SkyTexture->material()->mainTexture();
        EXPECT_NE(texture.find(std::string("cl") + c.digits), std::string::npos) << texture;
    }
}

TEST_F(StageFlowTest, GrassWithinFiftyMetresOnTheGroundPlane) {
    Record(Status::FreeFishing, 8, 0, Weather::Sunny);
    Enter();
    const auto& grass = flow()->StageObjList();
    ASSERT_GE(grass.size(), 2u);
    eng::Vector3 angler = tarn::PlayerManager::Instance()->Player()->transform()->position();
    // Whatever the height difference, only the distance on the ground plane counts.
    grass[0]->transform()->set_position(angler + eng::Vector3(49.9f, 30.0f, 0.0f));
    grass[1]->transform()->set_position(angler + eng::Vector3(0.0f, -8.0f, 50.0f));
    Step();
    EXPECT_TRUE(grass[0]->activeSelf());
    EXPECT_FALSE(grass[1]->activeSelf());
}

TEST_F(StageFlowTest, TheWetlandTournamentLoadsThePlacementOfItsScenery) {
    Record(Status::Tournament, 8, 0, Weather::Sunny, tarn::CourseType::SouthWetland);
    Enter();
    EXPECT_EQ(StageFlow::PlacementName(), "SouthWetland");
    ASSERT_TRUE(flow()->Scenery());
    EXPECT_EQ(flow()->Scenery()->transform()->position(), eng::Vector3(0, 0, 0));
    Step();
    ASSERT_TRUE(tarn::FishManager::Instance()->Summary());
}

TEST_F(StageFlowTest, ReadinessPollsUntilTheAnglerAndEveryCameraAreThere) {
    using CameraType = tarn::StageCameraManager::CameraType;
    struct Case {
        Status status;
        bool missionReady;
        bool mapLine;  // the mission counts only in a mission
    };
    const Case kCases[] = {{Status::Mission, false, true}, {Status::FreeFishing, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.status));
        // The title sets its own mode when it is made: the outing's is set after.
        eng::SceneManager::LoadSceneImmediate("Title");
        Step();
        Record(c.status, 8, 0, Weather::Sunny);
        EnableDebugLog();
        log.reset();  // the old capture gives the sink back first
        log = std::make_unique<eng::LogCapture>();
        auto* players = eng::GameObject::Create("PlayerManager")->AddComponent<tarn::PlayerManager>();
        eng::GameObject::Create("MissionManager")->AddComponent<tarn::MissionManager>();
        // The course's map, switched off until the mission may begin.
        auto* map = eng::GameObject::Create("Map")->AddComponent<tarn::Map>();
        map->gameObject()->SetActive(c.missionReady);
        eng::GameObject::Create("Mission")->AddComponent<tarn::Mission>()->RegisterMap(map);
        auto* manager =
            eng::GameObject::Create("StageCameraManager")->AddComponent<tarn::StageCameraManager>();
        auto* stage = eng::GameObject::Create("StageFlow")->AddComponent<StageFlow>();
        stage->CreateOuting();
        Step(3);
        EXPECT_EQ(log->Count("PlayerManager NoPreparation"), 3u);
        EXPECT_EQ(log->Count("StageCameraManager NoPreparation"), 3u);
        EXPECT_EQ(log->Count("MapManager NoPreparation"), c.mapLine ? 3u : 0u);
        EXPECT_EQ(log->Count("StageFlow NoPreparation"), 3u);
        players->m_Player = eng::GameObject::Create("Player")->AddComponent<tarn::Player>();
        map->gameObject()->SetActive(true);
        // Thirteen cameras are not enough.
        for (int i = 0; i < 13; ++i)
            manager->RegisterCamera(CameraType(i),
                                    eng::GameObject::Create("Camera")->AddComponent<tarn::CameraBase>());
        Step();
        EXPECT_FALSE(stage->IsCompletePreparation());
        EXPECT_EQ(log->Count("PlayerManager NoPreparation"), 3u);
        EXPECT_EQ(log->Count("StageCameraManager NoPreparation"), 4u);
        manager->RegisterCamera(CameraType::FishViewCamera,
                                eng::GameObject::Create("Camera")->AddComponent<tarn::CameraBase>());
        Step();
        EXPECT_TRUE(stage->IsCompletePreparation());
        EXPECT_EQ(log->Count("StageFlow CompletePreparation"), 1u);
        EXPECT_EQ(log->Count("StageFlow NoPreparation"), 4u);
        Step(2);
        EXPECT_EQ(log->Count("StageFlow CompletePreparation"), 1u) << "the sequence ends once ready";
    }
}

}  // namespace
