// A copy of the underwater camera's pose, every late step. No step of the outing selects it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

class AquaticCamera : public CameraBase {
  public:
    eng::Ref<eng::GameObject> m_UnderwaterCamera;

    void Start() override { StageCameraManager::Instance()->RegisterAquaticCamera(this); }
    void LateUpdate() override {
        eng::GameObject* under = m_UnderwaterCamera.Get();
        if (!under) return;
        transform()->set_position(under->transform()->position());
        transform()->set_rotation(under->transform()->rotation());
    }
};

}  // namespace tarn
