// The host's texts read strictly: the channel settings key by key in their fixed order, and the
// native advert record. A bad text is one log line; what it cannot give stays at its neutral value.
#pragma once

#include <optional>
#include <string>

#include "game/ads/channel/ClientIde.h"
#include "game/ads/channel/QbrNaviteAdData.h"

namespace tarn {

class ChannelJson {
  public:
    enum class SettingsResult {
        KeptForEmpty,  // an empty text: the stored settings stay
        Applied,       // every key read
        Stopped,       // a bad value ended the reading at its key; earlier keys were applied
        NotAnObject,   // nothing changed
    };
    // Applies the settings text to `settings` in the host's key order.
    static SettingsResult ReadSettings(const std::string& text, ChannelObj& settings);

    // The native advert record, or none when the text is not a JSON object. Lists longer than
    // MaxListItems and texts longer than MaxTextBytes are cut, with a log line.
    static std::optional<QbrNaviteAdData> ReadNativeAd(const std::string& text);
    static constexpr size_t MaxListItems = 16;
    static constexpr size_t MaxTextBytes = 2048;

    // A channel or platform by its exact member name or its number in decimal text.
    static std::optional<Channel> ParseChannel(const std::string& text);
    static std::optional<tarn::MyPlatform> ParsePlatform(const std::string& text);
};

}  // namespace tarn
