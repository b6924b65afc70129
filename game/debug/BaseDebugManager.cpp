/*
 * Turns rectangles given in reference pixels into screen rectangles and passes them to the
 * engine's immediate-mode GUI. Every widget goes through the one-argument ScaleRect, which fetches
 * the scales and calls the two-argument form, so all of them share one scaling rule.
 */
#include "game/debug/BaseDebugManager.h"

#include <algorithm>

#include "engine/ui/GUI.h"
#include "game/device/AppInfo.h"

namespace tarn {

eng::Rect BaseDebugManager::ScaleRect(const eng::Rect& rect, eng::Vector2 resolutionScale) {
    const float s = std::min(resolutionScale.x, resolutionScale.y);
    // With scales (2, 1.5), the rect (10, 20, 100, 40) becomes (20, 30, 150, 60).
    return {rect.x * resolutionScale.x, rect.y * resolutionScale.y, rect.width * s, rect.height * s};
}

eng::Rect BaseDebugManager::ScaleRect(const eng::Rect& rect) {
    AppInfo* info = AppInfo::Instance();
    // Without an app information object both scales are 1 and the rect keeps its values.
    return ScaleRect(rect, info ? info->ResolutionScale() : eng::Vector2(1, 1));
}

bool BaseDebugManager::DebugGUIButton(const eng::Rect& rect, const std::string& text) {
    return eng::ui::GUI::Button(ScaleRect(rect), text);
}

bool BaseDebugManager::DebugGUIRepeatButton(const eng::Rect& rect, const std::string& text) {
    return eng::ui::GUI::RepeatButton(ScaleRect(rect), text);
}

void BaseDebugManager::DebugGUIBox(const eng::Rect& rect, const std::string& text) {
    eng::ui::GUI::Box(ScaleRect(rect), text);
}

void BaseDebugManager::DebugGUILabel(const eng::Rect& rect, const std::string& text) {
    eng::ui::GUI::Label(ScaleRect(rect), text);
}

}  // namespace tarn
