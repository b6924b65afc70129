// A canvas button: a click is a touch that began on it and ends over it without a drag taking it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace eng::ui {

class Button : public Behaviour, public IPointerHandler {
  public:
    bool interactable() const { return m_Interactable; }
    void set_interactable(bool on) { m_Interactable = on; }
    // Between the touch going down on it and coming up.
    bool isPressed() const { return m_Pressed; }

    UIEvent<> onClick;

    bool HandlesPress() const override { return m_Interactable; }
    void OnPointerDown(const PointerEventData&) override { m_Pressed = true; }
    void OnPointerUp(const PointerEventData&) override { m_Pressed = false; }
    void OnPointerClick(const PointerEventData&) override {
        if (m_Interactable && isActiveAndEnabled()) onClick.Invoke();
    }
    void OnDisable() override { m_Pressed = false; }

  private:
    bool m_Interactable = true;
    bool m_Pressed = false;
};

}  // namespace eng::ui
