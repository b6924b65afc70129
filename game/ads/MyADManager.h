// The game's one entry for advert and channel requests: a request type and its arguments become the
// matching host call through the channel bridge. On top sit the numbered native placements, the
// random choices among them and the rewarded-video flow, whose failure always ends in the host's
// alert.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/MethodTable.h"
#include "game/ads/channel/ClientIdeSystem.h"
#include "game/core/Singleton.h"

namespace tarn {

class MyADManager : public Singleton<MyADManager> {
  public:
    enum class MyAdType {
        ADShowVideo = 0,
        ADInterstitial = 1,
        ADShowNative = 2,
        ADShowQuit = 3,
        YinSiZhengCe = 4,
        ADLogout = 5,
        Alert = 6,
        MoreExciting = 7,
    };
    // One element of a request's arguments: a text, a flag or a video callback.
    using Parm = std::variant<std::string, bool, ClientIdeSystem::BoolCallback>;
    using Parms = std::vector<Parm>;

    static constexpr const char* ObjectName = "MyADManager";
    static constexpr const char* FailAlert = "广告获取错误！";
    // The setting of whether the rewarded video is requested as a test ("rewardVideoTest").
    static constexpr const char* SettingsPath = "Data/AdSettings";

    // The type of the last request, also one outside the table.
    int CurrentAdType = 0;

    // No arguments (an empty list) is the request's plain form.
    void ShowAD(MyAdType type, Parms parms = {});
    void ShowAD(int type, Parms parms = {});

    void ShowQuit();
    void ShowYszc();
    void ShowADInterstitialTest();
    void ShowADLogout();
    void ShowAd101() { ShowPlacement(101); }
    void ShowAd103() { ShowPlacement(103); }
    void ShowAd105() { ShowPlacement(105); }
    void ShowAd106() { ShowPlacement(106); }
    void ShowAd108() { ShowPlacement(108); }
    // Placement 105 for a draw of 0..40 out of 0..99, else nothing.
    void ShowAdByRandom();
    // The placement a draw of 0..4 picks: 101, 103, 105, 105, 108.
    static int RandomPlacement(int draw);
    void ShowPlacement(int number);
    // The hook for scene loads; nothing to do on this channel.
    void AtferSceneLoad() {}

    bool RewardVideoTest() const { return mRewardVideoTest; }
    static std::string TypeName(int type);

    void Awake() override;

  private:
    void ShowVideo(Parms& parms);
    static void FailureHandler(bool watched);

    bool mRewardVideoTest = true;

    TARN_METHODS(MyADManager, ShowQuit, ShowYszc, ShowADInterstitialTest, ShowADLogout, ShowAd101, ShowAd103,
                 ShowAd105, ShowAd106, ShowAd108, ShowAdByRandom);
};

}  // namespace tarn
