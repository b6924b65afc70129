/*
 * Multiplies the local position in place, so resets compound: at scale 1.5, x = 100 becomes 150,
 * then 225, while mScale holds just the last factor.
 */
#include "game/screen/AutoScalePosition.h"

#include "engine/core/Transform.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void AutoScalePosition::Scaling(bool isReset) {
    if (mIsScaling && !isReset) return;
    const eng::Vector2 u = AutoScaleRatio::CameraScale();
    transform()->set_localPosition(AutoScaleRatio::ScaleXY(transform()->localPosition(), u.x, u.y));
    mScale = u;
    mIsScaling = true;
}

}  // namespace tarn
