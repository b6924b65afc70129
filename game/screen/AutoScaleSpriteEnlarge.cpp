/*
 * Runs the base class's shared steps with other options; SetChildScale is overridden too, so that
 * clipped sprites stay left out at every depth.
 */
#include "game/screen/AutoScaleSpriteEnlarge.h"

#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void AutoScaleSpriteEnlarge::Scaling(bool isReset) {
    ScaleSelf(isReset, false, AutoScaleRatio::AncestorHas<AutoScaleSpriteEnlarge>(transform()), true);
}

void AutoScaleSpriteEnlarge::SetChildScale(eng::Transform* child, const eng::Vector2& scale,
                                           float min_scale) {
    ScaleChild(child, scale, min_scale, false);
}

}  // namespace tarn
