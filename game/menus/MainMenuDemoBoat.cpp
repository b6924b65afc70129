#include "game/menus/MainMenuDemoBoat.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tarn {

void MainMenuDemoBoat::Update() {
    float z = transform()->eulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    mWaitRotateZ = z;
    const float step = SwingAxisZSpeed * eng::Time::deltaTime();
    // The limit is tested on the angle read before this frame's turn.
    if (mBoatRotateState == BoatRotateState::RotateRight) {
        transform()->Rotate(eng::Vector3{0.0f, 0.0f, step});
        if (mWaitRotateZ >= SwingAxisZ_LimitWidth) mBoatRotateState = BoatRotateState::RotateLeft;
    } else {
        transform()->Rotate(eng::Vector3{0.0f, 0.0f, -step});
        if (mWaitRotateZ <= -SwingAxisZ_LimitWidth) mBoatRotateState = BoatRotateState::RotateRight;
    }
}

}  // namespace tarn
