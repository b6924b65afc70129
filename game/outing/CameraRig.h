// Small pieces every stage camera shares: the angler's yaw, the orbit point around a followed
// object, turning toward a point, and going back under the camera manager at a change.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace tarn {

class Player;

struct CameraRig {
    // The angler, or null before it has registered.
    static Player* Angler();
    // The angler's yaw in degrees, 0 without an angler.
    static float AnglerYaw();
    // The point `range` metres from `centre` on the ground plane at `yawDegrees`, at height y.
    static eng::Vector3 Orbit(const eng::Vector3& centre, float yawDegrees, float range, float y);
    // Spherical interpolation of t's rotation toward looking at `point` by `amount` (0..1).
    static void TurnToward(eng::Transform* t, const eng::Vector3& point, float amount);
    // Re-attaches t under the camera manager's transform, when there is one.
    static void AttachToManager(eng::Transform* t);
};

}  // namespace tarn
