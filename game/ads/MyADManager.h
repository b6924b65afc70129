// The advert channel: asks the host application for a rewarded video and hands its answer (watched
// or not) to the caller's callback. The host answers by message to the object "MyADManager":
// callMsg(tag) for a watched video, callFail(tag) for one that was not.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/MethodTable.h"
#include "engine/host/HostChannel.h"
#include "game/core/Singleton.h"

namespace tarn {

class MyADManager : public Singleton<MyADManager> {
  public:
    enum class ADType { ADShowVideo = 0 };
    struct ADParameters {
        std::string tag;
        bool test = true;  // a test request calls the host's test method
        std::function<void(bool)> callback;
    };
    static constexpr const char* ObjectName = "MyADManager";
    static constexpr const char* VideoMethod = "ADShowVideo";
    static constexpr const char* TestVideoMethod = "TestADShowVideo";
    static constexpr const char* FailAlert = "广告获取错误！";
    // The setting of whether the rewarded video is requested as a test ("rewardVideoTest").
    static constexpr const char* SettingsPath = "Data/AdSettings";

    // One request per tag at a time: a second request of the same tag replaces the first's callback.
    void ShowAD(ADType type, ADParameters parameters);
    // Host answers. An answer to a tag nobody waits for is a log line.
    void callMsg(const std::string& tag);
    void callFail(const std::string& tag);

    bool RewardVideoTest() const { return mRewardVideoTest; }
    // The alert shown for the last failed video (empty when none).
    const std::string& LastAlert() const { return mLastAlert; }
    bool IsWaiting(const std::string& tag) const { return mPending.count(tag) != 0; }

    void Awake() override;

  private:
    void Answer(const std::string& tag, bool watched);

    std::map<std::string, std::function<void(bool)>> mPending;
    bool mRewardVideoTest = true;
    std::string mLastAlert;

    TARN_METHODS(MyADManager, callMsg, callFail);
};

// The desktop has no video service: every video request is answered as watched, at the next frame.
class DesktopAdChannel final : public eng::IHostChannel {
  public:
    void Call(const std::string& method, const std::string& arg) override;
};

}  // namespace tarn
