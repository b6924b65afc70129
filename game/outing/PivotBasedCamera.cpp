/*
 * Looks up the rig's camera once, inactive children included; without one, all three references
 * are null.
 */
#include "game/outing/PivotBasedCamera.h"

#include "engine/core/GameObject.h"

namespace tarn {

void PivotBasedCamera::CreationStep() {
    eng::Camera* camera = GetComponentInChildren<eng::Camera>(true);
    m_Camera = camera;
    m_Cam = camera ? camera->transform() : nullptr;
    m_Pivot = camera ? camera->transform()->parent() : nullptr;
}

}  // namespace tarn
