/*
 * Scales the element's position first and its rectangle second, both from one camera ratio. An
 * object without a RectTransform is therefore still moved, and only the resizing is left out.
 */
#include "game/screen/AutoScaleCanvasScrollUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/screen/AutoScaleCanvasUI.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void AutoScaleCanvasScrollUI::Awake() {
    eng::SpriteCamera* camera = AutoScaleRatio::ViewCamera(viewCamera, "AutoScaleCanvasScrollUI");
    if (!camera) return;
    const eng::Vector2 r = AutoScaleRatio::CameraRatio(camera);
    const bool global = positionScalingMode == PositionScalingMode::Global;
    const bool is3D = scalingMode == ScalingMode::UseMin3D || scalingMode == ScalingMode::UseMax3D;
    const eng::Vector3 p = AutoScaleCanvasUI::ReadPosition(transform(), global);
    AutoScaleCanvasUI::WritePosition(transform(), global,
                                     eng::Vector3(p.x * r.x, p.y * r.y, p.z * (is3D ? r.x : 1.125f)));

    auto* rect = GetComponent<eng::ui::RectTransform>();
    if (!rect) return;
    const float lo = std::min(r.x, r.y), hi = std::max(r.x, r.y);
    // The smaller ratio is the starting choice and stays for UseMin and UseMin3D. At (1.25, 1.5),
    // a 400 x 300 rectangle becomes 500 x 375 with it, 500 x 450 with UseBoth and 600 x 450 with
    // UseMax.
    eng::Vector2 f(lo, lo);
    if (scalingMode == ScalingMode::UseBoth) f = r;
    if (scalingMode == ScalingMode::UseMax || scalingMode == ScalingMode::UseMax3D) f = eng::Vector2(hi, hi);
    // Read once before either write, so the height is worked out from the original size, not from
    // a rectangle already widened.
    const eng::Vector2 size = rect->size();
    rect->SetSizeWithCurrentAnchors(eng::ui::RectTransform::Axis::Horizontal, size.x * f.x);
    rect->SetSizeWithCurrentAnchors(eng::ui::RectTransform::Axis::Vertical, size.y * f.y);
}

}  // namespace tarn
