/*
 * Sends named requests to the host. The plain overloads of Control narrow down to one that builds
 * the method name, logs the request and calls ClientCell. The overloads that expect an answer
 * first leave their callback with ClientIdeMessage and then make the call, because an answer could
 * arrive while the call is still running.
 */
#include "game/ads/channel/ClientIdeSystem.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/ads/channel/ClientIdeMessage.h"

namespace tarn {

namespace {
void LogHostCell(const std::string& name, const std::string& parameter, bool waitsForData) {
    eng::Log::Info(ClientIdeSystem::CellLine(name, parameter, waitsForData));
}

ClientIdeMessage* ReceiverFor(const std::string& name) {
    ClientIdeMessage* receiver = ClientIdeMessage::Instance();
    if (!receiver)
        eng::Log::Warning("host request " + name + " is not sent: no receiver could take its answer");
    return receiver;
}
}  // namespace

std::string ClientIdeSystem::CellLine(const std::string& name, const std::string& parameter,
                                      bool waitsForData) {
    // Yellow marks the requests for channel settings and asset paths, blue the others; video
    // requests are logged in blue although they have a callback.
    std::string line = waitsForData ? "<color=#fbff00>" : "<color=#005aff>";
    line.append(" ============== Cell: ").append(name).append(" , parame: ").append(parameter);
    line.append(" ============ </color>");
    return line;
}

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
    eng::Host::Channel().Call(name, parameter);
}

void ClientIdeSystem::Control(const std::string& name) {
    Control(name, std::string(), false);
}

// A text literal would also convert to bool, and in preference to std::string; the header's const
// char* overload keeps such calls from landing here.
void ClientIdeSystem::Control(const std::string& name, bool test) {
    Control(name, std::string(), test);
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
    Control(name, parameter, false);
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test) {
    const std::string method = TestForm(name, test);
    LogHostCell(method, parameter, false);
    ClientCell(method, parameter);
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test,
                              BoolCallback callback) {
    const std::string method = TestForm(name, test);
    // The test form is applied before this check, so both video names are recognised. Only they
    // store the callback; for any other name it is not kept or called.
    if (IsVideo(method)) {
        ClientIdeMessage* receiver = ReceiverFor(method);
        if (!receiver) {
            // Nothing could ever answer: the asking screen hears "not watched" now rather than never.
            if (callback) callback(false);
            return;
        }
        receiver->Action = std::move(callback);
    }
    LogHostCell(method, parameter, false);
    ClientCell(method, parameter);
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, BoolCallback callback) {
    Control(name, parameter, false, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, ChannelCallback callback) {
    Control(name, std::string(), std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              ChannelCallback callback) {
    ClientIdeMessage* receiver = ReceiverFor(name);
    if (!receiver) return;
    // Settings requests queue up, so several screens can wait at once, each for its own message.
    receiver->ActionCh.push_back(std::move(callback));
    LogHostCell(name, parameter, true);
    ClientCell(name, parameter);
}

void ClientIdeSystem::Control(const std::string& name, PathCallback callback) {
    ClientIdeMessage* receiver = ReceiverFor(name);
    if (!receiver) return;
    // There is one place for a path callback, so a new request replaces the one still waiting.
    receiver->ActionAb = std::move(callback);
    LogHostCell(name, std::string(), true);
    ClientCell(name, std::string());
}

}  // namespace tarn
