// The ratios the scaling components apply: the app scale of AppInfo (render ÷ the app table's base
// resolution), the interface camera's scale (render ÷ its design resolution), and the ratio of a
// component's own 2D camera. The tree walks the sprite components share sit here too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class BaseSprite;
class GameObject;
class SpriteCamera;
class Transform;
}  // namespace eng

namespace tarn {

class AutoScaleRatio {
  public:
    // AppInfo.ResolutionScale and its smaller and larger components.
    static eng::Vector2 AppScale();
    static float AppScaleMin();
    static float AppScaleMax();
    // Utility.GetResolutionScale.
    static eng::Vector2 CameraScale();

    // The component's camera: the one given, else the 2D camera of "GUICamera", remembered in
    // viewCamera. Null (with an error line naming the component) when there is neither.
    static eng::SpriteCamera* ViewCamera(eng::Ref<eng::SpriteCamera>& viewCamera, const char* who);
    // Render width ÷ design width, render height ÷ design height of that camera.
    static eng::Vector2 CameraRatio(const eng::SpriteCamera* camera);

    // The object's plain sprite, or with clippedToo its clipped sprite when it has no plain one.
    static eng::BaseSprite* SpriteOf(const eng::GameObject* go, bool clippedToo);
    // Whether an ancestor (not the object itself) carries a component of type T.
    template <typename T>
    static bool AncestorHas(const eng::Transform* t);

    // x and y times (fx, fy); z kept.
    static eng::Vector3 ScaleXY(const eng::Vector3& v, float fx, float fy) {
        return eng::Vector3(v.x * fx, v.y * fy, v.z);
    }
};

}  // namespace tarn

#include "engine/core/GameObject.h"

namespace tarn {
template <typename T>
bool AutoScaleRatio::AncestorHas(const eng::Transform* t) {
    for (const eng::Transform* p = t->parent(); p; p = p->parent()) {
        if (p->gameObject()->GetComponent<T>()) return true;
    }
    return false;
}
}  // namespace tarn
