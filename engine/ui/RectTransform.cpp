/*
 * Works out a canvas element's rectangle and position from its anchors, pivot and size, and
 * converts points between its own space and the root canvas's. AnchorReference turns the anchors
 * into a point in the parent's rectangle, and adding the anchored position gives the local
 * position. Write stores that in the transform and remembers it; Sync compares the two later to
 * notice a position set from outside. Sizes and conversions recurse through parent rect transforms
 * and end at a root canvas or where the parent has none.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

void RectTransform::set_anchorMin(const Vector2& a) {
    Sync();
    m_AnchorMin = a;
    ApplyToTransform();
}
void RectTransform::set_anchorMax(const Vector2& a) {
    Sync();
    m_AnchorMax = a;
    ApplyToTransform();
}
void RectTransform::set_pivot(const Vector2& p) {
    Sync();
    m_Pivot = p;
    ApplyToTransform();
}
void RectTransform::set_sizeDelta(const Vector2& s) {
    Sync();
    m_SizeDelta = s;
    ApplyToTransform();
}
void RectTransform::set_anchoredPosition(const Vector2& p) {
    m_AnchoredPosition = p;
    ApplyToTransform();
}

void RectTransform::Sync() const {
    // Before the first Write there is nothing to compare with, so the transform's initial position
    // is not taken for a layout change.
    if (!m_HasWritten) return;
    const Vector3& t = transform()->localPosition();
    if (Vector2(t.x, t.y) != m_Written) m_AnchoredPosition = Vector2(t.x, t.y) - AnchorReference();
}

void RectTransform::Write(const Vector3& local) {
    transform()->set_localPosition(local);
    // Sync compares against this value; without it, the layout's own write would look like an
    // outside change.
    m_Written = Vector2(local.x, local.y);
    m_HasWritten = true;
}

bool RectTransform::IsRootCanvas() const {
    const Canvas* c = GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    // Looks at the immediate parent only: a plain object in between ends the chain, even with a
    // rect transform further up.
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect();
}

Rect RectTransform::rect() const {
    if (IsRootCanvas()) {
        const Canvas* c = GetComponent<Canvas>();
        if (c->renderMode() != Canvas::RenderMode::WorldSpace) {
            // A screen canvas covers the screen, in canvas units, centred on its pivot.
            const Vector2 size = c->canvasSize();
            return Rect(size * -0.5f, size);
        }
    }
    const Rect p = ParentRect();
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 0.5 *
    // 200 + 20 = 120; a pivot of 0.5 then puts the left edge at -60.
    const Vector2 size = (m_AnchorMax - m_AnchorMin) * p.size() + m_SizeDelta;
    return Rect(Vector2(-m_Pivot.x * size.x, -m_Pivot.y * size.y), size);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const Rect p = ParentRect();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // The inverse of the size formula in rect(): a wanted 120 across anchors spanning half of 200
    // leaves a sizeDelta of 20.
    m_SizeDelta[i] = size - (m_AnchorMax[i] - m_AnchorMin[i]) * p.size()[i];
    ApplyToTransform();
}

// The point that anchoredPosition is measured from: the pivot's share of the way between the
// anchors. In a parent running from -100 to 100 with anchors 0.25 and 0.75, lo is -50 and hi is
// 50, so a pivot of 0 gives -50 and a pivot of 0.5 gives 0.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vector2 lo = p.min() + p.size() * m_AnchorMin;
    const Vector2 hi = p.min() + p.size() * m_AnchorMax;
    return lo + (hi - lo) * m_Pivot;
}

Vector3 RectTransform::localPosition() const {
    Sync();
    const Vector2 p = AnchorReference() + m_AnchoredPosition;
    return Vector3(p.x, p.y, transform()->localPosition().z);
}

void RectTransform::set_localPosition(const Vector3& p) {
    m_AnchoredPosition = Vector2(p.x, p.y) - AnchorReference();
    Write(p);
}

Vector2 RectTransform::LocalScale() const {
    const Vector3& s = transform()->localScale();
    return Vector2(s.x, s.y);
}

Vector2 RectTransform::LocalToCanvas(const Vector2& local) const {
    // The root canvas's own space is the target, so its position and scale are not applied.
    if (IsRootCanvas()) return local;
    const Vector3 lp = localPosition();
    // Scale comes before offset: 10 at scale 2 and position 5 becomes 25 in the parent.
    const Vector2 q = local * LocalScale() + Vector2(lp.x, lp.y);
    const RectTransform* parent = parentRect();
    return parent ? parent->LocalToCanvas(q) : q;
}

Vector2 RectTransform::CanvasToLocal(const Vector2& canvasPoint) const {
    if (IsRootCanvas()) return canvasPoint;
    const RectTransform* parent = parentRect();
    // Undoes LocalToCanvas from the top down, so the parent's step must come first; then (25 - 5)
    // / 2 gives 10 again.
    const Vector2 inParent = parent ? parent->CanvasToLocal(canvasPoint) : canvasPoint;
    const Vector3 lp = localPosition();
    const Vector2 s = LocalScale();
    const Vector2 d = inParent - Vector2(lp.x, lp.y);
    // An axis scaled to zero has no inverse and yields 0 instead of a division by zero.
    return Vector2(s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f);
}

Rect RectTransform::CanvasRect() const {
    const Rect r = rect();
    const Vector2 a = LocalToCanvas(r.min()), b = LocalToCanvas(r.max());
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x),
                            Mathf::Max(a.y, b.y));
}

void RectTransform::ApplyToTransform() {
    if (IsRootCanvas()) return;
    Write(localPosition());
}

}  // namespace eng::ui
