/*
 * Copies the main camera's world rotation each frame; without a main camera the last rotation
 * stays.
 */
#include "game/fish/BillBoard_FacesCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace tarn {

void BillBoard::Update() {
    if (const eng::Camera* camera = eng::Camera::main())
        transform()->set_rotation(camera->transform()->rotation());
}

}  // namespace tarn
