/*
 * Looks for land ahead of the marker with one ray a frame, whose length comes from the current
 * cast distance, and keeps the answer for IsHitRay.
 */
#include "game/angler/CastPoint.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/angler/PlayerManager.h"

namespace tarn {

float CastPoint::RayLength(float castPointDist) {
    // A shared bound belongs to the nearer band: 10 gives 2, 10.5 gives 2.25.
    for (size_t i = 0; i + 1 < CastingRange.size(); ++i)
        if (CastingRange[i] <= castPointDist && castPointDist <= CastingRange[i + 1]) return RayDist[i];
    return 0.0f;
}

void CastPoint::Awake() {
    if (mLayerMask == 0) mLayerMask = eng::LayerMask::GetMask({"Ground", "AquaticGround"});
}

void CastPoint::Update() {
    // Without a player the distance is 0, which still gives a ray of length 2.
    const float dist =
        PlayerManager::IsAlive() ? PlayerManager::Instance()->CastingInfo().castPointDist : 0.0f;
    const float length = RayLength(dist);
    eng::Transform* t = transform();
    const eng::Vector3 forward = t->forward();
    // Starting 0.25 back, a ray of 2 ends 1.75 ahead of the marker.
    const eng::Vector3 origin = t->position() - forward * RayBack - eng::Vector3(0, RayDown, 0);
    mIsHitRay = length > 0.0f && eng::Physics::Raycast(origin, forward, length, mLayerMask);
}

}  // namespace tarn
