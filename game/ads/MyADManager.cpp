/*
 * Funnels each request through ShowAD, which logs it, records its type and picks the host call.
 * Arguments travel as a loosely typed list and are checked only when a request reads them. Videos
 * differ from the rest: their answer comes back through a callback, and a failed one issues a
 * further Alert request.
 */
#include "game/ads/MyADManager.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"
#include "game/ads/channel/ClientIde.h"

namespace tarn {

namespace {
// Indexed by the numeric value of MyAdType, so the order must match the enum.
constexpr std::array<const char*, 8> kMyAdTypeNames = {"ADShowVideo", "ADInterstitial", "ADShowNative",
                                                       "ADShowQuit",  "YinSiZhengCe",   "ADLogout",
                                                       "Alert",       "MoreExciting"};

// An element as the type the request needs; another kind reads as the neutral value, logged.
template <typename T>
T AdParmAt(const MyADManager::Parms& parms, size_t index, T neutral) {
    // A missing argument silently takes the neutral value; only one of the wrong kind is logged.
    if (index >= parms.size()) return neutral;
    if (const T* value = std::get_if<T>(&parms[index])) return *value;
    eng::Log::Warning(eng::Format("advert request: argument {0} is not of the kind it needs", index));
    return neutral;
}
}  // namespace

void MyADManager::Awake() {
    gameObject()->set_name(ObjectName);
    // Tests are the default: a missing file, a missing key or a value that is not a boolean all
    // leave this true.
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

std::string MyADManager::TypeName(int type) {
    // The sign is checked before the cast, as a negative number would turn into a huge index. Type
    // 7 gives MoreExciting, type 8 gives the text 8.
    if (type >= 0 && size_t(type) < kMyAdTypeNames.size()) return kMyAdTypeNames[size_t(type)];
    return std::to_string(type);
}

void MyADManager::ShowAD(MyAdType type, Parms parms) {
    ShowAD(int(type), std::move(parms));
}

void MyADManager::ShowAD(int type, Parms parms) {
    eng::Log::Info(eng::Format("ShowAd:{0}", TypeName(type)));
    // Recorded before the host is called, so a request made from within that call overwrites it
    // and not the other way round.
    CurrentAdType = type;
    switch (MyAdType(type)) {
        case MyAdType::ADShowVideo:
            ShowVideo(parms);
            break;
        case MyAdType::ADInterstitial:
            // The host knows interstitials by their test name only.
            ClientIdeSystem::Control(ClientIde::Interstitial, true);
            break;
        case MyAdType::ADShowNative:
            ClientIdeSystem::Control(ClientIde::Native, AdParmAt<std::string>(parms, 0, {}),
                                     AdParmAt<bool>(parms, 1, false));
            break;
        case MyAdType::ADShowQuit:
            ClientIdeSystem::Control(ClientIde::Quit);
            break;
        case MyAdType::YinSiZhengCe:
            ClientIdeSystem::Control(ClientIde::Yscl);
            break;
        case MyAdType::ADLogout:
            ClientIdeSystem::Control(ClientIde::Logout);
            break;
        case MyAdType::Alert:
            ClientIdeSystem::Control(ClientIde::Alert, AdParmAt<std::string>(parms, 0, {}));
            break;
        case MyAdType::MoreExciting:
            ClientIdeSystem::Control(ClientIde::MoreExciting);
            break;
        default:
            // A number outside the table has been logged and recorded by now, but sends nothing to
            // the host.
            break;
    }
}

void MyADManager::ShowVideo(Parms& parms) {
    // The plain form passes an empty callback, so neither a caller nor FailureHandler hears the
    // result.
    if (parms.empty()) {
        ClientIdeSystem::Control(ClientIde::Video, std::string(), false, ClientIdeSystem::BoolCallback());
        return;
    }
    if (parms.size() != 3)
        eng::Log::Warning(eng::Format("video request with {0} arguments instead of 3", parms.size()));
    // A wrong count only warns. The request still goes out, with neutral values for what is
    // missing: an empty tag, no test, no callback.
    const std::string tag = AdParmAt<std::string>(parms, 0, {});
    const bool test = AdParmAt<bool>(parms, 1, false);
    ClientIdeSystem::BoolCallback caller = AdParmAt<ClientIdeSystem::BoolCallback>(parms, 2, {});
    // The caller hears the answer first; a failure then always brings up the host's alert.
    ClientIdeSystem::Control(ClientIde::Video, tag, test, [caller = std::move(caller)](bool watched) {
        // The callback is empty when the third argument was absent or of another kind, and calling
        // an empty std::function throws.
        if (caller) caller(watched);
        FailureHandler(watched);
    });
}

void MyADManager::FailureHandler(bool watched) {
    if (watched) return;
    // The manager is looked up when the answer arrives, since this static handler holds no pointer
    // to it.
    if (MyADManager* ads = Instance()) ads->ShowAD(MyAdType::Alert, {std::string(FailAlert)});
}

void MyADManager::ShowQuit() {
    ShowAD(MyAdType::ADShowQuit);
}

void MyADManager::ShowYszc() {
    ShowAD(MyAdType::YinSiZhengCe);
}

void MyADManager::ShowADInterstitialTest() {
    ShowAD(MyAdType::ADInterstitial);
}

void MyADManager::ShowADLogout() {
    ShowAD(MyAdType::ADLogout);
}

void MyADManager::ShowPlacement(int number) {
    const std::string id = std::to_string(number);
    // One placement makes three requests. For 105 these are native 105 with false, native 105 with
    // true, then an interstitial, so CurrentAdType normally ends as 1.
    ShowAD(MyAdType::ADShowNative, {id, false});
    ShowAD(MyAdType::ADShowNative, {id, true});
    ShowADInterstitialTest();
}

void MyADManager::ShowAdByRandom() {
    // 41 of the 100 possible draws pass.
    if (eng::Random::Range(0, 100) <= 40) ShowAd105();
}

int MyADManager::RandomPlacement(int draw) {
    // Draws 2 and 3 share a result, which makes 105 twice as likely as each other placement. A
    // draw outside 0..4 gives 0, which is no placement number.
    switch (draw) {
        case 0:
            return 101;
        case 1:
            return 103;
        case 2:
        case 3:
            return 105;
        case 4:
            return 108;
        default:
            return 0;
    }
}

}  // namespace tarn
