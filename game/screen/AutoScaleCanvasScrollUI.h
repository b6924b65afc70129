// Fits a scroll view's element to the screen at creation: its position per axis by its camera's
// ratio and its rectangle's size by mode; the object scale stays, so the scrolled content keeps its
// own layout.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/SpriteCamera.h"

namespace tarn {

class AutoScaleCanvasScrollUI : public eng::Behaviour {
  public:
    enum class ScalingMode { UseMin = 0, UseMax = 1, UseBoth = 2, UseMin3D = 3, UseMax3D = 4 };
    enum class PositionScalingMode { Global = 0, Local = 1 };
    enum class ScalingCenter { Left = 0, Center = 1, Right = 2 };

    // Editor values.
    eng::Ref<eng::SpriteCamera> viewCamera;  // the "GUICamera" one when unset
    ScalingMode scalingMode = ScalingMode::UseMin;
    PositionScalingMode positionScalingMode = PositionScalingMode::Local;
    ScalingCenter scalingCenter = ScalingCenter::Left;  // the position comes out the same for all three

    void Awake() override;
};

}  // namespace tarn
