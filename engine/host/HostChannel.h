// The channel to the application that hosts the game on a phone: the game calls a host method by
// name with one text; the host answers later with messages (target object, method, text) that reach
// the game between frames, through Host::PostMessage. Off the phone the channel is a stub that can be
// told what to answer to each method, so flows that wait for an answer still finish.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct HostMessage {
    std::string target;  // object name
    std::string method;
    std::string arg;
    friend bool operator==(const HostMessage&, const HostMessage&) = default;
};

class IHostChannel {
  public:
    virtual ~IHostChannel() = default;
    virtual void Call(const std::string& method, const std::string& arg) = 0;
};

// Answers each call of a method with the messages set for it (delivered at the next frame).
class ScriptedHostChannel : public IHostChannel {
  public:
    void Call(const std::string& method, const std::string& arg) override;
    void AnswerWith(const std::string& method, HostMessage reply) {
        m_Answers[method].push_back(std::move(reply));
    }
    void ClearAnswers() { m_Answers.clear(); }

  private:
    std::map<std::string, std::vector<HostMessage>> m_Answers;
};

// The desktop's own host: it logs every call and, once told where its answers go, answers as a
// phone's host would: a rewarded video with its result, the channel settings with their text and a
// native advert with its description. Scripted answers come first.
class DesktopHostChannel final : public ScriptedHostChannel {
  public:
    struct Replies {
        std::string receiver;                 // the object the answers go to; none: no answers
        std::string videoAnswer = "callMsg";  // "callMsg" (watched), "callFail" (refused) or none
        std::string channelSettings;          // the text of "callChannel"
        std::string nativeAd;                 // the text of "callNaviteData"; none: not answered
    };
    DesktopHostChannel() = default;
    explicit DesktopHostChannel(Replies replies) : m_Replies(std::move(replies)) {}
    void Call(const std::string& method, const std::string& arg) override;
    const Replies& replies() const { return m_Replies; }

  private:
    Replies m_Replies;
};

class RecordingHostChannel final : public ScriptedHostChannel {
  public:
    void Call(const std::string& method, const std::string& arg) override {
        calls.emplace_back(method, arg);
        ScriptedHostChannel::Call(method, arg);
    }
    std::vector<std::pair<std::string, std::string>> calls;  // (method, text)
};

}  // namespace eng
