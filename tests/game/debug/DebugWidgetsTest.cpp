// The debug widgets, the fps label's canvas text, the backend manager's creation flag and the
// revision label, as the scenes use them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "game/debug/BaseDebugManager.h"
#include "game/debug/DebugManager.h"
#include "game/debug/FpsManager.h"
#include "game/device/AppInfo.h"
#include "game/menus/RevisionTextManager.h"
#include "game/online/NCMBEventManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::ui::GUI;
using eng::ui::GUICall;

// Draws one of each widget every pass and remembers what the buttons answered.
class WidgetScreen : public tarn::BaseDebugManager {
  public:
    // pressed stays true once a press has been answered, so a test can look at it some frames
    // later. held is overwritten in each pass and tells only about the latest one.
    bool pressed = false, held = false;
    void OnGUI() override {
        // The widget call has to stand left of the ||. The other way round, a pressed value of
        // true would skip the call, and the button would no longer be drawn or counted among the
        // calls.
        pressed = DebugGUIButton({10, 20, 100, 30}, "Button") || pressed;
        held = DebugGUIRepeatButton({200, 20, 100, 30}, "Repeat");
        DebugGUIBox({10, 100, 200, 100}, "Box");
        DebugGUILabel({300, 100, 100, 40}, "Label");
    }
};

class DebugWidgets : public tarn::test::EngineFixture {
  protected:
    // Puts a fresh parameter set in place of whatever the manager got when it was added. Call it
    // before making the component under test, since some of them read the flags as soon as they
    // are created.
    tarn::DebugManager* Debug(bool master, bool fps = false, bool revision = false) {
        auto* debug = eng::GameObject::Create("DebugManager")->AddComponent<tarn::DebugManager>();
        auto params = std::make_shared<tarn::DebugParams>();
        params->isDebugMode = master;
        params->isDrawFPSFlag = fps;
        params->isDrawRevisionFlag = revision;
        debug->debugParams = params;
        return debug;
    }
};

TEST_F(DebugWidgets, TheFourWidgetsDrawAtTheirScaledRectangles) {
    // 1920 x 810 over the 960 x 540 design: scales (2, 1.5); sizes take the smaller, 1.5.
    auto* camera = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    // The resolution must be set before AppInfo is made, because AppInfo works out its scales
    // once, at creation.
    camera->set_targetResolution({1920, 810});
    eng::GameObject::Create("AppInfo")->AddComponent<tarn::AppInfo>();
    auto* screen = eng::GameObject::Create("screen")->AddComponent<WidgetScreen>();
    Step();
    struct Case {
        GUICall::Kind kind;
        const char* text;
        eng::Rect rect;
    };
    // Positions scale per axis while both sizes use the smaller scale. For the box, x is 10 * 2 =
    // 20, y is 100 * 1.5 = 150, and the size 200 x 100 becomes 300 x 150; with the x scale its
    // width would be 400.
    const Case kCases[] = {{GUICall::Kind::Button, "Button", {20, 30, 150, 45}},
                           {GUICall::Kind::RepeatButton, "Repeat", {400, 30, 150, 45}},
                           {GUICall::Kind::Box, "Box", {20, 150, 300, 150}},
                           {GUICall::Kind::Label, "Label", {600, 150, 150, 60}}};
    // Calls are listed in the order OnGUI draws them, which the cases above follow. The count is
    // asserted first so that the loop can't index past the end.
    ASSERT_EQ(GUI::Calls().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(GUI::Calls()[i].kind, kCases[i].kind) << kCases[i].text;
        EXPECT_EQ(GUI::Calls()[i].text, kCases[i].text);
        EXPECT_EQ(GUI::Calls()[i].rect, kCases[i].rect) << kCases[i].text;
    }
    EXPECT_FALSE(screen->pressed);
}

TEST_F(DebugWidgets, AButtonAnswersAPressAndARepeatButtonWhileHeld) {
    auto* screen = eng::GameObject::Create("screen")->AddComponent<WidgetScreen>();
    tarn::test::TouchFeed feed(engine());
    // Touches count y from the bottom of the screen and widget rectangles from the top, so each
    // touch below is given as h minus the rectangle's y.
    const float h = float(eng::Screen::height());
    Step();
    // Press the middles of the rectangles the widgets were drawn at (top-left origin).
    ASSERT_EQ(GUI::Calls().size(), 4u);
    // The rectangles are copied because each later pass draws the widgets again. Taking them from
    // the calls also spares the test from knowing the scale used when there is no AppInfo.
    const eng::Rect button = GUI::Calls()[0].rect, repeat = GUI::Calls()[1].rect;
    feed.Down(0, repeat.x + repeat.width / 2, h - (repeat.y + repeat.height / 2));
    Step();
    EXPECT_TRUE(screen->held);
    Step();
    EXPECT_TRUE(screen->held) << "held in every pass while down";
    feed.Up(0);
    Step();
    Step();
    EXPECT_FALSE(screen->held);
    feed.Down(0, button.x + button.width / 2, h - (button.y + button.height / 2));
    Step();
    feed.Up(0);
    Step();
    EXPECT_TRUE(screen->pressed);
}

