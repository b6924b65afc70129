#include "game/screen/AutoScaleCanvasUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

eng::Vector3 AutoScaleCanvasUI::ReadPosition(eng::Transform* t, bool global) {
    return global ? t->position() : t->localPosition();
}

void AutoScaleCanvasUI::WritePosition(eng::Transform* t, bool global, const eng::Vector3& p) {
    if (global)
        t->set_position(p);
    else
        t->set_localPosition(p);
    if (auto* rect = t->gameObject()->GetComponent<eng::ui::RectTransform>())
        rect->set_localPosition(t->localPosition());
}

void AutoScaleCanvasUI::Awake() {
    eng::SpriteCamera* camera = AutoScaleRatio::ViewCamera(viewCamera, "AutoScaleCanvasUI");
    if (!camera) return;
    auto* rect = GetComponent<eng::ui::RectTransform>();
    if (!rect) {
        eng::Log::Error("AutoScaleCanvasUI on " + gameObject()->name() + ": no canvas rectangle");
        return;
    }
    const eng::Vector2 r = AutoScaleRatio::CameraRatio(camera);
    const float w = rect->rect().width * 0.5f;
    const bool global = positionScalingMode == PositionScalingMode::Global;
    const bool is3D = scalingMode == ScalingMode::UseMin3D || scalingMode == ScalingMode::UseMax3D;

    eng::Vector3 p = ReadPosition(transform(), global);
    // Only a game manager already in the scene gives the offset; an interface element does not
    // start the game's manager by itself.
    if (mStringPosYFlag && GameManager::IsCreateAlive()) p.y += GameManager::Instance()->debugStringPosY;
    p = eng::Vector3(p.x * r.x, p.y * r.y, p.z * (is3D ? r.x : 1.125f));

    const float lo = std::min(r.x, r.y), hi = std::max(r.x, r.y);
    eng::Vector3 f;
    switch (scalingMode) {
        case ScalingMode::UseMin:
            f = eng::Vector3(lo, lo, 1.125f);
            break;
        case ScalingMode::UseMax:
            f = eng::Vector3(hi, hi, 1.333333f);
            break;
        case ScalingMode::UseMin3D:
            f = eng::Vector3(lo, lo, lo);
            break;
        case ScalingMode::UseMax3D:
            f = eng::Vector3(hi, hi, hi);
            break;
        case ScalingMode::UseIndividual:
            f = eng::Vector3(r.x, r.y, 1.333333f);
            break;
    }
    const eng::Vector3 s = transform()->localScale();
    transform()->set_localScale(eng::Vector3(s.x * f.x, s.y * f.y, s.z * f.z));

    // The half width grew from w to w × n, where a stretch by r.x would have made it w × r.x: the
    // difference moves the element so that its chosen edge lands where a stretch would put it.
    const float e = w * transform()->localScale().x - r.x * w;
    if (scalingCenter == ScalingCenter::Left) p.x += e;
    if (scalingCenter == ScalingCenter::Right) p.x -= e;
    WritePosition(transform(), global, p);
}

}  // namespace tarn
