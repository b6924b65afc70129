// Two signals of the lesson that the outing's own animations give: the fish-life gauge scaling in ends
// the reel step, and the catch panel popping open is the landing the free fight waits for.
#include <gtest/gtest.h>

#include "game/hud/LandingGUI.h"
#include "tests/support/TutorialFixture.h"

namespace tarn {
namespace {

class TutorialSignalsScenario : public test::TutorialFixture {};

TEST_F(TutorialSignalsScenario, TheLifeGaugesScaleInEndsTheReelStepByItself) {
    EnterLesson(true);
    ASSERT_TRUE(PlayLesson(1, int(Main::TutorialTouchReelStandby))) << "stopped in step " << StepNow();
    ASSERT_TRUE(ReachWaiting(int(Main::TutorialTouchReel)));
    // The animation lasts 0.6 s and calls back at 0.58 s of it; nothing else ends the step.
    EXPECT_FALSE(FramesUntil([] { return StepNow() != int(Main::TutorialTouchReel); }, 0.4f));
    EXPECT_TRUE(FramesUntil([] { return StepNow() != int(Main::TutorialTouchReel); }, 0.6f));
    EXPECT_EQ(StepNow(), int(Main::TutorialTouchReelPerfect));
    // The gauge is back at its full size.
    ASSERT_TRUE(hud()->mFishLifeGaugeFrame);
    EXPECT_NEAR(hud()->mFishLifeGaugeFrame->transform()->localScale().x, 1.0f, 0.05f);
}

TEST_F(TutorialSignalsScenario, TheCatchPanelsPopInIsTheLandingTheFreeFightWaitsFor) {
    EnterLesson(true);
    ASSERT_TRUE(PlayLesson(1, int(Main::TutorialFishingFree))) << "stopped in step " << StepNow();
    ASSERT_TRUE(ReachWaiting(int(Main::TutorialFishing)));
    auto* panel = eng::FindObjectOfType<LandingGUI>();
    ASSERT_TRUE(panel);
    // Switched off until the panel opens, so the outing's start raised nothing.
    EXPECT_FALSE(hud()->TutorialLanding);
    panel->Open();
    EXPECT_FALSE(hud()->TutorialLanding);
    // The pop-in calls back at 0.48 s of its 0.5 s.
    EXPECT_TRUE(FramesUntil([] { return hud()->TutorialLanding; }, 0.6f));
    EXPECT_TRUE(FramesUntil([] { return StepNow() == int(Main::TutorialLanding); }, 0.5f));
}

}  // namespace
}  // namespace tarn
