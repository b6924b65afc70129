#include "engine/physics/ConvexCast.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Exact ray tests against the convex shapes, in doubles, in the shape's own frame. A ray that
// starts inside the shape does not hit it. t is the distance along dir (unit) from origin.
struct LocalRay {
    double o[3], d[3];
};

LocalRay ToLocal(const btTransform& xf, const Vector3& origin, const Vector3& dir) {
    const btMatrix3x3& b = xf.getBasis();
    const btVector3& c = xf.getOrigin();
    const double w[3] = {double(origin.x) - c.x(), double(origin.y) - c.y(), double(origin.z) - c.z()};
    LocalRay r;
    for (int i = 0; i < 3; ++i) {
        // The transpose of the basis takes world to local.
        r.o[i] = b[0][i] * w[0] + b[1][i] * w[1] + b[2][i] * w[2];
        r.d[i] = b[0][i] * dir.x + b[1][i] * dir.y + b[2][i] * dir.z;
    }
    return r;
}

btVector3 ToWorldNormal(const btTransform& xf, const double n[3]) {
    const btVector3 local{btScalar(n[0]), btScalar(n[1]), btScalar(n[2])};
    return xf.getBasis() * local;
}

bool RayBox(const LocalRay& r, const double half[3], double tMax, double& t, double n[3]) {
    double tNear = -1e300, tFar = 1e300;
    int axis = -1;
    double sign = 0;
    for (int i = 0; i < 3; ++i) {
        const double h = half[i];
        if (std::fabs(r.d[i]) < 1e-15) {
            if (r.o[i] < -h || r.o[i] > h) return false;
            continue;
        }
        double ta = (-h - r.o[i]) / r.d[i], tb = (h - r.o[i]) / r.d[i];
        if (ta > tb) std::swap(ta, tb);
        if (ta > tNear) {
            tNear = ta;
            axis = i;
            sign = r.d[i] > 0 ? -1 : 1;
        }
        tFar = std::min(tFar, tb);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0 || tNear > tMax) return false;  // inside, behind or too far
    t = tNear;
    n[0] = n[1] = n[2] = 0;
    n[axis] = sign;
    return true;
}

bool RaySphere(const LocalRay& r, const double centre[3], double radius, double tMax, double& t,
               double n[3]) {
    if (!(radius > 0)) return false;
    const double oc[3] = {r.o[0] - centre[0], r.o[1] - centre[1], r.o[2] - centre[2]};
    const double b = oc[0] * r.d[0] + oc[1] * r.d[1] + oc[2] * r.d[2];
    const double c = oc[0] * oc[0] + oc[1] * oc[1] + oc[2] * oc[2] - radius * radius;
    if (c < 0) return false;  // inside
    const double disc = b * b - c;
    if (disc < 0) return false;
    const double hit = -b - std::sqrt(disc);
    if (hit < 0 || hit > tMax) return false;
    t = hit;
    for (int i = 0; i < 3; ++i) n[i] = (oc[i] + hit * r.d[i]) / radius;
    return true;
}

