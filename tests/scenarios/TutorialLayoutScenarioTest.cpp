// The lesson's windows and arrows on four screens of the phone's shape: at every step, the text
// window, the instruction banner, the title and the arrows shown lie clear of the controls and gauges that
// the step explains, so the player sees what the words are about, and each arrow points at one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/sprite/BaseSprite.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/SonarIcon.h"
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

// Whether the arrow, drawn over `arrow`, points at `part`: a line from its tip, as long as the arrow
// and its bounce away from what it points at (a quarter of the arrow more), the way its picture
// points (down, up under a parent turned over, or left), reaches the part's area.
bool PointsAt(const eng::Rect& arrow, const std::string& picture, const eng::Rect& part) {
    const float cx = arrow.x + arrow.width * 0.5f, cy = arrow.y + arrow.height * 0.5f;
    // The tips of the pictures lie a tenth of the arrow in from its edge.
    float x = cx, y = arrow.y + arrow.height * 0.1f, dx = 0.0f, dy = -1.0f;
    if (picture == "tu_arrow_up") {
        y = arrow.y + arrow.height * 0.9f;
        dy = 1.0f;
    } else if (picture == "tu_arrow_left") {
        x = arrow.x + arrow.width * 0.1f;
        y = cy;
        dx = -1.0f;
        dy = 0.0f;
    }
    const float reach = 1.25f * std::max(arrow.width, arrow.height);
    for (float d = 0.0f; d <= reach; d += 1.0f) {
        const float px = x + dx * d, py = y + dy * d;
        if (px >= part.x && px <= part.x + part.width && py >= part.y && py <= part.y + part.height)
            return true;
    }
    return false;
}

TEST(TutorialArrowAim, TheTipsLineReachesThePartItPointsAt) {
    // A 64-pixel arrow around (0, 0): the down arrow's tip is at y = -25.6, the up arrow's at 25.6,
    // the left arrow's at x = -25.6; each reaches 80 further, to -105.6 (or 105.6).
    const eng::Rect arrow(-32, -32, 64, 64);
    struct Case {
        const char* picture;
        eng::Rect part;
        bool aimed;
    };
    const Case kCases[] = {
        {"tu_arrow", eng::Rect(-10, -100, 20, 20), true},   // top edge at -80: 54.4 below the tip
        {"tu_arrow", eng::Rect(-10, -130, 20, 20), false},  // top edge at -110: 84.4 below
        {"tu_arrow", eng::Rect(40, -60, 20, 20), false},    // below, but off to the side
        {"tu_arrow", eng::Rect(-10, 40, 20, 20), false},    // above the arrow
        {"tu_arrow_up", eng::Rect(-10, 40, 20, 20), true},
        {"tu_arrow_left", eng::Rect(-100, -10, 20, 20), true},  // right edge at -80
        {"tu_arrow_left", eng::Rect(40, -10, 20, 20), false},   // on the arrow's other side
    };
    for (const Case& c : kCases)
        EXPECT_EQ(PointsAt(arrow, c.picture, c.part), c.aimed) << c.picture << " " << test::Describe(c.part);
}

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
        CheckArrowsAim(step, names);
    }

    // Every arrow shown points at one of the parts the step explains.
    void CheckArrowsAim(int step, const std::vector<std::string>& names) {
        InGameGUIManager* h = hud();
        const std::pair<const char*, eng::GameObject*> arrows[] = {{"the arrow", h->mArrow0.Get()},
                                                                   {"the second arrow", h->mArrow1.Get()}};
        for (const auto& [what, arrow] : arrows) {
            eng::Rect r;
            if (!arrow || !arrow->activeInHierarchy() || !test::AreaOf(arrow, r)) continue;
            const auto* sprite = arrow->GetComponent<eng::BaseSprite>();
            const std::string picture = sprite ? sprite->CurrentSpriteName().value_or("") : "";
            bool aimed = false;
            std::string parts;
            for (const std::string& name : names) {
                eng::Rect area;
                if (Drawn(name, area) && PointsAt(r, picture, area)) aimed = true;
                parts += " " + name + (Drawn(name, area) ? " " + test::Describe(area) : "");
            }
            EXPECT_TRUE(aimed) << "step " << step << ": " << what << " (" << picture << ") at "
                               << test::Describe(r) << " points at none of" << parts;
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

// The sonar's icons keep to its round face while the lesson shows it: each icon shown lies inside the
// face's circle, edge included.
TEST_P(TutorialLayout, EverySonarIconLiesOnTheSonarsFace) {
    EnterLesson(true);
    int looked = 0;
    onWaiting = [&](int step) {
        eng::GameObject* face = test::HudPart("SonarFace");
        eng::Rect rim;
        if (!face || !face->activeInHierarchy() || !test::AreaOf(face, rim)) return;
        ++looked;
        const float cx = rim.x + rim.width * 0.5f, cy = rim.y + rim.height * 0.5f, radius = rim.width * 0.5f;
        for (SonarIcon* icon :
             face->transform()->parent()->gameObject()->GetComponentsInChildren<SonarIcon>()) {
            eng::Rect r;
            if (icon->getTargetFishIndex() < 0 || !test::AreaOf(icon->gameObject(), r)) continue;
            // The corner of the icon farthest from the face's centre.
            const float dx = std::max(std::abs(r.x - cx), std::abs(r.x + r.width - cx));
            const float dy = std::max(std::abs(r.y - cy), std::abs(r.y + r.height - cy));
            EXPECT_LE(std::hypot(dx, dy), radius + 0.5f)
                << "step " << step << ": the icon of fish " << icon->getTargetFishIndex() << " at "
                << test::Describe(r) << " leaves the face " << test::Describe(rim);
        }
    };
    ASSERT_TRUE(PlayLesson(1, int(Main::TutorialCastingEnd))) << "stopped in step " << StepNow();
    EXPECT_GT(looked, 0) << "the sonar was never shown";
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TutorialLayout, ::testing::ValuesIn(test::kPhoneScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return test::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tarn
