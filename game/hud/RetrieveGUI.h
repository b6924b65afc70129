// The lure in the water: reeling and the lure actions, and the cancel that takes the lure back in to
// aim again.
#pragma once

#include "engine/core/MethodTable.h"
#include "game/hud/GUIBase.h"

namespace tarn {

class RetrieveGUI : public GUIBase {
  public:
    eng::Ref<eng::GameObject> m_CastPoint;  // the cast-point marker
    eng::Ref<eng::GameObject> m_Lure;       // the lure holder whose state machine is reset
    eng::Ref<eng::GameObject> m_PauseButton;

    // The panel's cancel button: the fish manager's time-up step, then the cancel.
    void TouchCastingCancel();
    // The cancel without the time-up step, when a fight that lost its fish ends.
    virtual void castingCancel();
    // The cancel itself: the lure comes back, the angler aims again and the clock runs.
    void closeRectangle();

    TARN_METHODS(RetrieveGUI, TouchCastingCancel);
};

}  // namespace tarn
