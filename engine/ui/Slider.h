// A canvas slider: a value between a minimum and a maximum (whole numbers if asked), shown by a fill
// and a handle whose anchors it moves. A touch on it sets the value from the touch's place along the
// handle's track (the handle's parent, or the slider itself) and dragging follows it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace eng::ui {

class Slider : public Behaviour, public IPointerHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return m_Min; }
    void set_minValue(float v);
    float maxValue() const { return m_Max; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void set_wholeNumbers(bool on);
    float value() const { return m_Value; }
    // Held within min..max (rounded for whole numbers); onValueChanged fires when it changes.
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float n);
    Direction direction() const { return m_Direction; }
    void set_direction(Direction d);
    bool interactable() const { return m_Interactable; }
    void set_interactable(bool on) { m_Interactable = on; }

    RectTransform* fillRect() const { return m_Fill.Get(); }
    void set_fillRect(RectTransform* r);
    RectTransform* handleRect() const { return m_Handle.Get(); }
    void set_handleRect(RectTransform* r);

    UIEvent<float> onValueChanged;

    bool HandlesPress() const override { return m_Interactable; }
    bool HandlesDrag() const override { return m_Interactable; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { SetFromScreen(e.position); }
    void OnDrag(const PointerEventData& e) override { SetFromScreen(e.position); }

  private:
    void Set(float v, bool notify);
    void SetFromScreen(const Vector2& screen);
    void UpdateVisuals();
    int Axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    bool m_Interactable = true;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
};

}  // namespace eng::ui
