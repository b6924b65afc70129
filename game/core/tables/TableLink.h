// The few calls the designer tables make outside core: the debug log, which lists a table's entries
// while the debug manager's log flag is on, and the screen's resolution scales of the app
// information. Their owners install them at creation (the debug manager, the app information);
// until then the stand-ins below hold.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace tarn {

class TableLink {
  public:
    struct Hooks {
        std::function<bool()> debugLogEnabled;           // DebugManager.IsLogEnabled
        std::function<void(std::string_view)> debugLog;  // DebugManager.DebugLog
        std::function<eng::Vector2()> resolutionScale;   // AppInfo.ResolutionScale
    };

    // Each owner installs its own members; members left empty keep what was installed before.
    // Stand-ins: the debug log off and dropped; scales (1, 1).
    static void Install(Hooks hooks);
    static void Reset();

    static bool IsDebugLogEnabled();
    static void DebugLog(std::string_view text);
    static eng::Vector2 ResolutionScale();
};

}  // namespace tarn
