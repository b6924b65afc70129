// The base of the debug screens: their widgets are laid out in reference pixels and scaled to the
// screen by the app information's resolution scales.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace tarn {

class BaseDebugManager : public eng::Behaviour {
  public:
    // x times the horizontal scale, y times the vertical one, width and height times the smaller of
    // the two, so widgets keep their shape on any screen.
    static eng::Rect ScaleRect(const eng::Rect& rect, eng::Vector2 resolutionScale);
    // The same with the app information's scales.
    static eng::Rect ScaleRect(const eng::Rect& rect);

    // The debug screens' widgets, drawn by the engine's immediate-mode GUI at ScaleRect(rect).
    // Whether the button was pressed in this pass.
    static bool DebugGUIButton(const eng::Rect& rect, const std::string& text);
    // Whether the button is held.
    static bool DebugGUIRepeatButton(const eng::Rect& rect, const std::string& text);
    static void DebugGUIBox(const eng::Rect& rect, const std::string& text);
    static void DebugGUILabel(const eng::Rect& rect, const std::string& text);
};

}  // namespace tarn
