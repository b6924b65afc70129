// The lure in the water: reeling and the lure actions.
#pragma once

#include "game/hud/GUIBase.h"

namespace tarn {

class RetrieveGUI : public GUIBase {
  public:
    // Stand-in until the cast cancel lands: counts the cancels.
    virtual void castingCancel() { ++castingCancelCount; }
    int castingCancelCount = 0;
};

}  // namespace tarn
