// Switches the scene's fog off for the drawing of its camera only and puts it back after.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/outing/FogState.h"

namespace tarn {

class FogOffCamera : public eng::Behaviour {
  public:
    void OnPreRender() override {
        revertFogState.Save();
        eng::RenderSettings::set_fog(false);
    }
    void OnPostRender() override { revertFogState.Restore(); }

  private:
    FogState revertFogState;
};

}  // namespace tarn
