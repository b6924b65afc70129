// The soak's watch of the controls: which controls on screen lead somewhere, and a screen left with no
// way on (no live control, a back key that does nothing) reported as stuck after a minute, once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screen/ControlCensus.h"
#include "game/screen/TouchBlocker.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::SpriteButton;

// Gives the buttons a method to lead to. Go does nothing, since the census asks whether a control
// has somewhere to go and the tests here never press one.
class CensusTarget : public eng::Behaviour {
  public:
    void Go() {}
    TARN_METHODS(CensusTarget, Go);
};

class ControlCensusTest : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tarn::TouchBlocker::Install();
        GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        target = GameObject::Create("Target")->AddComponent<CensusTarget>();
    }
    void TearDown() override {
        // The press check is set on the SpriteButton class and not on one button, so it would
        // outlive this test if it were not cleared.
        SpriteButton::SetPressCheck(nullptr);
        EngineFixture::TearDown();
    }
    // A 112-pixel button whose centre is (640 + x, 360) on the screen, 1 unit to a pixel.
    SpriteButton* Button(const char* name, float x, float z = -1.0f, GameObject* parent = nullptr) {
        // A smaller z is nearer the viewer. The default of -1 leaves room for a window's filter at
        // -2 and for that window's own button at -3.
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->set_position({x, 0, z});
        go->AddComponent<eng::Sprite>("Common", "button_action_fast");
        go->AddComponent<eng::BoxCollider>()->set_size({112, 112, 1});
        auto* button = go->AddComponent<SpriteButton>();
        // Every button starts out live; a test then takes away the one thing it is about.
        button->SetTarget(SpriteButton::Event::Pressed, target->gameObject(), "Go");
        return button;
    }
    static std::vector<std::string> LiveNames() {
        std::vector<std::string> names;
        for (const auto& c : tarn::ControlCensus::LiveControls()) names.push_back(c.name);
        return names;
    }
    CensusTarget* target = nullptr;
};

