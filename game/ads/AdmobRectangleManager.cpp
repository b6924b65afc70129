#include "game/ads/AdmobRectangleManager.h"

#include "game/device/AppInfo.h"

namespace tarn {

void AdmobRectangleManager::OnEnable() {
    if (!mFirstEnable || Instance() != this) return;
    mFirstEnable = false;
    AppInfo::Instance()->getRectangleID();
}

}  // namespace tarn
