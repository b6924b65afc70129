// Keeps a marker facing the view that shows it (a rival's boat or cast view, or the underwater
// camera) and, for markers drawn as if flat on the screen, scales it with its distance from the
// camera so that it keeps about the same size on screen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace tarn {

class CameraBillboard : public eng::Behaviour {
  public:
    static constexpr int BootCameraNum = 3;  // the boat camera's type
    static constexpr int CastCameraNum = 5;  // the casting camera's type

    bool fake2dScale = false;
    float fake2dScale_MinDistance = 0.1f;
    float fake2dScale_MaxDistance = 45.0f;
    float fake2dScale_BaseScale = 0.15f;
    float fake2dScale_KeisyaCoeff = 1.91f;
    float fake2dScale_LastCoeff = 0.02f;
    eng::Ref<eng::Camera> TargetCamera;

    // The uniform scale at distance d from the target camera.
    float Fake2dScaleAt(float d) const;

    void Update() override;
};

}  // namespace tarn
