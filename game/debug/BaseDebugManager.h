// The base of the debug screens: their widgets are laid out in reference pixels and scaled to the
// screen by the app information's resolution scales.
#pragma once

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

    // The widgets DebugGUIButton, DebugGUIRepeatButton, DebugGUIBox and DebugGUILabel draw through
    // the engine's immediate-mode GUI at ScaleRect(rect); they join here with that GUI.
};

}  // namespace tarn
