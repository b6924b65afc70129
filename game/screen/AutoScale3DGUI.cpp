/*
 * Multiplies the object's position and scale by factors taken from its view camera's ratio. Start
 * reads the current values and writes back the products, so running it again would scale twice;
 * without a camera nothing changes.
 */
#include "game/screen/AutoScale3DGUI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void AutoScale3DGUI::Start() {
    eng::SpriteCamera* camera = AutoScaleRatio::ViewCamera(viewCamera, "AutoScale3DGUI");
    if (!camera) return;
    const eng::Vector2 r = AutoScaleRatio::CameraRatio(camera);
    const bool global = positionScalingMode == PositionScalingMode::Global;
    const bool is3D = scalingMode == ScalingMode::UseMin3D || scalingMode == ScalingMode::UseMax3D;
    const eng::Vector3 p = global ? transform()->position() : transform()->localPosition();
    // The flat modes push models back by a fixed 1.125 so they keep clear of the sprites in front.
    const float z = mZpos != 0 ? p.z : p.z * (is3D ? r.x : 1.125f);
    // With a ratio of (1.25, 1.5), a position of (100, 40) becomes (125, 60) in whichever space
    // was chosen.
    const eng::Vector3 moved(p.x * r.x, p.y * r.y, z);
    if (global)
        transform()->set_position(moved);
    else
        transform()->set_localPosition(moved);

    // a scales x and y together, so the model keeps its outline; b scales the depth. At (1.25,
    // 1.5), UseMin gives 1.25 and 1.125, UseMax3D gives 1.5 for both.
    const float lo = std::min(r.x, r.y), hi = std::max(r.x, r.y);
    float a = lo, b = 1.125f;
    switch (scalingMode) {
        case ScalingMode::UseMin:
            a = lo, b = 1.125f;
            break;
        case ScalingMode::UseMax:
            a = hi, b = 1.333333f;
            break;
        case ScalingMode::UseMin3D:
            a = b = lo;
            break;
        case ScalingMode::UseMax3D:
            a = b = hi;
            break;
    }
    const eng::Vector3 s = transform()->localScale();
    transform()->set_localScale(eng::Vector3(s.x * a, s.y * a, s.z * b));
}

}  // namespace tarn
