// The underwater fight camera: it carries the fight grid, 27 points "Block_A0".."Block_C8" in three
// layers of nine (indices 0-2 left, 3-5 centre, 6-8 right), which move with it.
#pragma once

#include "engine/core/Transform.h"
#include "game/outing/CameraBase.h"

namespace tarn {

class UnderwaterFightCamera : public CameraBase {
  public:
    UnderwaterFightCamera() { m_IsUnderWaterCamera = true; }
    static constexpr float PointSpacing = 1.2f;  // metres between neighbouring grid points
    static constexpr float LayerSpacing = 1.5f;  // metres between the layers, A nearest the angler

    // Makes a camera object with its 27 grid points under parent (null: a root object) and
    // registers it with the scene's camera manager.
    static UnderwaterFightCamera* Create(eng::Transform* parent = nullptr);
    // Back to the view of a fight's start, after a hook-off retry.
    void ResetRetryCamera() { ++mRetryResets; }
    int RetryResets() const { return mRetryResets; }

  private:
    int mRetryResets = 0;
};

}  // namespace tarn
