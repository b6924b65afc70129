/*
 * Scales each Update's turn by the frame time, so speed doesn't depend on frame rate.
 */
#include "game/fish/ModelRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tarn {

void ModelRotation::Update() {
    transform()->set_eulerAngles(transform()->eulerAngles() + m_RotationValue * eng::Time::deltaTime());
}

}  // namespace tarn
