// The immediate-mode GUI of the debug overlays, called from Behaviour::OnGUI. Rectangles are in
// screen pixels from the top-left corner (y down), after GUI::matrix (a scale and an offset, for
// overlays laid out on a reference grid). Headless, every call is recorded for the frame; the tests
// and the drawing front end read the list. Buttons answer from the mouse (touch 0).
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace eng::ui {

struct GUIStyle {
    int fontSize = 0;  // 0: the default size
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUISkin {
    GUIStyle box{0, Color::white(), TextAnchor::UpperCenter};
    GUIStyle button{0, Color::white(), TextAnchor::MiddleCenter};
    GUIStyle label{0, Color::white(), TextAnchor::UpperLeft};
};

struct GUICall {
    enum class Kind { Box, Label, Button, RepeatButton };
    Kind kind;
    Rect rect;  // screen pixels, top-left origin, after the matrix
    std::string text;
    GUIStyle style;
    Color color;            // GUI::color at the call
    Color contentColor;     // GUI::contentColor
    Color backgroundColor;  // GUI::backgroundColor
    bool result = false;    // what a button returned
};

class GUI {
  public:
    static void Box(const Rect& rect, const std::string& text);
    static void Box(const Rect& rect, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& rect, const std::string& text);
    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style);
    // True in the frame the mouse is released over the button after going down on it.
    static bool Button(const Rect& rect, const std::string& text);
    static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style);
    // True in every frame the mouse is held down on the button, having gone down on it.
    static bool RepeatButton(const Rect& rect, const std::string& text);
    static bool RepeatButton(const Rect& rect, const std::string& text, const GUIStyle& style);

    // Tints: color multiplies everything, contentColor the text, backgroundColor the boxes. Each
    // pass starts from white and the identity matrix.
    static Color color;
    static Color contentColor;
    static Color backgroundColor;
    static Matrix4x4 matrix;
    static GUISkin& skin();

    // The calls of the latest GUI pass, in order.
    static const std::vector<GUICall>& Calls();

  private:
    static bool Record(GUICall::Kind kind, const Rect& rect, const std::string& text, const GUIStyle& style);
};

}  // namespace eng::ui
