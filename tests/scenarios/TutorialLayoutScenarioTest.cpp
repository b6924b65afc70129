// The lesson's windows and arrows on four screens of the phone's shape: at every step, the text
// window, the instruction banner, the title and the arrows shown lie clear of the controls and gauges that
// the step explains, so the player sees what the words are about.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "game/hud/InGameGUIManager.h"
#include "tests/support/HudAreas.h"
#include "tests/support/TutorialFixture.h"

namespace tarn {
namespace {

using test::ScreenSize;
using Main = InGameGUIManager::TutorialMainState;

// What each step's words (or its banner) are about, by the HUD part's name. Steps that only talk
// (the welcome, the fish on, the catch, the end) and the lure list's own window have none.
const std::map<Main, std::vector<std::string>> kExplains = {
    {Main::TutorialHandleActive, {"VirtualPad"}},
    {Main::TutorialSonarActive, {"SonarFace"}},
    {Main::TutorialMoveStart, {"VirtualPad"}},
    {Main::TutorialTouchFishing, {"StandUpButton"}},
    {Main::TutorialUnderwaterCamera, {"CameraFrame"}},
    {Main::TutorialCastingPointSelect, {"VirtualPad"}},
    {Main::TutorialCastingPoint, {"CastButton"}},
    {Main::TutorialCastingStandby, {"CastButton"}},
    {Main::TutorialCastingEnd, {"LineLengthGUI"}},
    {Main::TutorialLureActionStandby, {"ActionButtonGUI"}},
    {Main::TutorialLureActionStart, {"ActionButtonGUI", "AppealGauge"}},
    {Main::TutorialLureActionEnd, {"AppealGauge"}},
    {Main::TutorialLureActioLevel, {"ActionButtonGUI"}},
    {Main::TutorialTouchReelStandby, {"ReelButton"}},
    {Main::TutorialTouchReel, {"ReelButton", "FishLifeGauge"}},
    // The target the fish is kept in, and the gauge it tires.
    {Main::TutorialTouchReelPerfect, {"HitBoxFrameGUI", "FishLifeGauge"}},
    {Main::TutorialHook, {"TensionGauge"}},
    {Main::TutorialHook2, {"TensionGauge"}},
    {Main::TutorialRod, {"RodLeft", "RodRight"}},
    {Main::TutorialJanpPause, {"RodLeft", "RodRight"}},
    {Main::TutorialFishingFree, {"ReelButton"}},
    {Main::TutorialFishing, {"ReelButton", "TensionGauge", "FishLifeGauge"}},
};

class TutorialLayout : public test::TutorialFixture, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    // The screen is the device's from the start: the game takes its scales at the boot.
    void Configure(eng::EngineConfig& config) override {
        config.width = GetParam().w;
        config.height = GetParam().h;
    }
    void TearDown() override {
        TutorialFixture::TearDown();
        eng::Screen::SetSize(1280, 720);
    }

    // The lesson's own parts that may cover something, by what a failure calls them.
    std::vector<std::pair<std::string, eng::GameObject*>> Covers() const {
        InGameGUIManager* h = hud();
        return {{"the upper window", h->mTextUpWindow.Get()},
                {"the lower window", h->mTextUnderWindow.Get()},
                {"the instruction banner", h->mInstructionFream.Get()},
                {"the title", h->mTitleFream.Get()},
                {"the arrow", h->mArrow0.Get()},
                {"the second arrow", h->mArrow1.Get()}};
    }

    static bool Drawn(const std::string& name, eng::Rect& area) {
        eng::GameObject* part = test::HudPart(name);
        return part && part->activeInHierarchy() && test::AreaOf(part, area);
    }

    // Looks at the step once its parts are up (STAND comes when the boat has stopped).
    void CheckStep(int step) {
        const auto it = kExplains.find(Main(step));
        if (it == kExplains.end() || checked.count(step)) return;
        const std::vector<std::string>& names = it->second;
        FramesUntil(
            [&] {
                eng::Rect area;
                for (const std::string& name : names)
                    if (!Drawn(name, area)) return !Waiting(step);
                return true;
            },
            8.0f);
        if (!Waiting(step)) return;
        checked.insert(step);
        for (const std::string& name : names) {
            eng::Rect area;
            if (!Drawn(name, area)) {
                ADD_FAILURE() << "step " << step << " explains " << name << ", which is not shown";
                continue;
            }
            for (const auto& [what, cover] : Covers()) {
                eng::Rect r;
                if (!cover || !cover->activeInHierarchy() || !test::AreaOf(cover, r)) continue;
                EXPECT_FALSE(test::Overlap(r, area))
                    << "step " << step << ": " << what << " " << test::Describe(r) << " covers " << name
                    << " " << test::Describe(area);
            }
        }
    }

    std::set<int> checked;
};

TEST_P(TutorialLayout, NoStepsWindowOrArrowCoversWhatTheStepExplains) {
    EnterLesson(true);
    // Each step is looked at while it waits for the player.
    onWaiting = [this](int step) { CheckStep(step); };
    ASSERT_TRUE(PlayLesson(1)) << "stopped in step " << StepNow();
    for (const auto& [step, parts] : kExplains) EXPECT_TRUE(checked.count(int(step))) << "step " << int(step);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TutorialLayout, ::testing::ValuesIn(test::kPhoneScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return test::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tarn
