/*
 * Both public tests pass their axis to one probe, which casts from the marker's own position.
 */
#include "game/angler/RayCast.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace tarn {

bool RayCast::Probe(const eng::Vector3& axis, float rayDist, bool isRevers) const {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(rayDist > 0.0f)) return false;
    const eng::Vector3 dir = isRevers ? axis * -1.0f : axis;
    return eng::Physics::Raycast(transform()->position(), dir, rayDist, mask);
}

bool RayCast::forwardRay(float rayDist, bool isRevers) const {
    return Probe(transform()->forward(), rayDist, isRevers);
}

bool RayCast::upRay(float rayDist, bool isRevers) const {
    return Probe(transform()->up(), rayDist, isRevers);
}

}  // namespace tarn