TEST_F(ControlCensusTest, ASpriteButtonIsLiveOnlyWhenShownOnScreenTouchableAndHeard) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(SpriteButton*);
        bool live;
    };
    const Case cases[] = {
        {"a shown button with a target", [](SpriteButton*) {}, true},
        {"one with only a listener",
         [](SpriteButton* b) {
             // Clearing the target first leaves the Down listener as the sole reason for the
             // button to count as live.
             b->SetTarget(SpriteButton::Event::Pressed, nullptr, "");
             b->AddHandler(SpriteButton::Event::Down, [](SpriteButton*) {});
         },
         true},
        {"one with neither target nor listener",
         [](SpriteButton* b) { b->SetTarget(SpriteButton::Event::Pressed, nullptr, ""); }, false},
        {"a hidden one", [](SpriteButton* b) { b->gameObject()->SetActive(false); }, false},
        {"a switched-off one", [](SpriteButton* b) { b->set_enabled(false); }, false},
        {"one whose box is off",
         [](SpriteButton* b) { b->GetComponent<eng::BoxCollider>()->set_enabled(false); }, false},
        {"one off the screen's right edge",
         [](SpriteButton* b) {
             // The centre goes to screen x 1440 and the left edge to 1384, so no part is left
             // within the 1280 pixels.
             b->transform()->set_position({800, 0, -1});
         },
         false},
        {"one half over the screen's edge",
         [](SpriteButton* b) {
             // The centre goes to screen x 1280, so the left half, 1224 to 1280, can still be
             // touched and that is enough.
             b->transform()->set_position({640, 0, -1});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteButton* b = Button("Probe", 100);
        c.spoil(b);
        // No frame is stepped after the change, so the census has to read the buttons as they
        // stand at the call and not from a list kept since the last frame.
        EXPECT_EQ(LiveNames(), c.live ? std::vector<std::string>{"Probe"} : std::vector<std::string>{});
        eng::DestroyImmediate(b->gameObject());
    }
}

TEST_F(ControlCensusTest, TheBoxIsThePartOnTheScreenInPixels) {
    Button("Edge", 640);  // centre on the right edge: x from 1224 to 1336, cut at 1280
    const auto controls = tarn::ControlCensus::LiveControls();
    // Guards the indexing below, which would read past the end of an empty list.
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_TRUE(controls[0].hasBox);
    EXPECT_FLOAT_EQ(controls[0].box.x, 1224.0f);
    EXPECT_FLOAT_EQ(controls[0].box.width, 56.0f);
    // Vertically nothing is cut: the centre at 360 less half of 112 gives 304, with the full
    // height kept.
    EXPECT_FLOAT_EQ(controls[0].box.y, 304.0f);
    EXPECT_FLOAT_EQ(controls[0].box.height, 112.0f);
}

TEST_F(ControlCensusTest, AWindowsFilterTakesTheScreenBehindItOutButNotTheWindowsOwnButtons) {
    Button("Behind", 100, -1.0f);
    GameObject* window = GameObject::Create("Window");
    GameObject* filter = GameObject::Create("Filter", window->transform());
    // Between the two buttons in depth: in front of Behind at -1 and behind Close at -3. That
    // order decides which of them the filter covers.
    filter->transform()->set_position({0, 0, -2.0f});
    filter->AddComponent<tarn::TouchBlocker>();
    Button("Close", -100, -3.0f, window);
    EXPECT_EQ(LiveNames(), std::vector<std::string>{"Close"});
    // Hides the filter and the Close button together, as both are children of the window.
    window->SetActive(false);
    Step();  // the blocker hidden in a frame still blocks in that frame
    EXPECT_EQ(LiveNames(), std::vector<std::string>{"Behind"});
}

TEST_F(ControlCensusTest, ACanvasPanelCoversTheSpriteButtonUnderItAndACanvasButtonNeedsAListener) {
    // Covers x 584 to 696 and y 304 to 416, wholly within the panel's 490 to 790 and 260 to 460.
    Button("Under", 0);
    auto* canvas = GameObject::Create("Canvas")->AddComponent<eng::ui::Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    eng::ui::RectTransform::Of(panel)->set_sizeDelta(eng::Vector2(300, 200));
    panel->AddComponent<eng::ui::Image>();
    auto* button = panel->AddComponent<eng::ui::Button>();
    // The panel covers the sprite button even while it leads nowhere itself, so neither of the two
    // is listed.
    EXPECT_EQ(LiveNames(), std::vector<std::string>{}) << "a panel button with no listener leads nowhere";
    button->onClick.AddListener([] {});
    EXPECT_EQ(LiveNames(), std::vector<std::string>{"Panel"});
}

// A minute and a bit of frames with the watch on; returns the stuck lines logged.
class ControlWatchTest : public ControlCensusTest {
  protected:
    // Each call opens a new log capture, so the result counts the reports of this stretch alone.
    // The time without a way on carries over from call to call although Start is called again,
    // which lets a test look at 58 seconds and then at 4 more.
    size_t StuckLinesOver(float seconds) {
        eng::LogCapture log;
        tarn::ControlWatch::Start(1.0f, 60.0f);
        // The fixture runs 30 frames to the second.
        Step(int(seconds * 30));
        censusLines = log.Count("controls: t=");
        // The last line of any kind, or empty text when nothing was logged, because back() may not
        // be called on an empty list.
        lastLine = log.Lines().empty() ? "" : log.Lines().back().text;
        return log.Count("stuck screen: no control has led anywhere for 60 s");
    }
    size_t censusLines = 0;
    std::string lastLine;
};

TEST_F(ControlWatchTest, AScreenWithNoWayOnIsReportedStuckOnceAfterAMinute) {
    // A switched-off button is on the screen but not live, and no back key check is set, so there
    // is no way on.
    Button("Dead", 100)->set_enabled(false);
    EXPECT_EQ(StuckLinesOver(58.0f), 0u) << "not yet a minute";
    EXPECT_EQ(StuckLinesOver(4.0f), 1u);
    EXPECT_EQ(StuckLinesOver(30.0f), 0u) << "reported once, not every frame after";
    // The three stretches add up to 92 seconds. Reporting does not restart the count, and the
    // bound leaves 2 seconds of slack.
    EXPECT_GE(tarn::ControlWatch::SecondsWithoutWayOn(), 90.0f);
}

TEST_F(ControlWatchTest, ANormalScreenIsNotStuckAndItsControlsAreLoggedEachSecond) {
    Button("Start", 100);
    EXPECT_EQ(StuckLinesOver(90.0f), 0u);
    // One line a second for 90 seconds; the tolerance of one allows for where the first and last
    // fall.
    EXPECT_NEAR(double(censusLines), 90.0, 1.0);
    // The four numbers are x, y, width and height in pixels: the centre at 740 and 360 less 56
    // gives 684 and 304.
    EXPECT_NE(lastLine.find("live=1 back=off | 684,304,112,112 Start"), std::string::npos) << lastLine;
}

TEST_F(ControlWatchTest, ABackKeyThatLeadsOnKeepsAScreenWithoutControlsFromBeingStuck) {
    bool back = true;
    // The check captures back by reference, so setting it to false further down changes the answer
    // without registering a new check.
    tarn::ControlCensus::SetBackKeyCheck([&back] { return back; });
    EXPECT_EQ(StuckLinesOver(90.0f), 0u);
    EXPECT_NE(lastLine.find("live=0 back=on"), std::string::npos) << lastLine;
    back = false;
    // By now 148 seconds have passed without a live control, but just 58 of them without a back
    // key that leads on.
    EXPECT_EQ(StuckLinesOver(58.0f), 0u) << "the minute counts from when the back key stopped leading on";
    EXPECT_EQ(StuckLinesOver(4.0f), 1u);
}

TEST_F(ControlWatchTest, AControlThatComesBackEndsTheStuckTimeAndAllowsANewReport) {
    SpriteButton* b = Button("Sometimes", 100);
    b->set_enabled(false);
    EXPECT_EQ(StuckLinesOver(62.0f), 1u);
    b->set_enabled(true);
    EXPECT_EQ(StuckLinesOver(2.0f), 0u);
    // One live control sets the time back to zero instead of pausing it, so the next report needs
    // a full minute again.
    EXPECT_FLOAT_EQ(tarn::ControlWatch::SecondsWithoutWayOn(), 0.0f);
    b->set_enabled(false);
    EXPECT_EQ(StuckLinesOver(62.0f), 1u) << "a second dead end is a second report";
}

}  // namespace
