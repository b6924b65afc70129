#include "game/ads/AdmobRectangleManager.h"

#include "game/device/AppInfo.h"

namespace tarn {

void AdmobRectangleManager::Awake() {
    if (mInstance && mInstance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    mInstance = this;
}

void AdmobRectangleManager::OnEnable() {
    if (!mFirstEnable || Instance() != this) return;
    mFirstEnable = false;
    if (AppInfo* info = AppInfo::Instance()) info->getRectangleID();
    requestBanner();
}

void AdmobRectangleManager::requestBanner() {
    // The channel's host shows no rectangle adverts: nothing is loaded.
}

}  // namespace tarn
