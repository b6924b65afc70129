/*
 * Checks the immediate-mode GUI: a behaviour issues its calls in OnGUI, and the tests look both at
 * the recorded calls and at what the button calls return. Overlay adds one result per button in
 * each pass, so with one pass a frame the position in its lists is the frame number since the last
 * clear. GUI rectangles count y from the top of the screen and touches from the bottom, so a touch
 * at y lies at 720 - y for the GUI.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/GUI.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Rect;
using eng::ui::GUI;
using eng::ui::GUICall;

class Overlay : public eng::Behaviour {
  public:
    // The tests clear these between scenarios to start counting frames anew.
    std::vector<bool> repeat, click;
    void OnGUI() override {
        GUI::color = eng::Color::white();
        GUI::backgroundColor = eng::Color::black();
        GUI::Box(Rect(0, 0, 480, 270), "debug");
        // Colours are kept with a call as they stand when it is made, so this one reaches the
        // label and the later calls but not the box above.
        GUI::contentColor = eng::Color::cyan();
        eng::ui::GUIStyle big;
        big.fontSize = 30;
        GUI::Label(Rect(10, 10, 200, 40), "FPS 30", big);
        // 960 x 540 grid scaled to the 1280 x 720 screen.
        GUI::matrix = eng::Matrix4x4::Scale(eng::Vector3(4.0f / 3, 4.0f / 3, 1));
        repeat.push_back(GUI::RepeatButton(Rect(30, 60, 150, 60), "+"));
        click.push_back(GUI::Button(Rect(30, 150, 150, 60), "Reset"));
        GUI::matrix = eng::Matrix4x4::identity();
    }
};

class ImmediateGui : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
        overlay = eng::GameObject::Create("Debug")->AddComponent<Overlay>();
    }
    std::unique_ptr<tarn::test::TouchFeed> feed;
    Overlay* overlay = nullptr;
};

TEST_F(ImmediateGui, CallsAreRecordedEachPass) {
    Step();
    const auto& calls = GUI::Calls();
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, GUICall::Kind::Box);
    EXPECT_EQ(calls[0].backgroundColor, eng::Color::black());
    EXPECT_EQ(calls[1].kind, GUICall::Kind::Label);
    EXPECT_EQ(calls[1].text, "FPS 30");
    EXPECT_EQ(calls[1].style.fontSize, 30);
    EXPECT_EQ(calls[1].contentColor, eng::Color::cyan());
    EXPECT_EQ(calls[2].kind, GUICall::Kind::RepeatButton);
    EXPECT_EQ(calls[2].rect, Rect(40, 80, 200, 80)) << "the grid rect in screen pixels";
    EXPECT_EQ(calls[3].rect, Rect(40, 200, 200, 80));
    Step();
    EXPECT_EQ(GUI::Calls().size(), 4u) << "a new pass replaces the last one";
}

TEST_F(ImmediateGui, RepeatButtonIsTrueWhileHeldAndButtonOnRelease) {
    // The "+" button covers screen x 40..240, y 80..160 from the top: (100, 720 - 120) from the bottom.
    feed->Down(0, 100, 600);
    Step(4);
    feed->Up(0);
    Step(2);
    // Four passes with the button held, then false from the frame of the release on.
    EXPECT_EQ(overlay->repeat, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(overlay->click, (std::vector<bool>(6, false)));

    // "Reset" (y 200..280 from the top): true once, in the frame of the release over it.
    overlay->click.clear();
    // 720 - 480 = 240 from the top, inside the button's 200..280.
    feed->Down(0, 100, 480);
    Step();
    feed->Up(0);
    Step(2);
    EXPECT_EQ(overlay->click, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(GUI::Calls()[3].kind == GUICall::Kind::Button);

    // Going down elsewhere and sliding onto it does neither.
    overlay->repeat.clear();
    overlay->click.clear();
    // x 600 is right of both buttons, which end at 240. The press therefore belongs to neither,
    // and sliding onto one does not change that.
    feed->Down(0, 600, 600);
    Step();
    feed->Move(0, 100, 600);
    Step();
    feed->Up(0);
    Step();
    EXPECT_EQ(overlay->repeat, (std::vector<bool>(3, false)));
    EXPECT_EQ(overlay->click, (std::vector<bool>(3, false)));
}

TEST_F(ImmediateGui, APressInTheFrameAfterAReleaseIsANewPress) {
    // Release over "Reset", then press "+" in the very next frame: a fast double tap.
    feed->Down(0, 100, 480);
    Step();
    feed->Up(0);
    Step();
    overlay->repeat.clear();
    overlay->click.clear();
    // No idle frame lies between the release and this press, so nothing of the old press may
    // linger and keep "+" from taking the new one.
    feed->Down(0, 100, 600);
    Step(2);
    EXPECT_EQ(overlay->repeat, (std::vector<bool>{true, true})) << "the press starts on the button under it";
    EXPECT_EQ(overlay->click, (std::vector<bool>{false, false}));
}

}  // namespace
