// The on-screen stick. For now its two axes, which the fight reads for the line tension; the stick's
// touch handling comes with the HUD code.
#pragma once

#include "game/core/Singleton.h"

namespace tarn {

class VirtualPad : public Singleton<VirtualPad> {
  public:
    // -1 to 1 each.
    float getAxisX() const { return mAxisX; }
    float getAxisY() const { return mAxisY; }
    void SetAxes(float x, float y) {
        mAxisX = x;
        mAxisY = y;
    }

    // Stand-ins until the stick's touch handling lands: a held stick is one off its centre, and a
    // reset recentres both axes.
    bool isTouch() const { return mAxisX != 0.0f || mAxisY != 0.0f; }
    void setInitAnalogKeyPoint() { SetAxes(0.0f, 0.0f); }

  private:
    float mAxisX = 0.0f, mAxisY = 0.0f;
};

}  // namespace tarn
