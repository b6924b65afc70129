/*
 * Keeps the callbacks that wait for the host and the settings it last sent. Video results and
 * asset paths go to the single callback in Action or ActionAb. Channel settings are stored first,
 * and then the oldest callback in ActionCh is answered. Advert records are parsed and handed to
 * the canvas object found in the scene, with a log line when there is none to show them.
 */
#include "game/ads/channel/ClientIdeMessage.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/channel/ADCanvasInfo.h"
#include "game/ads/channel/ChannelJson.h"

namespace tarn {

// The resets come before onReady goes out, so settings that the host sends in answer to it are not
// wiped.
void ClientIdeMessage::OnStart() {
    initChannel = Channel::Null;
    showMail = moreGames = ysclBtn = showAdIcon = showLogout = false;
    platform = MyPlatform::Null;
    mail.clear();
    ClientIdeSystem::Control(ClientIde::Ready, std::string());
}

ChannelObj ClientIdeMessage::Settings() const {
    ChannelObj s;
    s.initChannel = initChannel;
    s.mail = mail;
    s.moreGames = moreGames;
    s.ysclBtn = ysclBtn;
    s.showMail = showMail;
    s.showAdIcon = showAdIcon;
    s.showLogout = showLogout;
    s.showExit = showExit;
    s.MyPlatform = platform;
    return s;
}

void ClientIdeMessage::Apply(const ChannelObj& s) {
    initChannel = s.initChannel;
    mail = s.mail;
    moreGames = s.moreGames;
    ysclBtn = s.ysclBtn;
    showMail = s.showMail;
    showAdIcon = s.showAdIcon;
    showLogout = s.showLogout;
    showExit = s.showExit;
    platform = s.MyPlatform;
}

void ClientIdeMessage::callMsg(const std::string& text) {
    eng::Log::Info("接收成功");
    // An empty text is no result: the callback stays in place for a later answer. callFail, by
    // contrast, answers false whatever its text.
    if (text.empty() || !Action) return;
    ClientIdeSystem::BoolCallback callback = std::move(Action);
    // The slot is emptied before the call, because the callback may start another video request
    // that stores its own callback here.
    Action = nullptr;
    callback(true);
}

void ClientIdeMessage::callFail(const std::string& text) {
    eng::Log::Info("err：" + text);
    if (!Action) return;
    ClientIdeSystem::BoolCallback callback = std::move(Action);
    Action = nullptr;
    callback(false);
}

void ClientIdeMessage::callChannel(const std::string& text) {
    // The reading starts from a copy of the stored settings, so the keys after a refused one keep
    // their stored values when the copy is applied.
    ChannelObj settings = Settings();
    switch (ChannelJson::ReadSettings(text, settings)) {
        case ChannelJson::SettingsResult::KeptForEmpty:
            eng::Log::Info("使用默认参数");
            break;
        case ChannelJson::SettingsResult::Applied:
            Apply(settings);
            break;
        case ChannelJson::SettingsResult::Stopped:
            // The keys read before the bad one stand; no one is answered with half a message.
            Apply(settings);
            return;
        case ChannelJson::SettingsResult::NotAnObject:
            return;
    }
    if (ActionCh.empty()) return;
    // An empty text also gets here and is answered with the stored settings. Each message answers
    // one request, in the order asked; the entry is removed first, so the callback can queue a new
    // one.
    ClientIdeSystem::ChannelCallback callback = std::move(ActionCh.front());
    ActionCh.pop_front();
    if (callback) callback(Settings());
}

void ClientIdeMessage::callAbPath(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> paths;
    // A list of more than 16 entries is refused whole, not cut, and one entry that is not a text
    // refuses the rest too. A refused list leaves ActionAb waiting.
    bool good = json.is_array() && json.size() <= ChannelJson::MaxListItems;
    if (good)
        for (const nlohmann::json& p : json) {
            if (!p.is_string()) {
                good = false;
                break;
            }
            paths.push_back(p.get<std::string>());
        }
    if (!good) {
        eng::Log::Warning("asset paths: the host's text is not a short list of texts; ignored");
        return;
    }
    if (!ActionAb) return;
    ClientIdeSystem::PathCallback callback = std::move(ActionAb);
    ActionAb = nullptr;
    callback(paths);
}

void ClientIdeMessage::callNaviteData(const std::string& text) {
    eng::Log::Info("接受到调用命令================>");
    std::optional<QbrNaviteAdData> data = ChannelJson::ReadNativeAd(text);
    if (!data) {
        eng::Log::Warning("原生加载失败");
        return;
    }
    if (ADCanvasInfo* screen = eng::FindObjectOfType<ADCanvasInfo>())
        screen->showNativeAD(*data);
    else
        eng::Log::Warning("请添加广告预制体");
}

void ClientIdeMessage::hideNavite(const std::string&) {
    if (ADCanvasInfo* screen = eng::FindObjectOfType<ADCanvasInfo>())
        screen->onCallNativeClose();
    else
        eng::Log::Warning("请添加广告预制体");
}

void ClientIdeMessage::callIconNaviteData(const std::string& text) {
    std::optional<QbrNaviteAdData> data = ChannelJson::ReadNativeAd(text);
    if (!data) {
        eng::Log::Warning("原生ICON加载失败");
        return;
    }
    if (ADCanvasIconInfo* icon = eng::FindObjectOfType<ADCanvasIconInfo>())
        icon->showNativeAD(*data);
    else
        eng::Log::Warning("请添加广告预制体");
}

void ClientIdeMessage::IconSetActive(const std::string& text) {
    // Only the exact text "true" shows the icon; any other text hides it.
    if (ADCanvasIconInfo* icon = eng::FindObjectOfType<ADCanvasIconInfo>()) icon->setIconShow(text == "true");
}

void ClientIdeMessage::hideIconNavite(const std::string&) {
    if (ADCanvasIconInfo* icon = eng::FindObjectOfType<ADCanvasIconInfo>())
        icon->onCallNativeClose();
    else
        eng::Log::Warning("请添加ICON广告预制体");
}

}  // namespace tarn
