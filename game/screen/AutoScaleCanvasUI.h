// Fits a canvas element to the screen at creation: its position per axis by its camera's ratio, its
// object scale by mode, and an edge anchoring that keeps its left (or right) edge where the design
// put it relative to the screen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/SpriteCamera.h"

namespace tarn {

class AutoScaleCanvasUI : public eng::Behaviour {
  public:
    enum class ScalingMode { UseMin = 0, UseMax = 1, UseMin3D = 2, UseMax3D = 3, UseIndividual = 4 };
    enum class PositionScalingMode { Global = 0, Local = 1 };
    enum class ScalingCenter { Left = 0, Center = 1, Right = 2 };

    // Editor values.
    eng::Ref<eng::SpriteCamera> viewCamera;  // the "GUICamera" one when unset
    ScalingMode scalingMode = ScalingMode::UseMin;
    PositionScalingMode positionScalingMode = PositionScalingMode::Local;
    ScalingCenter scalingCenter = ScalingCenter::Left;
    bool mStringPosYFlag = true;

    void Awake() override;

    // The element's position in the chosen space, and writing it back (through the element's
    // rectangle, so the canvas layout keeps it). Shared with the scroll variant.
    static eng::Vector3 ReadPosition(eng::Transform* t, bool global);
    static void WritePosition(eng::Transform* t, bool global, const eng::Vector3& p);
};

}  // namespace tarn
