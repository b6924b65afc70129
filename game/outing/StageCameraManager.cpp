#include "game/outing/StageCameraManager.h"

#include "engine/core/GameObject.h"

namespace tarn {

void StageCameraManager::RegisterCamera(CameraType type, eng::Behaviour* camera) {
    const int i = int(type);
    if (i >= 0 && i < int(CameraType::Num)) m_Cameras[i] = camera;
}

eng::Behaviour* StageCameraManager::GetCameraBase(CameraType type) const {
    const int i = int(type);
    return i >= 0 && i < int(CameraType::Num) ? m_Cameras[i].Get() : nullptr;
}

bool StageCameraManager::IsCameraActive(CameraType type) const {
    eng::Behaviour* camera = GetCameraBase(type);
    return camera && camera->gameObject()->activeSelf();
}

void StageCameraManager::ChangeCamera(CameraType type) {
    for (int i = 0; i < int(CameraType::Num); ++i)
        if (eng::Behaviour* camera = m_Cameras[i].Get()) camera->gameObject()->SetActive(i == int(type));
}

}  // namespace tarn
