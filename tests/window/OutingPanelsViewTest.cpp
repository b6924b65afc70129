// The outing's panels drawn for real at the HUD's design size (960 x 540), each written beside the
// test binary to look at: the catch result with its level-up window (panel_level_up.png), the pause
// menu (panel_pause.png) and its retire question (panel_retire.png), the catch list in its pause
// state (panel_catch_list.png) with its quit question (panel_quit.png), and the mission clear's sign
// (panel_mission_clear.png). Each must cover the middle of the screen with its dark blue or its own
// colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LogGUI.h"
#include "game/outing/StageFlow.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowFixture.h"

namespace {

using Size = tarn::SchoolChild::SizeType;

class OutingPanelsView : public ::testing::Test {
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
    // The share of a band across the middle whose pixels pass `pass`, and the frame written out.
    template <class Pass>
    static float Shot(const char* file, int y, Pass pass) {
        const eng::Image frame = eng::RenderSystem::ReadScreen();
        EXPECT_TRUE(frame.valid()) << file;
        if (!frame.valid()) return 0.0f;
        eng::RenderSystem::CaptureScreenshot(std::string(TARN_TEST_BINARY_DIR) + "/" + file);
        int n = 0;
        for (int x = 330; x < 630; ++x) {
            const size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 3;
            n += pass(int(frame.rgb[i]), int(frame.rgb[i + 1]), int(frame.rgb[i + 2]));
        }
        return float(n) / 300.0f;
    }
    static bool DarkBlue(int r, int g, int b) { return b > r + 20 && b > g && r < 90; }
    static bool Orange(int r, int g, int b) { return r > 180 && g > 110 && b < 90; }

  private:
    tarn::test::TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
};

TEST_F(OutingPanelsView, EachPanelOfTheOuting) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::InGameGUIManager* hud = tarn::InGameGUIManager::Instance();
    tarn::LandingGUI* panel = eng::FindObjectOfType<tarn::LandingGUI>();
    ASSERT_NE(panel, nullptr);

    // A new player's first catch: the result pops open and the level-up window follows.
    eng::GameObject* go = eng::GameObject::Create("LandedFish");
    go->SetActive(false);
    tarn::Fish* fish = go->AddComponent<tarn::Fish>();
    fish->m_FishType = tarn::FishType::LargeMouthBass;
    fish->SizeType(Size::Big);
    fish->Weight(1850.0f);
    fish->CentimeterSize(44.5f);
    tarn::StageFlow::Instance()->IsTimeTimer(false);
    tarn::FishManager::Instance()->FightFish(go);
    panel->SettingText(fish);
    hud->ChangeLandingGUI();
    for (int i = 0; i < 90 && !panel->mLevelUpGUI->activeInHierarchy(); ++i) Step();
    ASSERT_TRUE(panel->mLevelUpGUI->activeInHierarchy());
    Step(20);  // its pop
    EXPECT_GT(Shot("panel_level_up.png", 290, Orange), 0.5f) << "the level-up window over the result";
    panel->CloseLevelUpWindow();
    Step(2);
    panel->CastingReturn();
    Step(2);

    hud->OpenPauseMenu();
    Step(3);
    ASSERT_TRUE(hud->IsPaused());
    EXPECT_GT(Shot("panel_pause.png", 400, DarkBlue), 0.5f) << "the pause menu's board";
    hud->m_PauseMenu->OpenRetireWindow();
    Step(3);
    EXPECT_GT(Shot("panel_retire.png", 300, DarkBlue), 0.5f) << "the retire question";
    hud->m_PauseMenu->CloseRetireWindow();
    hud->ClosePauseMenu();
    Step(2);

    tarn::CommonGUI::Instance()->OpenFishLog();
    Step(3);
    EXPECT_GT(Shot("panel_catch_list.png", 120, DarkBlue), 0.5f) << "the catch list";
    eng::FindObjectOfType<tarn::LogGUI>()->OpenConfirmationDialog();
    Step(3);
    EXPECT_GT(Shot("panel_quit.png", 300, DarkBlue), 0.5f) << "the quit question";
    eng::FindObjectOfType<tarn::LogGUI>()->CloseConfirmationDialog();
    eng::FindObjectOfType<tarn::FishLogGUI>()->CloseFishLog();
    Step(2);

    // The mission clear's sign over the HUD (the catch list opens after it).
    panel->mMissionClearGUI->SetActive(true);
    Step(3);
    EXPECT_GT(Shot("panel_mission_clear.png", 330, Orange), 0.5f) << "the mission clear's sign";
}

}  // namespace
