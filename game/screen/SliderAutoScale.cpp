/*
 * Scales the slider's local position and size once in Awake, then sizes the handle from the
 * result. The handle is optional.
 */
#include "game/screen/SliderAutoScale.h"

#include "engine/core/GameObject.h"
#include "game/screen/AutoScaleRatio.h"

namespace tarn {

void SliderAutoScale::Awake() {
    if (!m_RectTransform) m_RectTransform = GetComponent<eng::ui::RectTransform>();
    eng::ui::RectTransform* slider = m_RectTransform.Get();
    if (!slider) return;
    using Axis = eng::ui::RectTransform::Axis;
    const eng::Vector2 u = AutoScaleRatio::CameraScale();
    slider->set_localPosition(AutoScaleRatio::ScaleXY(slider->localPosition(), u.x, u.y));
    const eng::Vector2 size = slider->size();
    slider->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x * u.x);
    slider->SetSizeWithCurrentAnchors(Axis::Vertical, size.y * u.y);
    if (eng::ui::RectTransform* handle = m_HandleRectTrans.Get()) {
        // Must follow the slider's resize: a slider 40 high at vertical scale 1.5 gives a handle
        // 60 wide. The handle's height is read first and written back, so only its width changes.
        const float height = handle->size().y;
        handle->SetSizeWithCurrentAnchors(Axis::Horizontal, slider->size().y);
        handle->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    }
}

}  // namespace tarn
