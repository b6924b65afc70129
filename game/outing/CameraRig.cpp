/*
 * Stateless helpers for the stage cameras. The lookups of the angler and the camera manager are
 * made afresh on each call and tolerate their absence, so a camera may call them before either
 * exists.
 */
#include "game/outing/CameraRig.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

Player* CameraRig::Angler() {
    PlayerManager* pm = PlayerManager::Find();
    return pm ? pm->Player() : nullptr;
}

float CameraRig::AnglerYaw() {
    Player* player = Angler();
    return player ? player->transform()->eulerAngles().y : 0.0f;
}

eng::Vector3 CameraRig::Orbit(const eng::Vector3& centre, float yawDegrees, float range, float y) {
    // Yaw 0 points along +z and 90 along +x: centre (1, 0, 1), yaw 90 and range 2 give x = 3, z =
    // 1. The centre's own height is not used.
    const float a = yawDegrees * eng::Mathf::Deg2Rad;
    return {centre.x + std::sin(a) * range, y, centre.z + std::cos(a) * range};
}

void CameraRig::TurnToward(eng::Transform* t, const eng::Vector3& point, float amount) {
    const eng::Vector3 to = point - t->position();
    // A point at the transform's own position gives no direction to look in, so the rotation
    // stays.
    if (to.sqrMagnitude() <= 1e-10f) return;
    t->set_rotation(eng::Quaternion::Slerp(t->rotation(), eng::Quaternion::LookRotation(to), amount));
}

void CameraRig::AttachToManager(eng::Transform* t) {
    StageCameraManager* cameras = StageCameraManager::Find();
    if (eng::Transform* root = cameras ? cameras->getStageCameraManagerTransform() : nullptr)
        if (t->parent() != root) t->SetParent(root, true);
}

}  // namespace tarn
