// The desktop's own host: it answers a video, the channel settings and a native advert as a phone's
// host would, to the receiver it was given, at the next frame; without a receiver it only logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "tests/support/EngineFixture.h"

namespace {

// Stands in for the game's receiver of the host's answers.
class DesktopAnswerSink : public eng::Behaviour {
  public:
    void callMsg(const std::string& arg) { received.push_back("callMsg " + arg); }
    void callFail(const std::string& arg) { received.push_back("callFail " + arg); }
    void callChannel(const std::string& arg) { received.push_back("callChannel " + arg); }
    void callNaviteData(const std::string& arg) { received.push_back("callNaviteData " + arg); }
    std::vector<std::string> received;
    TARN_METHODS(DesktopAnswerSink, callMsg, callFail, callChannel, callNaviteData);
};

class DesktopHostChannelTest : public tarn::test::EngineFixture {};

TEST_F(DesktopHostChannelTest, AnswersAsAHostWouldAtTheNextFrame) {
    auto* sink = eng::GameObject::Create("Receiver")->AddComponent<DesktopAnswerSink>();
    eng::DesktopHostChannel::Replies replies;
    replies.receiver = "Receiver";
    replies.channelSettings = R"({"showLogout":true})";
    replies.nativeAd = R"({"code":200})";
    eng::Host::SetChannel(std::make_unique<eng::DesktopHostChannel>(replies));
    eng::LogCapture log;
    struct Case {
        const char* method;
        const char* arg;
        std::vector<std::string> answers;
    };
    const Case kCases[] = {
        {"TestADShowVideo", "LookEndMovie", {"callMsg LookEndMovie"}},
        {"ADShowVideo", "", {"callMsg ok"}},  // a watched answer always carries a text
        {"onChannelInfo", "", {R"(callChannel {"showLogout":true})"}},
        {"ADShowNative", "105", {R"(callNaviteData {"code":200})"}},
        {"TestADShowNative", "105", {}},
        {"ADShowAlert", "text", {}},
    };
    for (const Case& c : kCases) {
        sink->received.clear();
        eng::Host::Channel().Call(c.method, c.arg);
        EXPECT_TRUE(sink->received.empty()) << c.method;  // never inside the call
        Step();
        EXPECT_EQ(sink->received, c.answers) << c.method;
        EXPECT_TRUE(log.Contains(std::string("host call ") + c.method + "(" + c.arg + ")")) << c.method;
    }
}

TEST_F(DesktopHostChannelTest, ARefusingHostAndOneWithoutAReceiver) {
    auto* sink = eng::GameObject::Create("Receiver")->AddComponent<DesktopAnswerSink>();
    eng::DesktopHostChannel::Replies refusing;
    refusing.receiver = "Receiver";
    refusing.videoAnswer = "callFail";
    eng::Host::SetChannel(std::make_unique<eng::DesktopHostChannel>(refusing));
    eng::Host::Channel().Call("TestADShowVideo", "LookEndMovie");
    Step();
    EXPECT_EQ(sink->received, (std::vector<std::string>{"callFail LookEndMovie"}));

    sink->received.clear();
    eng::Host::SetChannel(std::make_unique<eng::DesktopHostChannel>());
    eng::Host::Channel().Call("TestADShowVideo", "LookEndMovie");
    eng::Host::Channel().Call("onChannelInfo", "");
    Step();
    EXPECT_TRUE(sink->received.empty());
}

}  // namespace
