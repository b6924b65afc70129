#include "game/debug/BaseDebugManager.h"

#include <algorithm>

#include "game/device/AppInfo.h"

namespace tarn {

eng::Rect BaseDebugManager::ScaleRect(const eng::Rect& rect, eng::Vector2 resolutionScale) {
    const float s = std::min(resolutionScale.x, resolutionScale.y);
    return {rect.x * resolutionScale.x, rect.y * resolutionScale.y, rect.width * s, rect.height * s};
}

eng::Rect BaseDebugManager::ScaleRect(const eng::Rect& rect) {
    AppInfo* info = AppInfo::Instance();
    return ScaleRect(rect, info ? info->ResolutionScale() : eng::Vector2(1, 1));
}

}  // namespace tarn
