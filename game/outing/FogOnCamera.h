// Switches the scene's fog on for the drawing of its camera only (exponential, from 0 to an end
// distance, in a colour the camera manager sets per course) and puts the fog back as it was after.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "game/outing/FogState.h"

namespace tarn {

class FogOnCamera : public eng::Behaviour {
  public:
    float m_FogEndDistance = 50.0f;
    eng::Color m_Color = eng::Color(1, 1, 1, 1);  // alpha is ignored when drawing

    void SetFogEndDistance(float distance) { m_FogEndDistance = distance; }
    void SetFogColor(float r, float g, float b, float a) { m_Color = eng::Color(r, g, b, a); }

    void OnPreRender() override;
    void OnPostRender() override { revertFogState.Restore(); }

  private:
    FogState revertFogState;
};

}  // namespace tarn
