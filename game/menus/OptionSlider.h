// A volume slider of the options screen: a bar and a cursor on the menu grid, a value from 0 to 1.
// Pressing the bar grabs it; while the pointer stays down the value follows the pointer along the
// bar. The screen reads and sets the value; a set value moves the cursor at once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace tarn {

class OptionSlider : public eng::Behaviour {
  public:
    // The bar's length on the design grid, centred on the slider's own place.
    float mBarWidth = 360.0f;
    eng::Ref<eng::GameObject> mCursor;

    float value() const { return mValue; }
    void set_value(float v);

    void Update() override;
    // Bound to the bar's press.
    void Grab();

    TARN_METHODS(OptionSlider, Grab);

  private:
    void PlaceCursor();
    float mValue = 0.0f;
    bool mHeld = false;
};

}  // namespace tarn
