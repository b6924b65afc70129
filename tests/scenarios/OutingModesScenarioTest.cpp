// Each mode's outing, built as the menus start it and run for three game minutes across the 13:00
// step: readiness, the clock and its hour step, the water temperature step and the HUD's panel order.
#include <gtest/gtest.h>

#include "tests/support/OutingFixture.h"

namespace {

using tarn::StageFlow;
using Status = tarn::GameManager::GameStatusNum;
using Weather = tarn::GameManager::Weather;
using CameraType = tarn::StageCameraManager::CameraType;

class OutingModes : public tarn::test::OutingFixture {
  protected:
    std::vector<std::string> PanelLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log->Lines())
            if (line.text.rfind("OPEN ", 0) == 0 || line.text.rfind("CLOSE ", 0) == 0)
                lines.push_back(line.text);
        return lines;
    }
};

TEST_F(OutingModes, EachModeRunsThreeGameMinutes) {
    struct Case {
        Status mode;
        bool byRecord;  // the start time comes from the mode's record (12:58), else 6:00
    };
    const Case kCases[] = {{Status::FreeFishing, true}, {Status::Mission, true}, {Status::Tournament, true},
                           {Status::Tutorial, false},   {Status::Event, false},  {Status::Preview, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode));
        Record(c.mode, 12, 58, Weather::Sunny);
        Enter();
        const int base = flow()->getDefaultWaterTemperature();
        // Sunny: +1 at 12:00 (slot 6), +2 at 13:00 (slot 7); -1 at 6:00.
        EXPECT_EQ(flow()->getWaterTemperature(), base + (c.byRecord ? 1 : -1));
        RunGameMinutes(3.0f);

        EXPECT_TRUE(flow()->IsCompletePreparation());
        EXPECT_NEAR(flow()->getGameTime(), 3.0f, 0.05f);
        if (c.byRecord) {
            EXPECT_EQ(flow()->getTimeIndex(), 7);
            EXPECT_NEAR(flow()->getTimesCountTimer(), 1.0f, 0.05f);  // 12:58 + 3: 13:01
            EXPECT_EQ(flow()->getWaterTemperature(), base + 2);
        } else {
            EXPECT_EQ(flow()->getTimeIndex(), 0);
            EXPECT_NEAR(flow()->getTimesCountTimer(), 3.0f, 0.05f);  // 6:03
            EXPECT_EQ(flow()->getWaterTemperature(), base - 1);
        }
        EXPECT_TRUE(tarn::FishManager::Instance()->Summary()) << "the course's fish are placed";
        // The fight panel opened at creation, the boat panel at the start step, then again with the
        // fade-in once the placement had come.
        std::vector<std::string> order = {"CLOSE FightGUI", "OPEN BoatMoveGUI", "CLOSE BoatMoveGUI",
                                          "OPEN BoatMoveGUI"};
        if (c.mode == Status::Preview) {
            // The preview plays itself: the angler stands, casts and retrieves.
            order.insert(order.end(),
                         {"CLOSE BoatMoveGUI", "OPEN CastingGUI", "CLOSE CastingGUI", "OPEN RetrieveGUI"});
        } else {
            EXPECT_TRUE(cameras()->IsCameraActive(CameraType::BoatCamera));
        }
        EXPECT_EQ(PanelLines(), order);
        EXPECT_EQ(log->Count("StageFlow CompletePreparation"), 1u);
    }
}

}  // namespace

namespace {

TEST_F(OutingModes, AnOutingStartedWithoutAModeIsFreeFishingOnTheFirstCourse) {
    Record(Status::FreeFishing, 9, 30, Weather::Sunny, tarn::CourseType::RedRiver);
    gm()->GameStatus(Status::Title);  // as `--start-scene Game` finds it
    Enter();
    EXPECT_EQ(gm()->GameStatus(), Status::FreeFishing);
    EXPECT_EQ(gm()->getCourseType(), tarn::CourseType::ThunderLake);
    EXPECT_EQ(StageFlow::PlacementName(), "ThunderLake");
    EXPECT_EQ(flow()->getTimeIndex(), 3);  // the free-fishing record's 9:30
    EXPECT_EQ(int(flow()->getTimesCountTimer()), 30);
}

}  // namespace
