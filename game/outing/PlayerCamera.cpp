/*
 * Registers with the stage camera manager, which must exist by then, and then hides.
 */
#include "game/outing/PlayerCamera.h"

#include "game/outing/StageCameraManager.h"

namespace tarn {

void PlayerCamera::Start() {
    StageCameraManager::Instance()->RegisterPlayerCamera(this);
    SetActive(false);
}

}  // namespace tarn
