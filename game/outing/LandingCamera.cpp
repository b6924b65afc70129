/*
 * Ties the landing view to the angler, trying at Start and again at each enable in case there was
 * no angler before.
 */
#include "game/outing/LandingCamera.h"

#include "engine/core/GameObject.h"
#include "game/angler/Player.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void LandingCamera::FollowAngler() {
    if (Player* player = CameraRig::Angler())
        if (transform()->parent() != player->transform()) transform()->SetParent(player->transform(), false);
}

void LandingCamera::Start() {
    StageCameraManager::Instance()->RegisterLandingCamera(this);
    FollowAngler();
}

void LandingCamera::OnEnable() {
    FollowAngler();
    // Set after the parent, because local values are measured from it.
    transform()->set_localPosition(LocalPosition);
    transform()->set_localEulerAngles(LocalAngles);
}

}  // namespace tarn
