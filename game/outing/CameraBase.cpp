/*
 * Enters the camera in the stage camera manager under its slot number; a number outside the
 * manager's range registers nothing.
 */
#include "game/outing/CameraBase.h"

#include "game/outing/StageCameraManager.h"

namespace tarn {

void CameraBase::Start() {
    if (m_RegisterSlot >= 0 && m_RegisterSlot < StageCameraManager::CameraNum)
        StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType(m_RegisterSlot), this);
}

}  // namespace tarn
