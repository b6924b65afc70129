// The controls on screen that lead somewhere, for the soak's watch: a screen with none of them and a
// back key that does nothing leaves the player no way on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace tarn {

class ControlCensus {
  public:
    struct Control {
        std::string name;  // the control's object
        eng::Rect box;     // its part on the screen, in pixels from the lower-left corner
        bool hasBox = false;
    };

    // The shown, touchable controls with a receiver: sprite buttons with a box on the screen that no
    // window's filter lies in front of and no canvas graphic covers, canvas controls that take the
    // press at their centre (a button with a click listener, an input field), and held-press buttons.
    static std::vector<Control> LiveControls();
    // The boxes of those that have one, in the same order: what a script's "control" taps.
    static std::vector<eng::Rect> LiveBoxes();

    // Whether the back key would lead anywhere now; asked of the hook the scenes install (the back
    // key's window sits above this area), false while none is installed. One for the running engine.
    using BackKeyCheck = std::function<bool()>;
    static void SetBackKeyCheck(BackKeyCheck check);
    static bool BackKeyLeadsOn();
};

// Watches the controls for the soak: every period of the run's clock it logs a line
//   controls: t=12.0 scene=Title live=2 back=on | x,y,w,h Name; x,y,w,h Name
// and once no control and no back key has led anywhere for the stuck time it logs the error
//   stuck screen: no control has led anywhere for 60 s (scene Title)
// once, until a control shows again.
class ControlWatch {
  public:
    static void Start(float period = 1.0f, float stuckAfter = 60.0f);
    // The watch's look at this moment (the engine calls it each frame once started).
    static void Tick();
    // Seconds the screen has had no way on, for tests.
    static float SecondsWithoutWayOn();
};

}  // namespace tarn
