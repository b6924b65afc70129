// Fits a vertical scroll view's rectangle to the screen at creation, per axis by the interface
// camera's scale.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

class ScrollVerticalAutoScaleWidth : public eng::Behaviour {
  public:
    // Editor value; the object's own rectangle when unset.
    eng::Ref<eng::ui::RectTransform> m_RectTrans;

    void Awake() override;
};

}  // namespace tarn