TEST_F(DebugWidgets, TheFpsCanvasTextShowsTheCountOnlyWhileItsFlagIsSet) {
    // The master switch is off here: the fps text depends on its own flag alone.
    tarn::DebugManager* debug = Debug(false, true);
    auto* fps = eng::GameObject::Create("fps")->AddComponent<tarn::FpsManager>();
    auto* label = eng::GameObject::Create("fpsLabel")->AddComponent<eng::ui::Text>();
    fps->fpsLabelText = label;
    // Four frames of 0.25 s add up to exactly 1 s, which closes the first counting window at 4.
    for (int i = 0; i < 4; ++i) engine().Step(0.25f);
    EXPECT_EQ(label->text(), "FPS:4");
    // With the flag clear the text is emptied every frame, and comes back with the next new count.
    debug->debugParams->isDrawFPSFlag = false;
    engine().Step(0.25f);
    EXPECT_EQ(label->text(), "");
    // Only the canvas text is emptied. The count goes on, and the manager's own label keeps the
    // last result.
    EXPECT_EQ(fps->fpsLabel, "FPS:4");
    debug->debugParams->isDrawFPSFlag = true;
    // With the frame run while the flag was clear, these three close a second window, again at 4.
    // An unchanged count isn't written, so the text stays empty although the flag is set.
    for (int i = 0; i < 3; ++i) engine().Step(0.25f);
    EXPECT_EQ(label->text(), "") << "the same count of 4 is not shown again";
    // Two frames of 0.5 s close a window at 2. This differs from 4, so the text is written again.
    for (int i = 0; i < 2; ++i) engine().Step(0.5f);
    EXPECT_EQ(label->text(), "FPS:2");
}

TEST_F(DebugWidgets, TheBackendManagerTellsTheDebugManagerItExistsOnlyInDebugMode) {
    for (bool master : {false, true}) {
        tarn::DebugManager* debug = Debug(master);
        eng::GameObject::Create("NCMBEventManager")->AddComponent<tarn::NCMBEventManager>();
        // Checked without running a frame: the backend manager reports itself while its component
        // is being added, so the debug manager has to exist before it.
        EXPECT_EQ(debug->IsCreateNCMBEventManagerFlag(), master);
        eng::Destroy(debug->gameObject());
        // Destroy is carried out by the step, so the old debug manager is gone before the next
        // round makes its own.
        Step();
    }
}

TEST_F(DebugWidgets, TheBackendManagerNeverMakesADebugManager) {
    eng::GameObject::Create("NCMBEventManager")->AddComponent<tarn::NCMBEventManager>();
    EXPECT_FALSE(tarn::DebugManager::IsCreateAlive());
}

TEST_F(DebugWidgets, TheRevisionLabelStaysAcrossScenesOnlyWhileItsFlagIsSet) {
    bool withFlag = false;
    // The scene builder holds withFlag by reference and runs at each load, so the value must be
    // set before LoadSceneImmediate is called.
    eng::SceneManager::RegisterScene("RevisionA", [&](eng::Scene&) {
        Debug(false, false, withFlag);
        eng::GameObject::Create("RevisionTextManager")->AddComponent<tarn::RevisionTextManager>();
    });
    eng::SceneManager::RegisterScene("RevisionB", [](eng::Scene&) {});
    for (bool flag : {false, true}) {
        withFlag = flag;
        eng::SceneManager::LoadSceneImmediate("RevisionA");
        Step();
        EXPECT_EQ(eng::GameObject::Find("RevisionTextManager") != nullptr, flag) << flag;
        eng::SceneManager::LoadSceneImmediate("RevisionB");
        Step();
        EXPECT_EQ(eng::GameObject::Find("RevisionTextManager") != nullptr, flag) << "after a load, " << flag;
        // A label that outlives its scene isn't removed by loading another, so it is destroyed by
        // hand.
        if (auto* kept = eng::GameObject::Find("RevisionTextManager")) eng::Destroy(kept);
        Step();
    }
}

}  // namespace
