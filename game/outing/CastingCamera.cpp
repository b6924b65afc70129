/*
 * Each late step rebuilds the view's position and rotation from the angler's current transform, so
 * no error builds up between frames; the phase is only recorded here and does not steer the
 * update.
 */
#include "game/outing/CastingCamera.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/angler/Player.h"
#include "game/outing/CameraRig.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void CastingCamera::Start() {
    StageCameraManager::Instance()->RegisterCastingCamera(this);
}

void CastingCamera::PhaseInit() {
    CameraRig::AttachToManager(transform());
    mPhase = Phase::Init;
}

void CastingCamera::LateUpdate() {
    eng::GameObject* angler = m_Player.Get();
    if (!angler) {
        Player* player = CameraRig::Angler();
        angler = player ? player->gameObject() : nullptr;
    }
    if (!angler) return;
    const eng::Transform* a = angler->transform();
    const eng::Vector3 e = a->eulerAngles();
    // Only the yaw turns the offset, so an angler that leans or tilts does not swing the camera
    // round with it. At yaw 0 the offset is added unchanged.
    transform()->set_position(a->position() +
                              eng::Quaternion::Euler(0.0f, e.y, 0.0f) * CastingCameraPosition);
    transform()->set_localEulerAngles({e.x, e.y + m_LookAtOffset, e.z});
    mPhase = Phase::Move;
}

}  // namespace tarn
