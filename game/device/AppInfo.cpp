/*
 * Reads the app data table and, in Awake, divides the interface camera's render resolution by the
 * table's base resolution to get the scales that screens use. Awake on the kept instance comes
 * first: it installs the scale hook for the pose tables, loads the table, then computes the scales
 * once. The two advert methods later copy ids out of the loaded table into the advert managers, so
 * they depend on Awake having run.
 */
#include "game/device/AppInfo.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/ads/AdMobInterstitialManager.h"
#include "game/ads/AdmobRectangleManager.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableLink.h"

namespace tarn {

// Starts from a fresh object, so a second read keeps nothing from the first; each value that fails
// its check stays at its default and is reported through r.
void AppExcelData::Read(TableJsonReader& r, const nlohmann::json& j) {
    *this = AppExcelData{};
    if (!j.is_object()) {
        r.Error("", "the app data table is not an object; the interface keeps 960x540");
        return;
    }
    auto base = j.find("_BaseResolution");
    // The size is tested before the elements are indexed, and both numbers must be above zero
    // because Awake divides by them.
    if (base != j.end() && base->is_array() && base->size() == 2 && (*base)[0].is_number() &&
        (*base)[1].is_number() && (*base)[0].get<float>() > 0 && (*base)[1].get<float>() > 0) {
        _BaseResolution = eng::Vector2((*base)[0].get<float>(), (*base)[1].get<float>());
    } else {
        r.Error("_BaseResolution", "must be two positive numbers; 960x540 is used");
    }
    struct Field {
        const char* key;
        std::string AppExcelData::*member;
    };
    // Pairs each JSON key with the string member it fills, so one loop handles every id; a new id
    // needs its member and a row here.
    static const Field kFields[] = {
        {"_iPhoneAdmobID", &AppExcelData::_iPhoneAdmobID},
        {"_iPadAdmobID", &AppExcelData::_iPadAdmobID},
        {"_AndroidAdmobID", &AppExcelData::_AndroidAdmobID},
        {"_iPhoneAdmobInterstitialID", &AppExcelData::_iPhoneAdmobInterstitialID},
        {"_iPadAdmobInterstitialID", &AppExcelData::_iPadAdmobInterstitialID},
        {"_AndroidAdmobInterstitialID", &AppExcelData::_AndroidAdmobInterstitialID},
        {"test_iPhoneAdmobID", &AppExcelData::test_iPhoneAdmobID},
        {"test_iPadAdmobID", &AppExcelData::test_iPadAdmobID},
        {"test_AndroidAdmobID", &AppExcelData::test_AndroidAdmobID},
        {"test_iPhoneAdmobInterstitialID", &AppExcelData::test_iPhoneAdmobInterstitialID},
        {"test_iPadAdmobInterstitialID", &AppExcelData::test_iPadAdmobInterstitialID},
        {"test_AndroidAdmobInterstitialID", &AppExcelData::test_AndroidAdmobInterstitialID},
    };
    // The advert ids are configuration: an id left out is simply empty.
    for (const auto& f : kFields) {
        auto it = j.find(f.key);
        if (it == j.end()) continue;
        if (it->is_string())
            this->*f.member = it->get<std::string>();
        else
            r.Error(f.key, "must be a text");
    }
}

// A copy that is not kept returns before touching the hooks, the table or the scales. For a
// 1280x960 render size and a 960x540 base the scales are about 1.33 and 1.78, so the minimum is
// 1.33 and the maximum 1.78.
void AppInfo::Awake() {
    if (!KeepPersistentInstance()) return;
    // The menu pose table places the boat by these scales; it asks the kept instance at each call.
    TableLink::Hooks tables;
    // Captures nothing, so it holds no pointer to this object; with no instance the answer is 1,1,
    // which is also what mResolutionScale holds until the division below.
    tables.resolutionScale = [] {
        AppInfo* info = Instance();
        return info ? info->ResolutionScale() : eng::Vector2(1, 1);
    };
    TableLink::Install(std::move(tables));
    eng::GameObject* gui = eng::GameObject::Find("GUICamera");
    eng::SpriteCamera* camera = gui ? gui->GetComponent<eng::SpriteCamera>() : nullptr;
    // Must come before the base resolution is used below; otherwise the scales would be worked out
    // from the default 960x540.
    LoadTable(mData);
    if (camera) {
        mNativeResolution = camera->targetResolution();
    } else {
        // No interface camera yet: the screen is what it would render to.
        eng::Log::Warning("AppInfo: no GUICamera; the screen size stands in for its render resolution");
        mNativeResolution = eng::Vector2(float(eng::Screen::width()), float(eng::Screen::height()));
    }
    const eng::Vector2 base = mData._BaseResolution;
    mResolutionScale = eng::Vector2(mNativeResolution.x / base.x, mNativeResolution.y / base.y);
    mResolutionScaleMin = std::min(mResolutionScale.x, mResolutionScale.y);
    mResolutionScaleMax = std::max(mResolutionScale.x, mResolutionScale.y);
}

// Hands the banner manager the Android id and its test id; the iPhone and iPad ids are read from
// the table but not passed on here. Without a manager nothing is copied and an error is logged.
void AppInfo::getRectangleID() {
    AdmobRectangleManager* banner = AdmobRectangleManager::Instance();
    if (!banner) {
        eng::Log::Error("AppInfo.getRectangleID: no banner advert manager");
        return;
    }
    banner->AndroidBannerUnitId = mData.AndroidAdmobID();
    banner->mTestAndroidAdmobID = mData.testAndroidAdmobID();
}

void AppInfo::getInterstitialID() {
    AdMobInterstitialManager* interstitial = AdMobInterstitialManager::Instance();
    if (!interstitial) {
        eng::Log::Error("AppInfo.getInterstitialID: no interstitial advert manager");
        return;
    }
    interstitial->mAndroidAdmobID = mData.AndroidAdmobInterstitialID();
    interstitial->mTestAndroidAdmobID = mData.testAndroidAdmobInterstitialID();
}

}  // namespace tarn
