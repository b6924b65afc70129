// Scrolls the main texture of its object's materials: one cycle every scrollFrame seconds, the
// sign giving the direction, 0 for a still axis.
#pragma once

#include "engine/core/Behaviour.h"

namespace tarn {

class UVScroller : public eng::Behaviour {
  public:
    float scrollFrameU = 0.0f, scrollFrameV = 0.0f;  // seconds per cycle
    float mNowFrameU = 0.0f, mNowFrameV = 0.0f;      // running times

    void FixedUpdate() override;

    // The offset for running time t of a cycle of period seconds, then t advanced by dt (back to 0
    // once past the cycle).
    static float Step(float& t, float period, float dt);
};

}  // namespace tarn
