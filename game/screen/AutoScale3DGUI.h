// Fits a 3D object shown in the interface (a boat or fish model on a menu) to the screen when it is
// first enabled: its position per axis by its camera's ratio, its depth and object scale by mode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/SpriteCamera.h"

namespace tarn {

class AutoScale3DGUI : public eng::Behaviour {
  public:
    enum class ScalingMode { UseMin = 0, UseMax = 1, UseMin3D = 2, UseMax3D = 3 };
    enum class PositionScalingMode { Global = 0, Local = 1 };

    // Editor values.
    eng::Ref<eng::SpriteCamera> viewCamera;  // the "GUICamera" one when unset
    ScalingMode scalingMode = ScalingMode::UseMin;
    PositionScalingMode positionScalingMode = PositionScalingMode::Global;
    float mZpos = 0;  // non-zero keeps the depth

    void Start() override;
};

}  // namespace tarn
