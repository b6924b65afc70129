/*
 * Derives a canvas's scale and size from the screen, converts points between screen pixels and
 * canvas units, and re-applies the layout of the elements below it. The screen size and both
 * conversions go through scaleFactor(), so they agree. That scale comes from the canvas's own
 * settings, so the touch hit test goes to rootCanvas() before converting.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    EventSystem::Ensure();
}

namespace {
// Parents come before their children; an object without a RectTransform is passed over, but its
// children are still visited.
void ApplyLayout(Transform* t) {
    for (Transform* child : t->Children()) {
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->ApplyToTransform();
        ApplyLayout(child);
    }
}
}  // namespace

void Canvas::LateUpdate() {
    if (isRootCanvas()) ApplyLayout(transform());
}

// A zero or negative side keeps the old value, since scaleFactor() divides by both.
void Canvas::set_referenceResolution(const Vector2& r) {
    if (r.x > 0 && r.y > 0) m_Reference = r;
}

float Canvas::scaleFactor() const {
    if (m_ScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    // Blend in log space, so a screen twice as wide and half as tall matches 1 at 0.5.
    const float w = float(Mathf::Max(1, Screen::width())), h = float(Mathf::Max(1, Screen::height()));
    // With a 960 x 540 reference and a 1920 x 540 screen the logs are 1 and 0; a match of 0.5
    // gives 2^0.5, about 1.41.
    const float logW = std::log2(w / m_Reference.x), logH = std::log2(h / m_Reference.y);
    return std::exp2(Mathf::Lerp(logW, logH, m_Match));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Vector2 Canvas::canvasSize() const {
    if (m_RenderMode == RenderMode::WorldSpace) return rectTransform()->sizeDelta();
    const float f = scaleFactor();
    return Vector2(float(Screen::width()) / f, float(Screen::height()) / f);
}

Vector2 Canvas::ScreenToCanvas(const Vector2& screen) const {
    // At 1920 x 1080 and scale 2, pixel (1920, 1080) becomes (480, 270).
    const Vector2 half(float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f);
    return (screen - half) / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(const Vector2& p) const {
    const Vector2 half(float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f);
    return p * scaleFactor() + half;
}

}  // namespace eng::ui
