// Fits a canvas slider to the screen at creation: its place and size per axis by the interface
// camera's scale, and its handle made as wide as the slider is high, so the knob stays round.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

class SliderAutoScale : public eng::Behaviour {
  public:
    // Editor values.
    eng::Ref<eng::ui::RectTransform> m_RectTransform;  // the object's own rectangle when unset
    eng::Ref<eng::ui::RectTransform> m_HandleRectTrans;

    void Awake() override;
};

}  // namespace tarn
