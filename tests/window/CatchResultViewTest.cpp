// The catch result and the catch list drawn for real at the HUD's design size (960 x 540): a landed
// bass's panel over the course, then the list of three catches. Both frames are written beside the
// test binary (landing_result.png, catch_list.png) to look at.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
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
    // The share of pixels in a band across the middle that are the panels' dark blue.
    static float PanelShare(const eng::Image& frame, int y) {
        int panel = 0;
        for (int x = 200; x < 760; ++x) {
            const size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 3;
            const int r = frame.rgb[i], g = frame.rgb[i + 1], b = frame.rgb[i + 2];
            panel += b > r + 20 && b > g && r < 90;
        }
        return float(panel) / 560.0f;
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
    const eng::Image result = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(result.valid());
    eng::RenderSystem::CaptureScreenshot(std::string(TARN_TEST_BINARY_DIR) + "/landing_result.png");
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
    const eng::Image catches = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(catches.valid());
    eng::RenderSystem::CaptureScreenshot(std::string(TARN_TEST_BINARY_DIR) + "/catch_list.png");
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
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(frame.valid());
    eng::RenderSystem::CaptureScreenshot(std::string(TARN_TEST_BINARY_DIR) + "/time_up.png");
    EXPECT_TRUE(tarn::GameManager::Instance()->IsTimeUpFlag);
}

}  // namespace
