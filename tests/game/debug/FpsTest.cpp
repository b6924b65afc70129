#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/debug/DebugManager.h"
#include "game/debug/FpsCounter.h"
#include "game/debug/FpsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::FpsCounter;

// Ticks n frames of one length; returns how many of them changed the label.
int Tick(FpsCounter& c, int n, float frameTime) {
    int changes = 0;
    for (int i = 0; i < n; ++i) changes += c.Tick(frameTime);
    return changes;
}

TEST(FpsCounter, AWindowOfThirtySixFramesInOnePointTwoSecondsShows36AndTheRestIsDropped) {
    FpsCounter c;
    // 35 frames of 0.02 s (0.7 s), then one of 0.5 s: 36 frames in 1.2 s.
    EXPECT_EQ(Tick(c, 35, 0.02f), 0);
    EXPECT_EQ(c.Text(), "");
    EXPECT_TRUE(c.Tick(0.5f));
    EXPECT_EQ(c.Text(), "FPS:36");
    // The next window starts from 0 s: had the 0.2 s over the second been kept, 8 frames of 0.1 s
    // would close it.
    EXPECT_EQ(Tick(c, 9, 0.1f), 0);
    EXPECT_EQ(c.Text(), "FPS:36");
    EXPECT_TRUE(c.Tick(0.1f));
    EXPECT_EQ(c.Text(), "FPS:10");
}

TEST(FpsCounter, AWindowClosesAtOneSecondAndTheSameCountLeavesTheLabel) {
    FpsCounter c;
    EXPECT_EQ(Tick(c, 3, 0.25f), 0);
    EXPECT_TRUE(c.Tick(0.25f)) << "exactly 1 s closes the window";
    EXPECT_EQ(c.Text(), "FPS:4");
    EXPECT_EQ(Tick(c, 4, 0.25f), 0) << "a second window of 4 frames changes nothing";
    EXPECT_EQ(c.LastCount(), 4);
    EXPECT_EQ(Tick(c, 2, 0.5f), 1);
    EXPECT_EQ(c.Text(), "FPS:2");
}

class FpsManagerTest : public tarn::test::EngineFixture {};

TEST_F(FpsManagerTest, SetsTheFrameRateTargetAndCountsRealFrames) {
    eng::Application::set_targetFrameRate(60);
    auto* fps = eng::GameObject::Create("fps")->AddComponent<tarn::FpsManager>();
    // Slow motion does not change how fast the game draws.
    eng::Time::set_timeScale(0.2f);
    for (int i = 0; i < 4; ++i) engine().Step(0.25f);
    EXPECT_EQ(eng::Application::targetFrameRate(), 30);
    EXPECT_EQ(fps->fpsLabel, "FPS:4");
}

TEST_F(FpsManagerTest, TheLabelIsShownOnlyWhileItsDebugFlagIsSet) {
    auto* debug = eng::GameObject::Create("DebugManager")->AddComponent<tarn::DebugManager>();
    debug->debugParams = std::make_shared<tarn::DebugParams>();
    auto* fps = eng::GameObject::Create("fps")->AddComponent<tarn::FpsManager>();
    Step();
    EXPECT_FALSE(fps->LabelVisible());
    debug->debugParams->isDrawFPSFlag = true;
    Step();
    EXPECT_TRUE(fps->LabelVisible());
}

}  // namespace
