/*
 * Each frame picks the view that is showing the marker, turns the marker to it, and then, if
 * asked, sets its scale from the distance to the target camera. The two steps are independent: the
 * view that sets the rotation need not be the camera that sets the scale.
 */
#include "game/outing/CameraBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

float CameraBillboard::Fake2dScaleAt(float d) const {
    const float span = fake2dScale_MaxDistance - fake2dScale_MinDistance;
    const float slope = span > 0.0f ? eng::Mathf::Max(0.0f, d - fake2dScale_MinDistance) / span : 0.0f;
    return fake2dScale_LastCoeff * (fake2dScale_BaseScale + fake2dScale_KeisyaCoeff * slope);
}

void CameraBillboard::Update() {
    using CameraType = StageCameraManager::CameraType;
    StageCameraManager* cameras = StageCameraManager::Find();
    NPCManager* rivals = NPCManager::Find();
    eng::Camera* facing = nullptr;
    if (cameras) {
        const int type = int(cameras->getCameraType());
        if (type == BootCameraNum && rivals && rivals->m_BoatCamera)
            facing = rivals->m_BoatCamera.Get();
        else if (type == CastCameraNum && rivals && rivals->m_CastCamera)
            facing = rivals->m_CastCamera.Get();
        else if (cameras->IsCameraActive(CameraType::UnderwaterFightCamera))
            facing = cameras->GetUnderFightCamera();
    }
    // Takes the view's own direction, not the line to it, so markers stay parallel to each other.
    // With no view chosen the last rotation stays.
    if (facing) transform()->set_rotation(eng::Quaternion::LookRotation(facing->transform()->forward()));
    if (fake2dScale) {
        if (eng::Camera* target = TargetCamera.Get()) {
            const float d = eng::Vector3::Distance(transform()->position(), target->transform()->position());
            const float s = Fake2dScaleAt(d);
            transform()->set_localScale({s, s, s});
        }
    }
}

}  // namespace tarn
