// The channel's menu loads its scenes by the host channel's names ("StartScene", "Menu"), which are
// not the game's: they are mapped to the game's own scenes, and any other name is refused.
#pragma once

#include <optional>
#include <string>

namespace tarn {

class ChannelScenes {
  public:
    // The game's scene for a channel scene name, or none.
    static std::optional<std::string> Map(const std::string& channelName);
    // Loads the mapped scene; false (with a log line) for a name that maps to nothing.
    static bool Load(const std::string& channelName);
};

}  // namespace tarn
