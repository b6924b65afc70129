// The tap on one item of a slide strip: a side item moves the strip to bring it to the centre, one
// step for the nearer items and two, a little apart, for the outer ones.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class SlideSelectionGUI;

class SliderIconPress : public eng::Behaviour {
  public:
    static constexpr int RightMoveMax = 2;
    static constexpr int LeftMoveMax = 2;
    // Seconds between the two moves of a tap on an outer item.
    static constexpr float DelayTime = 0.15f;

    int m_SliderIconIndex = 0;
    eng::Ref<SlideSelectionGUI> m_SlideSelectionGUI;

    void SliderIconPressed();

    TARN_METHODS(SliderIconPress, SliderIconPressed);

  private:
    eng::Coroutine DoubleMove(bool right);
};

}  // namespace tarn
