// A HUD part that scales in each time it is shown; the end of its scale animation is told to the
// in-game screen manager, whose lesson waits for it while the fish's life gauge appears.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"

namespace tarn {

class HudScaleAnimation : public eng::Behaviour {
  public:
    static constexpr const char* StateName = "ScaleAnimation";

    void OnEnable() override;
    // The animation's closing event.
    void endScaleAnimation();

    TARN_METHODS(HudScaleAnimation, endScaleAnimation);
};

}  // namespace tarn
