// The first outing's lesson drawn for real at the HUD's design size (960 x 540): the lower text window
// of the sonar step over the outing's HUD, with the guide's picture, the text, the pointing arrow and
// the skip button. The frame is written beside the test binary (tutorial_window.png) to look at.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/core/GameManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowFixture.h"

namespace {

class TutorialWindowView : public ::testing::Test {
  protected:
    static constexpr int kWidth = 960, kHeight = 540;
    void SetUp() override {
        eng::EngineConfig config;
        config.headless = false;
        config.width = kWidth;
        config.height = kHeight;
        config.dataFolder = m_Data.Path();
        m_Engine = std::make_unique<eng::Engine>(config);
        m_Window = std::make_unique<eng::sdl::SdlPlatform>();
        if (!tarn::test::OpenHidden(*m_Window, kWidth, kHeight)) GTEST_SKIP() << tarn::test::kNoWindow;
    }
    void TearDown() override {
        m_Window.reset();
        m_Engine.reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Engine->Step(1.0f / 30.0f);
    }
    // The share of pixels in a band across the screen that are the window's dark blue.
    static float WindowShare(const eng::Image& frame, int y) {
        int window = 0;
        for (int x = 200; x < 760; ++x) {
            const size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 3;
            const int r = frame.rgb[i], g = frame.rgb[i + 1], b = frame.rgb[i + 2];
            window += b > r + 20 && b > g && r < 90;
        }
        return float(window) / 560.0f;
    }

  private:
    tarn::test::TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
};

TEST_F(TutorialWindowView, TheSonarStepsWindowOverTheHud) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    tarn::GameManager* gm = tarn::GameManager::Instance();
    gm->GameStatus(tarn::GameManager::GameStatusNum::Tutorial);
    gm->setCourseType(tarn::CourseType::ThunderLake);
    gm->IsTutorialStartFlag = true;
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::InGameGUIManager* hud = tarn::InGameGUIManager::Instance();
    // Two taps on the filter: past the welcome and the stick, to the sonar.
    for (int i = 0; i < 2; ++i) {
        hud->TouchFilter();
        Step(4);
    }
    ASSERT_EQ(hud->getTutorialMainState(), 2);
    Step(10);
    const eng::Image frame = tarn::test::Picture("tutorial_window.png");
    ASSERT_TRUE(frame.valid());
    // The lower window sits 170 design pixels below the middle: rows counted from the bottom.
    EXPECT_GT(WindowShare(frame, kHeight / 2 - 170), 0.5f);
    EXPECT_LT(WindowShare(frame, kHeight / 2 + 150), 0.5f) << "the upper window is closed";
}

}  // namespace
