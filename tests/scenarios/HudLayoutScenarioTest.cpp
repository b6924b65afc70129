// The outing's HUD laid out on four screens of the phone's shape, from 640 x 360 to 1920 x 1080: in
// each panel the controls and displays a player sees at once lie on the screen and clear of each
// other, the sonar off the stick and the map off STAND among them, and the whole layout is the
// 1280 x 720 one scaled, so the recorded touch scripts meet the same buttons at that size.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/sprite/BaseSprite.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/CastPointCamera.h"
#include "tests/support/HudAreas.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

using test::AreaOf;
using test::Describe;
using test::HudPart;
using test::Overlap;
using test::ScreenSize;

// What is on screen together: the displays of every phase and each panel's own parts.
const std::vector<std::string> kAlways = {"SonarFace", "MiniMap", "TimeManage"};
const std::map<std::string, std::vector<std::string>> kPanels = {
    {"boat", {"VirtualPad", "StandUpButton"}},
    // The cast point's picture with its full-screen switch in its corner.
    {"casting", {"CastButton", "LeftMoveButton", "RightMoveButton", "SitDownButton", "CameraFrame"}},
    // The lure's stick and the camera pad's set both, after the splash-down.
    {"retrieve",
     {"AnalogPad", "AppealGauge", "BackCastingButton", "LineLengthGUI", "CameraController",
      "ActionButtonGUI"}},
    {"fight",
     {"RodLeft", "RodRight", "RodUp", "ReelButton", "TensionGauge", "FishLifeGauge", "LineLengthGUI",
      "CameraController"}},
};

// Shows the part and every hidden ancestor, as its panel would.
void Show(eng::GameObject* go) {
    std::vector<eng::GameObject*> chain;
    for (eng::Transform* t = go->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!(*it)->activeSelf()) (*it)->SetActive(true);
}

class HudLayout : public test::OutingFixture, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    // The screen is the device's from the start: the game takes its scales at the boot.
    void Configure(eng::EngineConfig& config) override {
        config.width = GetParam().w;
        config.height = GetParam().h;
    }
    void TearDown() override {
        OutingFixture::TearDown();
        eng::Screen::SetSize(1280, 720);
    }

    // Shows every part of the panel with the displays and returns their areas by name.
    std::map<std::string, eng::Rect> Areas(const std::vector<std::string>& names) {
        std::map<std::string, eng::Rect> areas;
        for (const std::string& name : names) {
            eng::GameObject* go = HudPart(name);
            EXPECT_NE(go, nullptr) << name << " is not on the HUD";
            if (go) Show(go);
        }
        Step(2);  // the parts scale when first shown and place themselves in their first frames
        for (const std::string& name : names) {
            eng::Rect r;
            if (eng::GameObject* go = HudPart(name); go && AreaOf(go, r))
                areas[name] = r;
            else
                ADD_FAILURE() << name << " draws nothing";
        }
        return areas;
    }
};

TEST_P(HudLayout, EachPanelsPartsLieOnTheScreenAndClearOfEachOther) {
    Record(Status::FreeFishing, 6, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return hud()->OpenGUI() != nullptr; }, 4.0f));
    const float halfW = float(GetParam().w) / 2.0f, halfH = float(GetParam().h) / 2.0f;
    for (const auto& [panel, own] : kPanels) {
        // The aim shows the cast point's picture in its corner, with its frame and switch.
        if (CastPointCamera* view = cameras()->getCastPointCamera())
            view->gameObject()->SetActive(panel == "casting");
        std::vector<std::string> names = kAlways;
        names.insert(names.end(), own.begin(), own.end());
        const std::map<std::string, eng::Rect> areas = Areas(names);
        for (auto a = areas.begin(); a != areas.end(); ++a) {
            const eng::Rect& r = a->second;
            EXPECT_TRUE(r.x >= -halfW - 0.5f && r.y >= -halfH - 0.5f && r.x + r.width <= halfW + 0.5f &&
                        r.y + r.height <= halfH + 0.5f)
                << panel << ": " << a->first << " " << Describe(r) << " leaves the screen";
            for (auto b = std::next(a); b != areas.end(); ++b)
                EXPECT_FALSE(Overlap(a->second, b->second))
                    << panel << ": " << a->first << " " << Describe(a->second) << " covers " << b->first
                    << " " << Describe(b->second);
        }
    }
}

TEST_P(HudLayout, TheLayoutIsTheTunedOneScaledToTheScreen) {
    Record(Status::FreeFishing, 6, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return hud()->OpenGUI() != nullptr; }, 4.0f));
    // Where the parts stand at 1280 x 720, worked out from the layout: the sonar 140 px in from the
    // left and 160 down from the top, the map 120 in from the right and 140 down, the reel 260 in
    // from the right and 130 up from the bottom, the rod-up button 100 in and 330 up.
    struct Case {
        const char* name;
        float x, y;  // centre at 1280 x 720, pixels from the screen's centre
    };
    const Case kCases[] = {{"SonarFace", -500, 200},
                           {"MiniMapSprite", 520, 220},
                           {"ReelButton", 380, -230},
                           {"RodUp", -540, -30}};
    const float k = float(GetParam().h) / 720.0f;  // all four screens have the phone's 16:9 shape
    for (const Case& c : kCases) {
        eng::GameObject* go = HudPart(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        Show(go);
        Step(2);
        eng::Rect r;
        ASSERT_TRUE(AreaOf(go, r)) << c.name;
        EXPECT_NEAR(r.x + r.width / 2, c.x * k, 0.5f) << c.name;
        EXPECT_NEAR(r.y + r.height / 2, c.y * k, 0.5f) << c.name;
    }
}

TEST_P(HudLayout, SonarIconsKeepTheirSizeAgainstTheFace) {
    Record(Status::FreeFishing, 6, 0, Weather::Sunny);
    Enter();
    ASSERT_TRUE(RunUntil([] { return hud()->OpenGUI() != nullptr; }, 4.0f));
    RunFor(2.0f);  // the registry hands the nearest fish to the icons every 1.5 s
    const float k = float(GetParam().h) / 720.0f;
    eng::GameObject* face = HudPart("SonarFace");
    ASSERT_NE(face, nullptr);
    eng::Rect f;
    ASSERT_TRUE(AreaOf(face, f));
    EXPECT_NEAR(f.width, 220.0f * k, 0.5f);
    // An icon is 24 px at 1280 x 720 and scales with the face.
    int shown = 0;
    for (eng::BaseSprite* s : HudPart("SonarMask")->GetComponentsInChildren<eng::BaseSprite>()) {
        if (!s->enabled() || !s->rendererEnabled()) continue;
        EXPECT_NEAR(s->WorldRect().width, 24.0f * k, 0.5f);
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, HudLayout, ::testing::ValuesIn(test::kPhoneScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return test::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tarn
