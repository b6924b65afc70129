// The receiver of the host's answers: the host addresses its messages to this object by method name,
// one text each, and the receiver hands them to the callback that the request left behind. It also
// keeps the channel settings last received, which the channel's screens read.
#pragma once

#include <deque>
#include <string>

#include "engine/core/MethodTable.h"
#include "game/ads/channel/ClientIde.h"
#include "game/ads/channel/ClientIdeSystem.h"
#include "game/core/MonoSingleton.h"

namespace tarn {

class ClientIdeMessage : public MonoSingleton<ClientIdeMessage> {
  public:
    // The name the host addresses its messages to.
    static constexpr const char* ObjectName = "ClientIdeMessage";

    ClientIdeSystem::BoolCallback Action;
    std::deque<ClientIdeSystem::ChannelCallback> ActionCh;
    ClientIdeSystem::PathCallback ActionAb;

    Channel initChannel = Channel::Null;
    std::string mail;
    bool showMail = false, moreGames = false, ysclBtn = false, showAdIcon = false, showLogout = false,
         showExit = false;
    MyPlatform platform = MyPlatform::Null;

    // Host answers.
    void callMsg(const std::string& text);
    void callFail(const std::string& text);
    void callChannel(const std::string& text);
    // The paths come as a JSON list of texts.
    void callAbPath(const std::string& text);
    void callNaviteData(const std::string& text);
    void hideNavite(const std::string& text);
    void callIconNaviteData(const std::string& text);
    void IconSetActive(const std::string& text);
    void hideIconNavite(const std::string& text);

    // The stored settings as a record.
    ChannelObj Settings() const;

    void OnStart() override;

  private:
    void Apply(const ChannelObj& settings);

    TARN_METHODS(ClientIdeMessage, callMsg, callFail, callChannel, callAbPath, callNaviteData, hideNavite,
                 callIconNaviteData, IconSetActive, hideIconNavite);
};

}  // namespace tarn
