#include "engine/host/HostChannel.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace eng {

void ScriptedHostChannel::Call(const std::string& method, const std::string& /*arg*/) {
    auto it = m_Answers.find(method);
    if (it == m_Answers.end()) return;
    for (const HostMessage& reply : it->second) Host::PostMessage(reply);
}

void DesktopHostChannel::Call(const std::string& method, const std::string& arg) {
    Log::Info("host call " + method + "(" + arg + ")");
    ScriptedHostChannel::Call(method, arg);
}

}  // namespace eng
