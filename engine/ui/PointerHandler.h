// What the event system tells a canvas control about a touch. A control sees the touches that begin
// on it (or on a graphic below it in the hierarchy); a drag goes to the nearest control that drags.
#pragma once

#include "engine/math/Vector2.h"

namespace eng::ui {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels from the lower-left corner
    Vector2 pressPosition;  // where the touch began
    Vector2 delta;          // movement since the last event
};

class IPointerHandler {
  public:
    virtual ~IPointerHandler() = default;
    // Which events the control takes: the press (down, up, click) and the drag.
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    // A drag that starts with the first movement (a slider), not after the drag threshold.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the control, without a drag having taken the touch.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // Another press went elsewhere while this control was selected.
    virtual void OnDeselect() {}
};

}  // namespace eng::ui
