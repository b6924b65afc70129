// The game's debug log as one hook, so that every floor can write to it: the debug manager, which
// sits above most of what logs, installs it; until then lines are dropped and the flag reads off.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace tarn {

class DebugLogHook {
  public:
    struct Hooks {
        std::function<bool()> enabled;                // DebugManager.IsLogEnabled
        std::function<void(std::string_view)> write;  // DebugManager.DebugLog
    };

    // Returns what was installed before, for a caller that puts it back.
    static Hooks Install(Hooks hooks) { return std::exchange(Current(), std::move(hooks)); }
    static void Reset() { Current() = Hooks{}; }

    static bool IsEnabled() { return Current().enabled && Current().enabled(); }
    // The installed write tests the flag itself, as DebugManager.DebugLog does.
    static void Write(std::string_view text) {
        if (Current().write) Current().write(text);
    }

  private:
    static Hooks& Current() {
        static Hooks hooks;
        return hooks;
    }
};

}  // namespace tarn