bool RayCapsule(const LocalRay& r, int axis, double halfHeight, double radius, double tMax, double& t,
                double n[3]) {
    if (!(radius > 0)) return false;
    // Inside: nearer than the radius to the core segment.
    double q[3] = {0, 0, 0};
    q[axis] = std::clamp(r.o[axis], -halfHeight, halfHeight);
    const double dq[3] = {r.o[0] - q[0], r.o[1] - q[1], r.o[2] - q[2]};
    if (dq[0] * dq[0] + dq[1] * dq[1] + dq[2] * dq[2] < radius * radius) return false;
    bool found = false;
    double best = tMax;
    // The round side: the infinite cylinder, kept where it lies between the caps.
    double o2[3] = {r.o[0], r.o[1], r.o[2]}, d2[3] = {r.d[0], r.d[1], r.d[2]};
    o2[axis] = d2[axis] = 0;
    const double a = d2[0] * d2[0] + d2[1] * d2[1] + d2[2] * d2[2];
    if (a > 1e-18) {
        const double b = o2[0] * d2[0] + o2[1] * d2[1] + o2[2] * d2[2];
        const double c = o2[0] * o2[0] + o2[1] * o2[1] + o2[2] * o2[2] - radius * radius;
        const double disc = b * b - a * c;
        if (disc >= 0) {
            const double hit = (-b - std::sqrt(disc)) / a;
            const double along = r.o[axis] + hit * r.d[axis];
            if (hit >= 0 && hit <= best && std::fabs(along) <= halfHeight) {
                best = hit;
                found = true;
                for (int i = 0; i < 3; ++i) n[i] = (o2[i] + hit * d2[i]) / radius;
            }
        }
    }
    // The two caps.
    for (double end : {-halfHeight, halfHeight}) {
        double centre[3] = {0, 0, 0};
        centre[axis] = end;
        double hit, cn[3];
        if (RaySphere(r, centre, radius, best, hit, cn) && (!found || hit < best)) {
            best = hit;
            found = true;
            n[0] = cn[0], n[1] = cn[1], n[2] = cn[2];
        }
    }
    if (found) t = best;
    return found;
}

// The box grown by r in every direction with rounded edges and corners: the union of the box grown
// along each axis alone and a capsule of radius r along each of its twelve edges. The ray starts
// outside all of them, so it enters the union where it enters the first of them.
bool RayRoundedBox(const LocalRay& r, const double half[3], double radius, double tMax, double& t,
                   double n[3]) {
    // Starting within reach of the box: touching at the start, not a hit.
    double gap2 = 0;
    for (int i = 0; i < 3; ++i) {
        const double out = std::max(0.0, std::fabs(r.o[i]) - half[i]);
        gap2 += out * out;
    }
    if (gap2 < radius * radius) return false;
    bool found = false;
    double best = tMax, hit, hn[3];
    for (int axis = 0; axis < 3; ++axis) {
        double grown[3] = {half[0], half[1], half[2]};
        grown[axis] += radius;
        if (RayBox(r, grown, best, hit, hn) && (!found || hit < best)) {
            best = hit;
            found = true;
            std::copy(hn, hn + 3, n);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            // The edge along axis at (±half[a], ±half[b]): shift the ray so the edge is centred.
            LocalRay moved = r;
            moved.o[a] -= (corner & 1) ? half[a] : -half[a];
            moved.o[b] -= (corner & 2) ? half[b] : -half[b];
            if (RayCapsule(moved, axis, half[axis], radius, best, hit, hn) && (!found || hit < best)) {
                best = hit;
                found = true;
                std::copy(hn, hn + 3, n);
            }
        }
    }
    if (found) t = best;
    return found;
}

}  // namespace

bool ConvexCast::Cast(const btCollisionShape* shape, const btTransform& xf, const Vector3& origin,
                      const Vector3& dir, double radius, double tMax, double& t, btVector3& normal) {
    const LocalRay r = ToLocal(xf, origin, dir);
    double n[3];
    bool hit = false;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            const double half[3] = {h.x(), h.y(), h.z()};
            hit = radius > 0 ? RayRoundedBox(r, half, radius, tMax, t, n) : RayBox(r, half, tMax, t, n);
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const double centre[3] = {0, 0, 0};
            hit = RaySphere(r, centre, static_cast<const btSphereShape*>(shape)->getRadius() + radius, tMax,
                            t, n);
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* cap = static_cast<const btCapsuleShape*>(shape);
            hit =
                RayCapsule(r, cap->getUpAxis(), cap->getHalfHeight(), cap->getRadius() + radius, tMax, t, n);
            break;
        }
        default:
            return false;
    }
    if (hit) normal = ToWorldNormal(xf, n);
    return hit;
}

}  // namespace eng
