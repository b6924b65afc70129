#include "game/ads/MyADManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"

namespace tarn {

void MyADManager::Awake() {
    // The host addresses its answers to this name.
    gameObject()->set_name(ObjectName);
    mRewardVideoTest = true;
    if (auto asset = eng::Resources::LoadJson(SettingsPath, false)) {
        const nlohmann::json& json = asset->json;
        auto it = json.find("rewardVideoTest");
        if (it != json.end() && it->is_boolean())
            mRewardVideoTest = it->get<bool>();
        else if (it != json.end())
            eng::Log::Error(
                "Data/AdSettings: rewardVideoTest is not true or false; videos are requested as tests");
    }
}

void MyADManager::ShowAD(ADType type, ADParameters parameters) {
    if (type != ADType::ADShowVideo) return;
    mPending[parameters.tag] = std::move(parameters.callback);
    eng::Host::Channel().Call(parameters.test ? TestVideoMethod : VideoMethod, parameters.tag);
}

void MyADManager::callMsg(const std::string& tag) {
    Answer(tag, true);
}

void MyADManager::callFail(const std::string& tag) {
    mLastAlert = FailAlert;
    eng::Log::Info("alert shown: the video could not be had");
    Answer(tag, false);
}

void MyADManager::Answer(const std::string& tag, bool watched) {
    auto it = mPending.find(tag);
    if (it == mPending.end()) {
        eng::Log::Info("video answer for \"" + tag + "\", which nothing waits for; ignored");
        return;
    }
    std::function<void(bool)> callback = std::move(it->second);
    mPending.erase(it);
    if (callback) callback(watched);
}

void DesktopAdChannel::Call(const std::string& method, const std::string& arg) {
    eng::Log::Info("host call " + method + "(" + arg + ")");
    if (method == MyADManager::VideoMethod || method == MyADManager::TestVideoMethod)
        eng::Host::PostMessage({MyADManager::ObjectName, "callMsg", arg});
}

}  // namespace tarn
