// A scroll view: a content rectangle moved inside a viewport by dragging, vertically and/or
// horizontally. After a drag the content glides on (inertia, slowing by the deceleration rate per
// second); past its edges it is held (clamped), springs back (elastic) or is left (unrestricted).
// Normalised positions run 0..1 from the left / bottom end.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace eng::ui {

class ScrollRect : public Behaviour, public IPointerHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return m_Content.Get(); }
    void set_content(RectTransform* r) { m_Content = r; }
    // The own rectangle when unset.
    RectTransform* viewport() const;
    void set_viewport(RectTransform* r) { m_Viewport = r; }
    bool horizontal() const { return m_Horizontal; }
    void set_horizontal(bool on) { m_Horizontal = on; }
    bool vertical() const { return m_Vertical; }
    void set_vertical(bool on) { m_Vertical = on; }
    MovementType movementType() const { return m_Movement; }
    void set_movementType(MovementType m) { m_Movement = m; }
    float elasticity() const { return m_Elasticity; }
    void set_elasticity(float s) { m_Elasticity = Mathf::Max(0.001f, s); }
    bool inertia() const { return m_Inertia; }
    void set_inertia(bool on) { m_Inertia = on; }
    // The share of the speed kept after one second.
    float decelerationRate() const { return m_Deceleration; }
    void set_decelerationRate(float r) { m_Deceleration = Mathf::Clamp01(r); }
    Vector2 velocity() const { return m_Velocity; }
    void set_velocity(const Vector2& v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = Vector2(); }
    bool dragging() const { return m_Dragging; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void set_normalizedPosition(const Vector2& p) {
        SetNormalized(0, p.x);
        SetNormalized(1, p.y);
    }
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void set_horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void set_verticalNormalizedPosition(float v) { SetNormalized(1, v); }

    UIEvent<Vector2> onValueChanged;

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override { m_Dragging = false; }
    void LateUpdate() override;
    void OnDisable() override {
        m_Dragging = false;
        m_Velocity = Vector2();
    }

  private:
    bool AxisOn(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    // The content's rectangle in the viewport's space.
    Rect ContentBounds() const;
    // How far the content, moved by delta, would have to move back to sit within the viewport.
    Vector2 CalculateOffset(const Vector2& delta) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void SetContentPosition(Vector2 position);
    bool ScreenToViewport(const Vector2& screen, Vector2& out) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_Deceleration = 0.135f;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Vector2 m_PrevPosition;
    bool m_HasPrev = false;
};

}  // namespace eng::ui
