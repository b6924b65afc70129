/*
 * Scales a rectangle's position per axis but its width and height by the smaller factor, so its
 * proportions survive uneven scaling.
 */
#include "game/core/debug/BaseDebugManager.h"

#include <algorithm>

namespace tarn {

eng::Rect BaseDebugManager::ScaleRect(const eng::Rect& rect, eng::Vector2 resolutionScale) {
    const float s = std::min(resolutionScale.x, resolutionScale.y);
    return {rect.x * resolutionScale.x, rect.y * resolutionScale.y, rect.width * s, rect.height * s};
}

}  // namespace tarn
