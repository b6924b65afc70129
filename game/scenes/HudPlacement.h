// Places the outing's sonar, map, meter, gauges and fight controls for the screen's scaling. They
// were tuned in pixels of a 1280 x 720 screen; on the 960 x 540 design grid that layout sits at
// three quarters, art included, and each placed object carries an AutoScaleSprite, so the app scale
// brings back the tuned picture at 1280 x 720 and the same picture, larger or smaller, elsewhere.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/BaseSprite.h"
#include "game/screen/AutoScaleRatio.h"
#include "game/screen/AutoScaleSprite.h"

namespace tarn::HudPlacement {

// One tuned pixel on the design grid.
constexpr float TunedToDesign = 0.75f;
// Half the tuned screen: the edges the layout measures from.
constexpr float TunedHalfWidth = 640.0f;
constexpr float TunedHalfHeight = 360.0f;

inline eng::Vector3 Design(const eng::Vector3& tuned) {
    return {tuned.x * TunedToDesign, tuned.y * TunedToDesign, tuned.z};
}

// What a tuned pixel measures on this screen once the layout is scaled (1 at 1280 x 720). Taken
// from the interface camera, which the scene has from its first object on: the app scale of a
// scene being built may not be worked out yet.
inline float PixelScale() {
    const eng::Vector2 s = AutoScaleRatio::CameraScale();
    return TunedToDesign * (s.x < s.y ? s.x : s.y);
}

// A HUD object at a tuned position in its parent, scaled with it when first shown.
inline eng::GameObject* Create(const std::string& name, eng::Transform* parent, const eng::Vector3& tuned) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->AddComponent<AutoScaleSprite>();
    go->transform()->set_localPosition(Design(tuned));
    return go;
}

// A sprite of the tuned layout drawn at its design size, before the screen's scale.
inline void DesignSize(eng::BaseSprite* sprite) {
    if (!sprite) return;
    const eng::Vector3 s = sprite->scale();
    sprite->set_scale({s.x * TunedToDesign, s.y * TunedToDesign, s.z});
}

}  // namespace tarn::HudPlacement
