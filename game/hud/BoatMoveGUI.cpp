#include "game/hud/BoatMoveGUI.h"

#include "game/outing/StageCameraManager.h"

namespace tarn {

void BoatMoveGUI::OpenStart() {
    StageCameraManager::Instance()->ChangeCamera(StageCameraManager::CameraType::BoatCamera);
}

}  // namespace tarn
