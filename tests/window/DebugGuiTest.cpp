// The debug GUI painted by Dear ImGui in a real window: Japanese labels come out in the window's
// font, inside the rectangles they were given.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/GUI.h"
#include "tests/window/WindowFixture.h"

namespace {

using eng::Color;
using eng::GameObject;

// "一" is one horizontal stroke; the second label is a longer run of kana and kanji.
class JapaneseLabels : public eng::Behaviour {
  public:
    void OnGUI() override {
        eng::ui::GUIStyle style;
        style.fontSize = 48;
        eng::ui::GUI::Label(eng::Rect(20, 20, 140, 60), "一", style);
        style.fontSize = 24;
        eng::ui::GUI::Label(eng::Rect(20, 120, 280, 60), "日本語のラベル", style);
    }
};

class DebugGui : public tarn::test::WindowFixture {};

TEST_F(DebugGui, AJapaneseLabelIsDrawnInsideItsRectangle) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->set_clearFlags(eng::CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0, 0, 0, 1));
    GameObject::Create("Debug")->AddComponent<JapaneseLabels>();
    Step(2);
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    // The GUI's rectangles from the top, in the picture's rows from the bottom (240 high):
    // "一" in x 20..160, y 160..220; the long label in x 20..300, y 60..120.
    int strokeMinX = kWidth, strokeMaxX = -1, strokeMinY = kHeight, strokeMaxY = -1;
    int stroke = 0, label = 0, elsewhere = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (At(frame, x, y).r < 128) continue;
            if (x >= 20 && x < 160 && y >= 160 && y < 220) {
                ++stroke;
                strokeMinX = std::min(strokeMinX, x);
                strokeMaxX = std::max(strokeMaxX, x);
                strokeMinY = std::min(strokeMinY, y);
                strokeMaxY = std::max(strokeMaxY, y);
            } else if (x >= 20 && x < 300 && y >= 60 && y < 120) {
                ++label;
            } else {
                ++elsewhere;
            }
        }
    EXPECT_EQ(elsewhere, 0) << "text outside the labels' rectangles";
    EXPECT_GT(label, 150) << "the kana and kanji label left too little ink";
    ASSERT_GT(stroke, 40) << "the one-stroke label was not drawn";
    // A wide, low bar: the real glyph, not a stand-in box or question mark of a font without it.
    const int wide = strokeMaxX - strokeMinX + 1, high = strokeMaxY - strokeMinY + 1;
    EXPECT_GT(wide, 30);
    EXPECT_GT(wide, 3 * high) << "the glyph is " << wide << " x " << high << " pixels";
}

}  // namespace
