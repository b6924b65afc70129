// The catch result and the catch list drawn for real at the HUD's design size (960 x 540): a landed
// bass's panel over the course, then the list of three catches, the free-fishing end banner, and each
// panel of the outing in turn. Every frame is written beside the test binary to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LogGUI.h"
#include "game/hud/TimeManage.h"
#include "game/outing/StageFlow.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowFixture.h"

namespace {

using Size = tarn::SchoolChild::SizeType;

class CatchResultView : public ::testing::Test {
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
    static void Land(tarn::FishType kind, Size size, float grams, float centimetres) {
        eng::GameObject* go = eng::GameObject::Create("LandedFish");
        go->SetActive(false);
        tarn::Fish* fish = go->AddComponent<tarn::Fish>();
        fish->m_FishType = kind;
        fish->SizeType(size);
        fish->Weight(grams);
        fish->CentimeterSize(centimetres);
        tarn::StageFlow::Instance()->IsTimeTimer(false);
        tarn::FishManager::Instance()->FightFish(go);
        eng::FindObjectOfType<tarn::LandingGUI>()->SettingText(fish);
        tarn::InGameGUIManager::Instance()->ChangeLandingGUI();
    }
    static bool DarkBlue(int r, int g, int b) { return b > r + 20 && b > g && r < 90; }
    static bool Orange(int r, int g, int b) { return r > 180 && g > 110 && b < 90; }
    // The share of pixels in a band across the middle (x from x0 to x1) that pass `pass`.
    static float BandShare(const eng::Image& frame, int y, bool (*pass)(int, int, int), int x0 = 200,
                           int x1 = 760) {
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 3;
            n += pass(frame.rgb[i], frame.rgb[i + 1], frame.rgb[i + 2]);
        }
        return float(n) / float(x1 - x0);
    }
    // The share of the band that is the panels' dark blue.
    static float PanelShare(const eng::Image& frame, int y) { return BandShare(frame, y, DarkBlue); }
    // The frame on screen, written beside the test binary as `file`, and the share of a narrower
    // band across its middle that passes `pass`.
    static float Shot(const char* file, int y, bool (*pass)(int, int, int)) {
        const eng::Image frame = tarn::test::Picture(file);
        if (!frame.valid()) return 0.0f;
        return BandShare(frame, y, pass, 330, 630);
    }

  private:
    tarn::test::TempDir m_Data;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
};

TEST_F(CatchResultView, TheResultPanelThenTheCatchList) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::GameManager::Instance()->PlayerLV(10);
    Land(tarn::FishType::LargeMouthBass, Size::Big, 2345.6f, 48.7f);
    eng::FindObjectOfType<tarn::LandingGUI>()->startMissionClear();
    Step(3);
    const eng::Image result = tarn::test::Picture("landing_result.png");
    ASSERT_TRUE(result.valid());
    EXPECT_GT(PanelShare(result, 290), 0.5f) << "the result panel covers the middle";

    eng::FindObjectOfType<tarn::LandingGUI>()->CastingReturn();
    Land(tarn::FishType::BlueGill, Size::Small, 180.0f, 14.2f);
    eng::FindObjectOfType<tarn::LandingGUI>()->CastingReturn();
    Land(tarn::FishType::Crappie, Size::Middle, 612.3f, 27.9f);
    eng::FindObjectOfType<tarn::LandingGUI>()->CastingReturn();
    Step(2);
    eng::Transform* list = tarn::InGameGUIManager::Instance()->transform()->Find("FishLogGUI");
    ASSERT_TRUE(list);
    list->gameObject()->GetComponent<tarn::FishLogGUI>()->OpenFishLog(tarn::FishLogGUI::OpenType::PauseState);
    Step(3);
    const eng::Image catches = tarn::test::Picture("catch_list.png");
    ASSERT_TRUE(catches.valid());
    EXPECT_GT(PanelShare(catches, 120), 0.5f) << "the list covers the screen";
    EXPECT_EQ(tarn::PlayerManager::Instance()->getFishList().size(), 3u);
}

}  // namespace

namespace {

TEST_F(CatchResultView, TheFreeFishingEndBanner) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    // The end moves to the clock's next minute.
    tarn::TimeManage* clock = tarn::TimeManage::Instance();
    ASSERT_TRUE(tarn::StageFlow::Instance()->IsTimeTimer());
    clock->endTimeHour = clock->ShownHour();
    clock->endTimeMinutes = clock->ShownMinute() + 1;
    eng::Transform* banner = tarn::InGameGUIManager::Instance()->transform()->Find("FishingEndGUI");
    // A game minute is about three seconds.
    for (int i = 0; i < 120 && !(banner && banner->gameObject()->activeSelf()); ++i) Step();
    ASSERT_TRUE(banner && banner->gameObject()->activeSelf())
        << int(tarn::GameManager::Instance()->GameStatus()) << " " << clock->ShownHour() << ":"
        << clock->ShownMinute() << " end " << clock->m_EndTimeExtensionHour << ":"
        << clock->m_EndTimeExtensionMinute << " " << tarn::StageFlow::Instance()->IsTimeTimer();
    Step(12);  // part of the way into its fade
    const eng::Image frame = tarn::test::Picture("time_up.png");
    ASSERT_TRUE(frame.valid());
    EXPECT_TRUE(tarn::GameManager::Instance()->IsTimeUpFlag);
}

}  // namespace

namespace {

// Each panel of the outing (written beside the test binary to look at): the catch result with its
// level-up window (panel_level_up.png), the pause menu (panel_pause.png) and its retire question
// (panel_retire.png), the catch list in its pause state (panel_catch_list.png) with its quit question
// (panel_quit.png), and the mission clear's sign (panel_mission_clear.png).
TEST_F(CatchResultView, EachPanelOfTheOuting) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::InGameGUIManager* hud = tarn::InGameGUIManager::Instance();
    tarn::LandingGUI* panel = eng::FindObjectOfType<tarn::LandingGUI>();
    ASSERT_NE(panel, nullptr);

    // A new player's first catch: the result pops open and the level-up window follows.
    Land(tarn::FishType::LargeMouthBass, Size::Big, 1850.0f, 44.5f);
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

    // The mission clear's sign over the HUD (the catch list opens after it): it fades in after a
    // short wait and its bounce.
    panel->mMissionClearGUI->SetActive(true);
    Step(75);
    EXPECT_GT(Shot("panel_mission_clear.png", 330, Orange), 0.5f) << "the mission clear's sign";
}

}  // namespace
