// The lesson's titled steps and the target camera drawn for real, on the phone's 1280 x 720 and
// 640 x 360 screens in both languages: the lesson's first title with the cast button's arrow, the second
// after the splash-down, the third with the arrow at the hook gauge; the target icon on a marked
// fish in the small view and the view locked on it. The frames are written beside the test binary
// (lesson_*.png, target_*.png) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/fish/Fish.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/language/LanguageManager.h"
#include "game/outing/CastPointCamera.h"
#include "game/shop/EquipWindow.h"
#include "game/shop/ItemManager.h"
#include "tests/support/HudAreas.h"
#include "tests/support/TutorialFixture.h"
#include "tests/window/WindowFixture.h"

namespace tarn {
namespace {

struct LessonShotCase {
    int w, h;
    bool japanese;
};
inline void PrintTo(const LessonShotCase& c, std::ostream* os) {
    *os << c.w << " x " << c.h << (c.japanese ? " Japanese" : " English");
}
std::string LessonShotName(const LessonShotCase& c) {
    return std::to_string(c.w) + "x" + std::to_string(c.h) + (c.japanese ? "_jp" : "_en");
}

class LessonAndTargetView : public test::TutorialFixture,
                            public ::testing::WithParamInterface<LessonShotCase> {
  protected:
    void Configure(eng::EngineConfig& config) override {
        config.width = GetParam().w;
        config.height = GetParam().h;
    }
    void SetUp() override {
        // The scenario's headless engine, drawing to a real window.
        GameSceneFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
        m_Window = std::make_unique<eng::sdl::SdlPlatform>();
        if (!test::OpenHidden(*m_Window, GetParam().w, GetParam().h)) GTEST_SKIP() << test::kNoWindow;
        m_Watch = std::make_unique<test::ScreenWatch>();
        Boot();
        LanguageManager::Instance().SetLanguage(GetParam().japanese ? SystemLanguage::Japanese
                                                                    : SystemLanguage::English);
    }
    void TearDown() override {
        Draw(true);
        m_Watch.reset();
        m_Window.reset();
        TutorialFixture::TearDown();
        eng::Screen::SetSize(1280, 720);
    }
    // Software GL draws slowly: between the pictures the frames go to a null renderer.
    void Draw(bool on) {
        if (on && m_Parked) {
            eng::RenderSystem::SetRenderer(std::move(m_Parked));
        } else if (!on && !m_Parked && m_Window && m_Window->isOpen()) {
            m_Parked = eng::RenderSystem::SetRenderer(std::make_unique<eng::NullRenderer>());
        }
    }
    // The frame after a few drawn ones, written as `stem`_<size>_<language>.png.
    eng::Image Shot(const std::string& stem) {
        Draw(true);
        Step(3);
        eng::Image frame = test::Picture(stem + "_" + LessonShotName(GetParam()) + ".png");
        Draw(false);
        return frame;
    }
    // Gold pixels of the lesson's arrow in a screen box (pixels from the lower left).
    static int Gold(const eng::Image& frame, const eng::Rect& box) {
        int n = 0;
        for (int y = std::max(0, int(box.y)); y < std::min(frame.height, int(box.y + box.height)); ++y)
            for (int x = std::max(0, int(box.x)); x < std::min(frame.width, int(box.x + box.width)); ++x) {
                const size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 3;
                n += frame.rgb[i] > 200 && frame.rgb[i + 1] > 160 && frame.rgb[i + 2] < 80;
            }
        return n;
    }
    // A tap with the first finger, which the outing's HUD reads.
    void FirstFingerTap(eng::GameObject* go) {
        ASSERT_TRUE(go);
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        feed->Down(0, p.x, p.y);
        Step();
        feed->Up(0);
        Step(2);
    }
    // A part's drawn area in screen pixels from the lower left.
    static eng::Rect ScreenArea(eng::GameObject* go) {
        eng::Rect r;
        test::AreaOf(go, r);
        return eng::Rect(r.x + 0.5f * float(eng::Screen::width()), r.y + 0.5f * float(eng::Screen::height()),
                         r.width, r.height);
    }

  private:
    std::unique_ptr<eng::sdl::SdlPlatform> m_Window;
    std::unique_ptr<test::ScreenWatch> m_Watch;
    std::unique_ptr<eng::IRenderer> m_Parked;
};

TEST_P(LessonAndTargetView, TheLessonsTitlesAndTheHookGaugesArrow) {
    if (IsSkipped()) return;
    Draw(false);
    EnterLesson(true);
    bool hook = false;
    onWaiting = [&](int step) {
        if (step == int(Main::TutorialCastingPoint)) Shot("lesson_cast");
        if (step == int(Main::TutorialCastingEnd)) Shot("lesson_action");
        if (step == int(Main::TutorialHook) && !hook) {
            hook = true;
            const eng::Image frame = Shot("lesson_hook");
            // The arrow's gold stands right of the hook gauge, level with it.
            const eng::Rect gauge = ScreenArea(test::HudPart("TensionGauge"));
            const eng::Rect beside(gauge.x + gauge.width, gauge.y - gauge.height, gauge.height * 4.0f,
                                   gauge.height * 3.0f);
            EXPECT_GT(Gold(frame, beside), 20) << "no arrow beside the gauge " << test::Describe(gauge);
        }
    };
    ASSERT_TRUE(PlayLesson(1, int(Main::TutorialHook))) << "stopped in step " << StepNow();
    EXPECT_TRUE(hook);
}

TEST_P(LessonAndTargetView, TheTargetIconOnTheMarkedAndTheLockedFish) {
    if (IsSkipped()) return;
    Draw(false);
    Record(Status::FreeFishing, 9, 0, Weather::Sunny);
    Enter();
    RunFor(1.0f);
    const auto& fishes = FishManager::Instance()->FishList();
    ASSERT_FALSE(fishes.empty());
    Fish* fish = nullptr;
    for (size_t i = 0; i < fishes.size(); ++i)
        if (Fish* f = fishes[i].Get()) {
            f->set_enabled(false);
            f->transform()->set_position({500.0f + 3.0f * float(i), -200.0f, 500.0f});
            if (!fish) fish = f;
        }
    FirstFingerTap(eng::GameObject::Find("StandUpButton"));
    RunFor(1.0f);
    ItemManager::Instance()->FlagOn(1 << CommonGUI::TargetItem);
    CommonGUI* common = CommonGUI::Instance();
    common->startTargetMode();
    CastPointCamera* view = cameras()->getCastPointCamera();
    fish->transform()->set_position(view->GetFishRangeBoxPos());
    Step(3);
    ASSERT_TRUE(common->m_TargetIcon->activeInHierarchy());
    // The lure window the first stand-up brought out lies over the target button: put it away by
    // its tab first, as a player would.
    auto* lures = InGameGUIManager::Instance()->m_EquipWindow->GetComponent<EquipWindow>();
    ASSERT_TRUE(lures);
    FirstFingerTap(lures->m_CloseButton->transform()->Find("Panel/Tab")->gameObject());
    ASSERT_TRUE(RunUntil([&] { return lures->CurrentState() == EquipWindow::State::Close; }, 2.0f));
    Shot("target_marked");
    FirstFingerTap(common->m_TargetButton->gameObject());
    ASSERT_TRUE(view->FishFlag());
    RunFor(1.0f);
    Shot("target_locked");
}

INSTANTIATE_TEST_SUITE_P(Phones, LessonAndTargetView,
                         ::testing::Values(LessonShotCase{1280, 720, true}, LessonShotCase{1280, 720, false},
                                           LessonShotCase{640, 360, true}, LessonShotCase{640, 360, false}),
                         [](const ::testing::TestParamInfo<LessonShotCase>& info) {
                             return LessonShotName(info.param);
                         });

}  // namespace
}  // namespace tarn
