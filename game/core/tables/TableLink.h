// The one call the designer tables make outside core: the screen's resolution scales of the app
// information, which installs it at creation; until then the stand-in below holds. (The tables'
// debug log goes through DebugLogHook.)
#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace tarn {

class TableLink {
  public:
    struct Hooks {
        std::function<eng::Vector2()> resolutionScale;  // AppInfo.ResolutionScale
    };

    // Each owner installs its own members; members left empty keep what was installed before.
    // Stand-in: scales (1, 1).
    static void Install(Hooks hooks);
    static void Reset();

    static eng::Vector2 ResolutionScale();
};

}  // namespace tarn
