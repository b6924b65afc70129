// The one road from the game to the host application: a host method called by name with one text.
// A request that expects an answer leaves its callback with the receiver (ClientIdeMessage); with no
// receiver in the run nothing could ever answer, so the request is not sent and a video callback
// hears false at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ads/channel/ClientIde.h"

namespace tarn {

class ClientIdeSystem {
  public:
    using BoolCallback = std::function<void(bool)>;
    using ChannelCallback = std::function<void(const ChannelObj&)>;
    using PathCallback = std::function<void(const std::vector<std::string>&)>;

    static void Control(const std::string& name);
    static void Control(const std::string& name, bool test);
    static void Control(const std::string& name, const std::string& parameter);
    static void Control(const std::string& name, const char* parameter) {
        Control(name, std::string(parameter));
    }
    static void Control(const std::string& name, const std::string& parameter, bool test);
    static void Control(const std::string& name, const std::string& parameter, bool test,
                        BoolCallback callback);
    static void Control(const std::string& name, const std::string& parameter, BoolCallback callback);
    static void Control(const std::string& name, ChannelCallback callback);
    static void Control(const std::string& name, const std::string& parameter, ChannelCallback callback);
    static void Control(const std::string& name, PathCallback callback);

    // Calls the host's method with the one text; its return value is not used.
    static void ClientCell(const std::string& name, const std::string& parameter);

    // The request as the log shows it.
    static std::string CellLine(const std::string& name, const std::string& parameter, bool waitsForData);
    static bool IsVideo(const std::string& name) {
        return name == ClientIde::Video || name == ClientIde::TestVideo;
    }

  private:
    static std::string TestForm(const std::string& name, bool test) { return test ? "Test" + name : name; }
};

}  // namespace tarn
