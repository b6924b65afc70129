/*
 * Keeps a bounded value and mirrors it in the anchors of the fill and the handle. Changes to the
 * value or its limits go through Set, which clamps, rounds, redraws and then notifies. Pointer
 * input takes the same road: a screen point becomes a 0..1 share of the track, then a value.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

void Slider::set_minValue(float v) {
    m_Min = v;
    // Re-applying the current value pulls it inside the new limit, so moving a limit can fire
    // onValueChanged.
    Set(m_Value, true);
}
void Slider::set_maxValue(float v) {
    m_Max = v;
    Set(m_Value, true);
}
void Slider::set_wholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
}
void Slider::set_direction(Direction d) {
    m_Direction = d;
    UpdateVisuals();
}
void Slider::set_fillRect(RectTransform* r) {
    m_Fill = r;
    UpdateVisuals();
}
void Slider::set_handleRect(RectTransform* r) {
    m_Handle = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in either order; Clamp needs them sorted.
    const float lo = Mathf::Min(m_Min, m_Max), hi = Mathf::Max(m_Min, m_Max);
    float clamped = Mathf::Clamp(v, lo, hi);
    if (m_WholeNumbers) clamped = Mathf::Round(clamped);
    const bool changed = clamped != m_Value;
    m_Value = clamped;
    UpdateVisuals();
    // Listeners run last, so they read the new value and see the moved handle. Setting an equal
    // value still redraws but stays silent.
    if (changed && notify) onValueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the position is 0.
    if (Mathf::Approximately(m_Min, m_Max)) return 0;
    return Mathf::InverseLerp(m_Min, m_Max, m_Value);
}

void Slider::set_normalizedValue(float n) {
    set_value(Mathf::Lerp(m_Min, m_Max, n));
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = m_Fill.Get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // With n = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed. The other axis keeps its
        // anchors.
        lo[axis] = Reversed() ? 1 - n : 0;
        hi[axis] = Reversed() ? 1 : n;
        fill->set_anchorMin(lo);
        fill->set_anchorMax(hi);
    }
    if (RectTransform* handle = m_Handle.Get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
        handle->set_anchorMin(lo);
        handle->set_anchorMax(hi);
    }
}

void Slider::SetFromScreen(const Vector2& screen) {
    if (!m_Interactable) return;
    RectTransform* own = RectTransform::Of(gameObject());
    RectTransform* track = m_Handle && m_Handle->parentRect() ? m_Handle->parentRect() : own;
    Canvas* canvas = own->canvas();
    if (!canvas) return;
    const Vector2 local = track->CanvasToLocal(canvas->rootCanvas()->ScreenToCanvas(screen));
    const Rect r = track->rect();
    const int axis = Axis();
    const float length = r.size()[axis];
    if (length <= 0) return;
    // On a track from -100 to 100, a local 50 gives 150 / 200 = 0.75, or 0.25 once reversed.
    // Points past either end stick to that end.
    float n = Mathf::Clamp01((local[axis] - r.min()[axis]) / length);
    if (Reversed()) n = 1 - n;
    set_normalizedValue(n);
}

}  // namespace eng::ui
