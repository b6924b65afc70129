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
    const Replies& r = m_Replies;
    if (r.receiver.empty()) return;
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        if (r.videoAnswer.empty()) return;
        // A watched video's answer must carry a text to count.
        Host::PostMessage({r.receiver, r.videoAnswer, arg.empty() ? std::string("ok") : arg});
    } else if (method == "onChannelInfo") {
        Host::PostMessage({r.receiver, "callChannel", r.channelSettings});
    } else if (method == "ADShowNative" && !r.nativeAd.empty()) {
        // The test form of the same placement follows it; one advert is enough.
        Host::PostMessage({r.receiver, "callNaviteData", r.nativeAd});
    }
}

}  // namespace eng
