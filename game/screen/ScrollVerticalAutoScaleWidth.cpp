/*
 * Multiplies the rectangle's width and height by the camera scale once, in Awake.
 */
#include "game/screen/ScrollVerticalAutoScaleWidth.h"

#include "engine/core/GameObject.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void ScrollVerticalAutoScaleWidth::Awake() {
    if (!m_RectTrans) m_RectTrans = GetComponent<eng::ui::RectTransform>();
    eng::ui::RectTransform* rect = m_RectTrans.Get();
    if (!rect) return;
    const eng::Vector2 u = AutoScaleRatio::CameraScale();
    // Read before either axis is set: 400 by 600 at scales 1.5 and 1.2 becomes 600 by 720.
    const eng::Vector2 size = rect->size();
    rect->SetSizeWithCurrentAnchors(eng::ui::RectTransform::Axis::Horizontal, size.x * u.x);
    rect->SetSizeWithCurrentAnchors(eng::ui::RectTransform::Axis::Vertical, size.y * u.y);
}

}  // namespace tarn
