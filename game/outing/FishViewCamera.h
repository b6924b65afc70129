// The landing view's companion: its pose is the scene's; it only registers.
#pragma once

#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

class FishViewCamera : public CameraBase {
  public:
    void Start() override { StageCameraManager::Instance()->RegisterFishViewCamera(this); }
};

}  // namespace tarn
