/*
 * Moves a content rectangle within a viewport by dragging, gliding and normalised positions.
 * OnBeginDrag records where the finger and the content started, OnDrag places the content relative
 * to that, and LateUpdate glides or springs it once the drag ends. CalculateOffset supplies the
 * correction back to the edges for both. Drags, glides and normalised setters all move the content
 * through SetContentPosition, which respects the enabled axes and fires onValueChanged. Bounds are
 * compared in the viewport's space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

namespace {
// How far an elastic view follows a finger that pulls its content past the edge.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below viewSize: in a view of 100, a pull 100
    // past the edge moves the content about 35.
    return (1 - 1 / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1)) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_Viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* view = viewport();
    // Going through the root canvas's space means the content need not be a direct child of the
    // viewport.
    const Rect r = content->CanvasRect();
    const Vector2 a = view->CanvasToLocal(r.min()), b = view->CanvasToLocal(r.max());
    return Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x),
                            Mathf::Max(a.y, b.y));
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (!m_Content || m_Movement == MovementType::Unrestricted) return offset;
    const Rect bounds = ContentBounds();
    const Rect view = viewport()->rect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        float lo = bounds.min()[axis] + delta[axis], hi = bounds.max()[axis] + delta[axis];
        // Content smaller than the view stays at the end its pivot names (a list pinned at its top).
        const float excess = view.size()[axis] - (hi - lo);
        if (excess > 0) {
            // The bounds are padded to the view's size, split by the pivot. For a view of 100,
            // content of 60 and pivot 1, all 40 goes below, so the content's top lines up with the
            // view's top.
            const float pivot = m_Content->pivot()[axis];
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
        // A gap at the low end gives a negative offset, one at the high end a positive offset:
        // content ending at 40 in a view ending at 50 gets +10.
        if (lo > view.min()[axis]) {
            offset[axis] = view.min()[axis] - lo;
        } else if (hi < view.max()[axis]) {
            offset[axis] = view.max()[axis] - hi;
        }
    }
    return offset;
}

float ScrollRect::Normalized(int axis) const {
    if (!m_Content) return 0;
    const Rect bounds = ContentBounds();
    const Rect view = viewport()->rect();
    const float range = bounds.size()[axis] - view.size()[axis];
    // Content no larger than the view has no range to divide by, so the answer is just one end or
    // the other.
    if (range <= 0) return view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
    // Content 300 long in a view of 100 has a range of 200; with its low edge 200 below the
    // view's, the value is 1, the top or right end.
    return (view.min()[axis] - bounds.min()[axis]) / range;
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!m_Content) return;
    const Rect bounds = ContentBounds();
    const Rect view = viewport()->rect();
    const float range = bounds.size()[axis] - view.size()[axis];
    // Normalized solved for the content's low edge: with a range of 200 and the view starting at
    // -50, a value of 0.5 asks for -150.
    const float wantedMin = view.min()[axis] - value * range;
    Vector2 p = m_Content->anchoredPosition();
    p[axis] += wantedMin - bounds.min()[axis];
    SetContentPosition(p);
    // Otherwise LateUpdate would let the content glide away from the place just set.
    m_Velocity[axis] = 0;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    const Vector2 old = content->anchoredPosition();
    if (!m_Horizontal) position.x = old.x;
    if (!m_Vertical) position.y = old.y;
    if (position == old) return;
    content->set_anchoredPosition(position);
    // Fires after the move, so listeners that read the position get the new one.
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::ScreenToViewport(const Vector2& screen, Vector2& out) const {
    Canvas* canvas = viewport()->canvas();
    if (!canvas) return false;
    // CanvasToLocal starts from the root canvas's space, so a nested canvas must not do the screen
    // conversion.
    out = viewport()->CanvasToLocal(canvas->rootCanvas()->ScreenToCanvas(screen));
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    // From where the finger went down, so the content stays under it through the drag threshold.
    if (!m_Content || !isActiveAndEnabled() || !ScreenToViewport(e.pressPosition, m_PointerStart)) return;
    m_ContentStart = m_Content->anchoredPosition();
    // Catching gliding content stops it.
    m_Velocity = Vector2();
    m_Dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vector2 local;
    if (!m_Dragging || !m_Content || !ScreenToViewport(e.position, local)) return;
    // Measured from the start of the drag rather than added up per event, so edge corrections do
    // not accumulate.
    Vector2 position = m_ContentStart + (local - m_PointerStart);
    // The bounds reflect the content's present place, so the delta is taken from there and not
    // from the drag's start.
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_Movement == MovementType::Elastic) {
        const Vector2 view = viewport()->rect().size();
        // The offset has already put the content at the edge; a damped part of the overshoot is
        // given back.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!m_Content) return;
    const float dt = Time::unscaledDeltaTime();
    // The speed estimate below divides by dt.
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset(Vector2());
    if (!m_Dragging && (offset != Vector2() || m_Velocity != Vector2())) {
        Vector2 position = m_Content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_Movement == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_Velocity[axis];
                // The target is the edge itself; SmoothDamp updates speed, which is stored for the
                // next frame.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   m_Elasticity, Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1) speed = 0;
                m_Velocity[axis] = speed;
            } else if (m_Inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, two
                // half-second steps each keep about 0.37, together 0.135.
                m_Velocity[axis] *= std::pow(m_Deceleration, dt);
                if (Mathf::Abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
                position[axis] += m_Velocity[axis] * dt;
            } else {
                m_Velocity[axis] = 0;
            }
        }
        if (m_Movement == MovementType::Clamped) {
            // Checked after the glide step, so the content never shows past the edge, and an axis
            // that hit it loses its speed.
            const Vector2 back = CalculateOffset(position - m_Content->anchoredPosition());
            position += back;
            for (int axis = 0; axis < 2; ++axis)
                if (back[axis] != 0) m_Velocity[axis] = 0;
        }
        SetContentPosition(position);
    }
    const Vector2 now = m_Content->anchoredPosition();
    // Without a previous position, the first frame would measure a jump from the default one.
    if (m_Dragging && m_Inertia && m_HasPrev) {
        const Vector2 v = (now - m_PrevPosition) / dt;
        // Blends towards the latest speed, by 20% at a dt of 0.02 and fully from 0.1 up. Holding
        // the finger still drains the speed, so a release after a pause hardly glides.
        m_Velocity = m_Velocity + (v - m_Velocity) * Mathf::Clamp01(dt * 10);
    }
    // Recorded outside drags too, so a new drag's first estimate starts from the last frame's
    // position.
    m_PrevPosition = now;
    m_HasPrev = true;
}

}  // namespace eng::ui
