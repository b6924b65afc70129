/*
 * Supplies the scaling components with their ratios, their camera and their sprite. A missing
 * AppInfo or a camera without a design size yields a ratio of 1, so callers can multiply without
 * checking; a missing camera yields null, which they must check.
 */
#include "game/screen/AutoScaleRatio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/Utility.h"
#include "game/device/AppInfo.h"

namespace tarn {

eng::Vector2 AutoScaleRatio::AppScale() {
    const AppInfo* info = AppInfo::Instance();
    return info ? info->ResolutionScale() : eng::Vector2(1, 1);
}

float AutoScaleRatio::AppScaleMin() {
    const AppInfo* info = AppInfo::Instance();
    return info ? info->ResolutionScaleMin() : 1.0f;
}

float AutoScaleRatio::AppScaleMax() {
    const AppInfo* info = AppInfo::Instance();
    return info ? info->ResolutionScaleMax() : 1.0f;
}

eng::Vector2 AutoScaleRatio::CameraScale() {
    return Utility::GetResolutionScale();
}

// A camera found by name is written into the caller's Ref, so later calls skip the search. A
// failure is not remembered: the next call searches, and logs, again.
eng::SpriteCamera* AutoScaleRatio::ViewCamera(eng::Ref<eng::SpriteCamera>& viewCamera, const char* who) {
    if (eng::SpriteCamera* given = viewCamera.Get()) return given;
    eng::GameObject* gui = eng::GameObject::Find("GUICamera");
    eng::SpriteCamera* camera = gui ? gui->GetComponent<eng::SpriteCamera>() : nullptr;
    if (!camera) {
        eng::Log::Error(std::string(who) + ": no view camera and no GUICamera; the element keeps its layout");
        return nullptr;
    }
    viewCamera = camera;
    return camera;
}

// A 1200 x 810 target on a 960 x 540 design gives (1.25, 1.5). The camera must not be null.
eng::Vector2 AutoScaleRatio::CameraRatio(const eng::SpriteCamera* camera) {
    const eng::Vector2 target = camera->targetResolution();
    const eng::Vector2 native = camera->nativeResolution();
    // Keeps the divisions below from meeting zero.
    if (native.x <= 0 || native.y <= 0) {
        eng::Log::Error("AutoScale: the view camera has no design resolution; ratio 1 is used");
        return eng::Vector2(1, 1);
    }
    return eng::Vector2(target.x / native.x, target.y / native.y);
}

// The plain sprite wins when an object has both kinds.
eng::BaseSprite* AutoScaleRatio::SpriteOf(const eng::GameObject* go, bool clippedToo) {
    if (eng::BaseSprite* plain = go->GetComponent<eng::Sprite>()) return plain;
    return clippedToo ? go->GetComponent<eng::ClippedSprite>() : nullptr;
}

}  // namespace tarn
