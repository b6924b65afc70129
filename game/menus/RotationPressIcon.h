// The tap on one mission card: a card beside the front one turns the ring to bring it forward, one
// step for the nearer cards and two, a little apart, for the outer ones.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class RotationGUI;

class RotationPressIcon : public eng::Behaviour {
  public:
    static constexpr int RightMoveMax = 2;
    static constexpr int LeftMoveMax = 2;
    // Seconds between the two moves of a tap on an outer card.
    static constexpr float DelayTime = 0.45f;

    int m_RotationIconIndex = 0;
    eng::Ref<RotationGUI> m_RotationGUI;

    void SliderIconPressed();

    TARN_METHODS(RotationPressIcon, SliderIconPressed);

  private:
    eng::Coroutine DoubleMove(bool right);
};

}  // namespace tarn
