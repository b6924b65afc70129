// The host application's method names, the channel and platform kinds it reports, and the record
// that carries its channel settings to whoever asked for them.
#pragma once

#include <array>
#include <string>

namespace tarn {

// The strings are what goes over the bridge, so a change here must be matched by the host. A new
// name belongs in All as well, whose size is fixed at 18.
struct ClientIde {
    static constexpr const char* Interstitial = "ADInterstitial";
    static constexpr const char* Video = "ADShowVideo";
    static constexpr const char* NativeNt = "ADShowNativeNt";
    static constexpr const char* Native = "ADShowNative";
    static constexpr const char* iconNative = "showIconNavtive";
    static constexpr const char* HideNative = "ADHideNative";
    static constexpr const char* Quit = "ADShowQuit";
    static constexpr const char* MoreExciting = "ADShowMoreExciting";
    static constexpr const char* Yscl = "YinSiZhengCe";
    static constexpr const char* Alert = "ADShowAlert";
    static constexpr const char* Toast = "ADShowTost";
    // The three test names are the plain names with "Test" in front, which is how
    // ClientIdeSystem::TestForm builds them: "ADShowVideo" becomes "TestADShowVideo". IsVideo
    // compares against TestVideo, so the two spellings must stay in step.
    static constexpr const char* TestNative = "TestADShowNative";
    static constexpr const char* TestInterstitial = "TestADInterstitial";
    static constexpr const char* TestVideo = "TestADShowVideo";
    static constexpr const char* Ready = "onReady";
    static constexpr const char* ChannelInfo = "onChannelInfo";
    static constexpr const char* Logout = "onLogout";
    static constexpr const char* ABPath = "onAbPath";
    // The whole table, in the host's order.
    static constexpr std::array<const char*, 18> All = {
        Interstitial, Video,       NativeNt, Native, iconNative, HideNative,       Quit,
        MoreExciting, Yscl,        Alert,    Toast,  TestNative, TestInterstitial, TestVideo,
        Ready,        ChannelInfo, Logout,   ABPath};
};

// The host may send a member's number instead of its name, so the values are part of the exchange:
// 1 is vivo and 17 is other. A new member needs its name at the same position in ChannelNames.
enum class Channel {
    Null = 0,
    vivo,
    huawei,
    huawei_o,
    huawei_blank,
    test,
    xiaomi,
    oppo,
    vivo_rpk,
    vivo_o_rpk,
    oppo_rpk,
    oppo_o_rpk,
    xiaomi_rpk,
    xiaomi_o_rpk,
    huawei_rpk,
    huawei_o_rpk,
    wx,
    other,
};
inline constexpr std::array<const char*, 18> ChannelNames = {
    "Null",       "vivo",         "huawei",     "huawei_o",     "huawei_blank", "test",
    "xiaomi",     "oppo",         "vivo_rpk",   "vivo_o_rpk",   "oppo_rpk",     "oppo_o_rpk",
    "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk", "huawei_o_rpk", "wx",           "other"};

// Null comes last here, with the value 6, while Channel has it at 0; the text "0" therefore means
// Android. MyPlatformNames must keep the same order.
enum class MyPlatform { Android = 0, Ios, WebGL, Rpk, Ohter, Pc, Null };
inline constexpr std::array<const char*, 7> MyPlatformNames = {"Android", "Ios", "WebGL", "Rpk",
                                                               "Ohter",   "Pc",  "Null"};

// The channel settings as the host last sent them.
struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    // The field has the same name as its type, so the type is written with its namespace.
    tarn::MyPlatform MyPlatform = tarn::MyPlatform::Null;
    friend bool operator==(const ChannelObj&, const ChannelObj&) = default;
};

}  // namespace tarn
