// Exact casts of a ray, or of a sphere along a ray, against Bullet's convex shapes (box, sphere,
// capsule). Bullet's own convex casts drift by metres on long thin boxes; these are exact in doubles.
#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/math/Vector3.h"

namespace eng {

class ConvexCast {
  public:
    // The sphere of the radius (0: a ray) moving from origin along dir (of length 1), against the
    // shape placed at xf. On a hit within tMax: t is how far it moved, normal the shape's outward
    // normal where it was met. A cast that starts inside or touching the shape does not hit it.
    // Other shape types are never hit.
    static bool Cast(const btCollisionShape* shape, const btTransform& xf, const Vector3& origin,
                     const Vector3& dir, double radius, double tMax, double& t, btVector3& normal);
};

}  // namespace eng
