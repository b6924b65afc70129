/*
 * Picks one of two light curtains when created, then moves this object under the current homing
 * target each frame.
 */
#include "game/outing/UnderWaterEffectsManager.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/GameManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

void UnderWaterEffectsManager::Awake() {
    // The river's shallow water gets the small curtain.
    const bool river = GameManager::Instance()->getCourseType() == CourseType::RedRiver;
    if (eng::GameObject* big = m_LightCurtainEffects.Get()) big->SetActive(!river);
    if (eng::GameObject* little = m_LightCurtainEffects_Little.Get()) little->SetActive(river);
}

void UnderWaterEffectsManager::Update() {
    using CameraType = StageCameraManager::CameraType;
    StageCameraManager* cameras = StageCameraManager::Find();
    // Without a camera manager the view counts as the boat's, so the casting target is followed.
    const CameraType type = cameras ? cameras->getCameraType() : CameraType::BoatCamera;
    const bool casting = type == CameraType::LandingCamera || type == CameraType::CastingCamera ||
                         type == CameraType::BoatCamera;
    eng::GameObject* homing = casting ? m_CastingHomingObject.Get() : m_ReadingHomingObject.Get();
    if (!homing) return;
    const eng::Transform* h = homing->transform();
    const eng::Vector3 p = h->position();
    const eng::Vector3 back = -h->forward();
    transform()->set_position({p.x, 0.0f, p.z});
    // Only the heading is taken, from the target's backward direction, so its tilt never reaches
    // the curtain. A target facing along +x has back (-1, 0, 0), giving a yaw of -90 degrees.
    transform()->set_eulerAngles({0.0f, std::atan2(back.x, back.z) * eng::Mathf::Rad2Deg, 0.0f});
}

}  // namespace tarn
