// A view of a look target beside the angler. It registers (which hides it) and is never selected.
#pragma once

#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

class FishHitCamera : public CameraBase {
  public:
    void Start() override { StageCameraManager::Instance()->RegisterFishHitCamera(this); }
};

}  // namespace tarn
