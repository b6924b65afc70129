// Ray casts, sphere casts and overlaps against the world. Rays are clipped to the box around
// everything in the world first, so an unlimited ray has a finite, precise length for Bullet.
// Boxes, spheres and capsules are met by exact ray tests of our own; height fields and meshes by
// Bullet's. Bullet's rays start kBackOff behind the caller's origin (its convex tests miss a face
// within about 2 cm of the start) and hits behind the origin are dropped: a ray that starts inside
// a collider does not hit it.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/ConvexCast.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kBackOff = 1.0f;
// A fraction of a ray hundreds of metres long is only good to a few millimetres in floats: such a
// ray's hit is measured again over a short segment around it.
constexpr float kLongRay = 200.0f;

struct Filter {
    int mask;
    bool triggers;
    // A live collider on a layer of the mask, a trigger only when triggers are hit.
    bool Accept(const Collider* c) const {
        if (!c || !c->IsAlive() || !c->gameObject()) return false;
        if (!(mask & (1 << c->gameObject()->layer()))) return false;
        return triggers || !c->isTrigger();
    }
    bool AcceptObject(const btCollisionObject* o) const {
        // A body stands for several colliders: those are judged one by one as they are hit.
        if (o->getUserIndex() != 1) return true;
        return Accept(static_cast<const ColliderProxy*>(o->getUserPointer())->collider);
    }
};

bool IsConcave(const btCollisionObject* o) {
    if (o->getUserIndex() != 1) return false;
    const Collider* c = static_cast<const ColliderProxy*>(o->getUserPointer())->collider;
    return c && (c->kind() == Collider::Kind::HeightField || c->kind() == Collider::Kind::Mesh);
}

// False when the segment from a to b passes clear of a height field's ground.
bool MayMeetGround(const btCollisionObject* o, const btVector3& a, const btVector3& b) {
    const auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
    if (p->heightBounds.empty() || !p->shape) return true;
    const btVector3& s = p->shape->getLocalScaling();
    if (!(s.x() > 0 && s.y() > 0 && s.z() > 0)) return true;
    const btTransform& xf = o->getWorldTransform();
    const btVector3 la = xf.invXform(a) / s, lb = xf.invXform(b) / s;
    return p->heightBounds.MayMeet(float(la.x()), float(la.y()), float(la.z()), float(lb.x()), float(lb.y()),
                                   float(lb.z()));
}

// Calls f(collider, shape, world transform) for each convex collider a Bullet object stands for.
template <typename F>
void ForEachConvex(const btCollisionObject* o, F&& f) {
    if (o->getUserIndex() == 1) {
        const auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
        if (p->collider && p->shape && !IsConcave(o)) f(p->collider, p->shape.get(), o->getWorldTransform());
    } else if (o->getUserIndex() == 2) {
        const auto* bp = static_cast<const BodyProxy*>(o->getUserPointer());
        if (!bp->compound) return;
        for (size_t i = 0; i < bp->members.size(); ++i) {
            const ColliderProxy* m = bp->members[i];
            if (!m->collider || !m->shape) continue;
            f(m->collider, m->shape.get(), o->getWorldTransform() * bp->compound->getChildTransform(int(i)));
        }
    }
}

// Rays: convex shapes are met by exact tests of our own (Bullet's convex ray test drifts by metres
// on long thin boxes, such as enlarged touch areas); height fields and meshes by Bullet's triangle
// test. The ray runs from the caller's origin along dir (unit), t in [0, tMax].
struct RayHits : btCollisionWorld::RayResultCallback {
    struct Hit {
        Collider* collider;
        double t;
        btVector3 normal;
        bool concave;
    };
    Filter filter;
    Vector3 origin, dir;
    double tMax;
    double t0, t1;  // Bullet's segment, in the same t
    bool all;
    const Collider* only = nullptr;  // a test against one collider
    mutable std::vector<Hit> hits;   // all: every hit; otherwise the best one
    RayHits(Filter f, const Vector3& o, const Vector3& d, double maxT, double from, double to, bool every)
        : filter(f), origin(o), dir(d), tMax(maxT), t0(from), t1(to), all(every) {}

    void Add(Collider* c, double t, const btVector3& n, bool concave) const {
        if (t < 0 || t > tMax) return;
        if (all) {
            hits.push_back({c, t, n, concave});
            return;
        }
        if (!hits.empty() && hits[0].t <= t) return;
        hits.assign(1, {c, t, n, concave});
        // Farther triangles need not be looked at.
        auto* self = const_cast<RayHits*>(this);
        self->m_closestHitFraction = btScalar(std::clamp((t - t0) / (t1 - t0), 0.0, 1.0));
    }
    bool Wanted(const Collider* c) const { return only ? c == only : filter.Accept(c); }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsConcave(o)) {
            return Wanted(static_cast<const ColliderProxy*>(o->getUserPointer())->collider) &&
                   MayMeetGround(o, ToBt(origin + dir * float(t0)), ToBt(origin + dir * float(t1)));
        }
        ForEachConvex(o, [&](Collider* c, const btCollisionShape* shape, const btTransform& xf) {
            if (!Wanted(c)) return;
            double t;
            btVector3 n;
            if (ConvexCast::Cast(shape, xf, origin, dir, 0, tMax, t, n)) Add(c, t, n, false);
        });
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const double t = t0 + double(r.m_hitFraction) * (t1 - t0);
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, -1);
        if (t >= 0 && c && Wanted(c)) {
            const btVector3 n =
                normalInWorld ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            Add(c, t, n, true);
        }
        return all ? btScalar(1) : m_closestHitFraction;
    }
};

// Sphere casts, the same way: exact sweeps against convex shapes, Bullet's against triangles.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    Vector3 origin, dir;
    double radius, tMax, t0, t1;
    mutable bool found = false;
    mutable double bestT = 0;
    mutable Collider* best = nullptr;
    mutable btVector3 bestNormal, bestPoint;
    SweepHits(Filter f, const Vector3& o, const Vector3& d, double r, double maxT, double from, double to)
        : filter(f), origin(o), dir(d), radius(r), tMax(maxT), t0(from), t1(to) {}

    void Add(Collider* c, double t, const btVector3& n, const btVector3& point) const {
        if (t < 0 || t > tMax || (found && bestT <= t)) return;
        found = true;
        bestT = t;
        best = c;
        bestNormal = n;
        bestPoint = point;
        const_cast<SweepHits*>(this)->m_closestHitFraction =
            btScalar(std::clamp((t - t0) / (t1 - t0), 0.0, 1.0));
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsConcave(o))
            return filter.Accept(static_cast<const ColliderProxy*>(o->getUserPointer())->collider);
        ForEachConvex(o, [&](Collider* c, const btCollisionShape* shape, const btTransform& xf) {
            if (!filter.Accept(c)) return;
            double t;
            btVector3 n;
            if (!ConvexCast::Cast(shape, xf, origin, dir, radius, tMax, t, n)) return;
            const Vector3 centre = origin + dir * float(t);
            Add(c, t, n, ToBt(centre) - n.normalized() * btScalar(radius));
        });
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const double t = t0 + double(r.m_hitFraction) * (t1 - t0);
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, -1);
        if (t >= 0 && c && filter.Accept(c)) {
            const btVector3 n =
                normalInWorld ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            Add(c, t, n, r.m_hitPointLocal);  // a world point, despite its name
        }
        return m_closestHitFraction;
    }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Filter filter;
    std::vector<Collider*> found;
    explicit Overlaps(Filter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        // One side is the probe (tagged 0), the other the scene's object.
        const bool probeFirst = w0->getCollisionObject()->getUserIndex() == 0;
        Collider* c = probeFirst ? PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1)
                                 : PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0);
        if (filter.Accept(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

void FillHit(RaycastHit& hit, Collider* c, const Vector3& point, const btVector3& normal, float distance) {
    hit.collider = c;
    hit.point = point;
    btVector3 n = normal;
    if (n.length2() > 0) n.normalize();
    hit.normal = FromBt(n);
    hit.distance = distance;
}

}  // namespace

bool PhysicsWorld::ClipToWorld(const Vector3& origin, const Vector3& dir, float maxDistance, float pad,
                               float& t0, float& t1) const {
    btVector3 lo, hi;
    m_Broadphase->getBroadphaseAabb(lo, hi);
    const Vector3 bmin = FromBt(lo) - Vector3::one() * (pad + 0.01f);
    const Vector3 bmax = FromBt(hi) + Vector3::one() * (pad + 0.01f);
    double near = 0, far = std::isfinite(maxDistance) ? double(maxDistance) : 1e30;
    for (int axis = 0; axis < 3; ++axis) {
        const double o = origin[axis], d = dir[axis];
        if (std::fabs(d) < 1e-12) {
            if (o < bmin[axis] || o > bmax[axis]) return false;
            continue;
        }
        const double inv = 1.0 / d;
        double ta = (bmin[axis] - o) * inv, tb = (bmax[axis] - o) * inv;
        if (ta > tb) std::swap(ta, tb);
        near = std::max(near, ta);
        far = std::min(far, tb);
        if (near > far) return false;
    }
    t0 = float(near);
    t1 = float(far);
    return t1 > t0;
}

bool PhysicsWorld::RayTestFew(const btVector3& from, const btVector3& to, int mask,
                              btCollisionWorld::RayResultCallback& cb) const {
    constexpr size_t kFew = 8;
    // Only the layers both asked for and holding something are visited.
    const uint32_t layers = uint32_t(mask) & m_LayersInUse;
    size_t count = m_BodiesInWorld;
    for (uint32_t left = layers; left && count <= kFew; left &= left - 1)
        count += m_OnLayer[std::countr_zero(left)].size();
    if (count > kFew) return false;
    const btTransform fromXf(btQuaternion::getIdentity(), from), toXf(btQuaternion::getIdentity(), to);
    // As the tree's walk does for each object the ray's box meets.
    auto test = [&](btCollisionObject* o) {
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (!proxy || cb.m_closestHitFraction == 0) return;
        // A ground's box holds the whole course, so its own cheaper test goes first.
        const bool concave = IsConcave(o);
        if (concave && !cb.needsCollision(proxy)) return;
        btScalar param = 1;
        btVector3 normal;
        if (!btRayAabb(from, to, proxy->m_aabbMin, proxy->m_aabbMax, param, normal)) return;
        if (!concave && !cb.needsCollision(proxy)) return;
        btCollisionWorld::rayTestSingle(fromXf, toXf, o, o->getCollisionShape(), o->getWorldTransform(), cb);
    };
    for (uint32_t left = layers; left; left &= left - 1) {
        for (const ColliderProxy* p : m_OnLayer[std::countr_zero(left)]) test(p->object.get());
    }
    if (m_BodiesInWorld > 0) {
        for (const auto& bp : m_BodyProxies) {
            if (bp->inWorld && bp->rigid) test(bp->rigid.get());
        }
    }
    return true;
}

bool PhysicsWorld::RayDownOnFields(const Vector3& origin, float maxDistance, int mask,
                                   QueryTriggerInteraction triggers, bool& found, RaycastHit& hit) const {
    constexpr size_t kFew = 8;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    // A body's colliders may sit on any layer: with one on the mask the general walk judges them.
    if (m_BodiesInWorld > 0) {
        for (const auto& bp : m_BodyProxies) {
            if (!bp->inWorld) continue;
            for (const ColliderProxy* m : bp->members)
                if (m->collider && (mask & (1 << (m->layer & 31)))) return false;
        }
    }
    const Filter filter{mask, HitsTriggers(triggers)};
    const uint32_t layers = uint32_t(mask) & m_LayersInUse;
    size_t count = 0;
    const ColliderProxy* best = nullptr;
    double bestDistance = 0;
    Vector3 bestNormal;
    for (uint32_t left = layers; left; left &= left - 1) {
        for (const ColliderProxy* p : m_OnLayer[std::countr_zero(left)]) {
            if (++count > kFew) return false;
            const Collider* c = p->collider;
            if (!c || c->kind() != Collider::Kind::HeightField) return false;
            if (!p->shape || !p->object || !p->inWorld || p->fieldColumns < 2 || p->fieldRows < 2 ||
                p->heights.size() != size_t(p->fieldColumns) * size_t(p->fieldRows))
                return false;
            if (!filter.Accept(c)) continue;
            const btTransform& xf = p->object->getWorldTransform();
            if (xf.getBasis() != btMatrix3x3::getIdentity()) return false;  // a turned ground
            const btVector3& s = p->shape->getLocalScaling();
            if (!(s.x() > 0 && s.y() > 0 && s.z() > 0)) return false;
            // Bullet centres the grid on its object: the place in cells, from sample (0, 0).
            const int columns = p->fieldColumns, rows = p->fieldRows;
            const double gx = (double(origin.x) - xf.getOrigin().x()) / s.x() + (columns - 1) * 0.5;
            const double gz = (double(origin.z) - xf.getOrigin().z()) / s.z() + (rows - 1) * 0.5;
            if (!(gx >= 0 && gx <= columns - 1 && gz >= 0 && gz <= rows - 1)) continue;
            const int cx = std::min(int(gx), columns - 2), cz = std::min(int(gz), rows - 2);
            const double fx = gx - cx, fz = gz - cz;
            auto at = [&](int x, int z) {
                return double(p->heights[size_t(z) * size_t(columns) + size_t(x)]);
            };
            const double h00 = at(cx, cz), h10 = at(cx + 1, cz), h01 = at(cx, cz + 1),
                         h11 = at(cx + 1, cz + 1);
            // Each cell is two triangles split along its diagonal from (x + 1, z) to (x, z + 1), as
            // Bullet's own walk of the grid meets them.
            double h, slopeX, slopeZ;  // height and its rise per cell along x and z
            if (fx + fz <= 1) {
                slopeX = h10 - h00;
                slopeZ = h01 - h00;
                h = h00 + slopeX * fx + slopeZ * fz;
            } else {
                slopeX = h11 - h01;
                slopeZ = h11 - h10;
                h = h11 - slopeX * (1 - fx) - slopeZ * (1 - fz);
            }
            const double groundY = xf.getOrigin().y() + (h - p->fieldMid) * s.y();
            const double distance = double(origin.y) - groundY;
            // Ground above the origin is behind the ray; as with every ray, it does not count.
            if (distance < 0 || distance > double(maxDistance)) continue;
            if (best && bestDistance <= distance) continue;
            best = p;
            bestDistance = distance;
            bestNormal = Vector3(float(-slopeX * s.y() / s.x()), 1.0f, float(-slopeZ * s.y() / s.z()));
        }
    }
    found = best != nullptr;
    if (found) {
        const float distance = float(bestDistance);
        FillHit(hit, best->collider, origin + Vector3(0, -distance, 0), ToBt(bestNormal), distance);
    }
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int mask, QueryTriggerInteraction triggers) {
    SyncForQuery();
    const float len = direction.magnitude();
    if (!(len > 0) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
    const Vector3 dir = direction / len;
    // Straight down onto the ground (the fish's and the lure's depth rays): a cell lookup.
    bool found = false;
    if (dir.x == 0 && dir.z == 0 && dir.y < 0 &&
        RayDownOnFields(origin, maxDistance, mask, triggers, found, hit))
        return found;
    float t0, t1;
    if (!ClipToWorld(origin, dir, maxDistance, 0, t0, t1)) return false;
    t0 -= kBackOff;
    const btVector3 from = ToBt(origin + dir * t0), to = ToBt(origin + dir * t1);
    RayHits cb(Filter{mask, HitsTriggers(triggers)}, origin, dir, t1, t0, t1, false);
    if (!RayTestFew(from, to, mask, cb)) m_World->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    const RayHits::Hit& best = cb.hits[0];
    float distance = float(best.t);
    btVector3 normal = best.normal;
    if (best.concave && t1 - t0 > kLongRay) Refine(best.collider, origin, dir, distance, normal);
    if (distance > maxDistance) return false;
    FillHit(hit, best.collider, origin + dir * distance, normal, distance);
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
    out.clear();
    SyncForQuery();
    const float len = direction.magnitude();
    if (!(len > 0) || !(maxDistance > 0) || std::isnan(maxDistance)) return;
    const Vector3 dir = direction / len;
    float t0, t1;
    if (!ClipToWorld(origin, dir, maxDistance, 0, t0, t1)) return;
    t0 -= kBackOff;
    const btVector3 from = ToBt(origin + dir * t0), to = ToBt(origin + dir * t1);
    RayHits cb(Filter{mask, HitsTriggers(triggers)}, origin, dir, t1, t0, t1, true);
    if (!RayTestFew(from, to, mask, cb)) m_World->rayTest(from, to, cb);
    auto& hits = cb.hits;
    // One hit per collider (a mesh reports every triangle it crosses): the nearest.
    std::sort(hits.begin(), hits.end(), [](const RayHits::Hit& a, const RayHits::Hit& b) {
        if (a.collider != b.collider) return a.collider->Order() < b.collider->Order();
        return a.t < b.t;
    });
    for (size_t i = 0; i < hits.size(); ++i) {
        if (i > 0 && hits[i].collider == hits[i - 1].collider) continue;
        RaycastHit h;
        float distance = float(hits[i].t);
        btVector3 normal = hits[i].normal;
        if (hits[i].concave && t1 - t0 > kLongRay) Refine(hits[i].collider, origin, dir, distance, normal);
        if (distance > maxDistance) continue;
        FillHit(h, hits[i].collider, origin + dir * distance, normal, distance);
        out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int mask, QueryTriggerInteraction triggers) {
    SyncForQuery();
    const float len = direction.magnitude();
    if (!(len > 0) || !(maxDistance > 0) || std::isnan(maxDistance) || !(radius >= 0)) return false;
    const Vector3 dir = direction / len;
    float t0, t1;
    if (!ClipToWorld(origin, dir, maxDistance, radius, t0, t1)) return false;
    t0 -= kBackOff;
    const Vector3 a = origin + dir * t0, b = origin + dir * t1;
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(a)), to(btQuaternion::getIdentity(), ToBt(b));
    SweepHits cb(Filter{mask, HitsTriggers(triggers)}, origin, dir, radius, t1, t0, t1);
    m_World->convexSweepTest(&sphere, from, to, cb);
    if (!cb.found || float(cb.bestT) > maxDistance) return false;
    const float distance = float(cb.bestT);
    FillHit(hit, cb.best, FromBt(cb.bestPoint), cb.bestNormal, distance);
    return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int mask,
                                 QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    out.clear();
    SyncForQuery();
    if (!(radius >= 0)) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setUserIndex(0);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    Overlaps cb(Filter{mask, HitsTriggers(triggers)});
    m_World->contactTest(&probe, cb);
    out = std::move(cb.found);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->Order() < b->Order(); });
}

bool PhysicsWorld::SegmentAgainst(const Collider* c, const Vector3& origin, const Vector3& dir, float t0,
                                  float t1, float& distance, btVector3& normal) const {
    const ColliderProxy* p = c->m_Proxy;
    if (!p || !p->wanted) return false;
    const btCollisionObject* object =
        p->owner ? static_cast<const btCollisionObject*>(p->owner->rigid.get()) : p->object.get();
    if (!object || !(p->owner ? p->owner->inWorld : p->inWorld)) return false;
    t0 -= kBackOff;
    RayHits cb(Filter{-1, true}, origin, dir, t1, t0, t1, false);
    cb.only = c;
    const btVector3 from = ToBt(origin + dir * t0), to = ToBt(origin + dir * t1);
    if (cb.needsCollision(const_cast<btBroadphaseProxy*>(object->getBroadphaseHandle()))) {
        const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(object),
                                        object->getCollisionShape(), object->getWorldTransform(), cb);
    }
    if (cb.hits.empty()) return false;
    distance = float(cb.hits[0].t);
    normal = cb.hits[0].normal;
    return true;
}

void PhysicsWorld::Refine(const Collider* c, const Vector3& origin, const Vector3& dir, float& distance,
                          btVector3& normal) const {
    float d;
    btVector3 n;
    if (SegmentAgainst(c, origin, dir, std::max(0.0f, distance - 2.0f), distance + 2.0f, d, n)) {
        distance = d;
        normal = n;
    }
}

bool PhysicsWorld::RaycastOne(const Collider* c, const Vector3& origin, const Vector3& direction,
                              RaycastHit& hit, float maxDistance) {
    SyncForQuery();
    const ColliderProxy* p = c->m_Proxy;
    if (!p || !p->wanted) return false;
    const btCollisionObject* object =
        p->owner ? static_cast<const btCollisionObject*>(p->owner->rigid.get()) : p->object.get();
    if (!object || !(p->owner ? p->owner->inWorld : p->inWorld)) return false;
    const float len = direction.magnitude();
    if (!(len > 0) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
    const Vector3 dir = direction / len;
    // Clip to the collider's own box.
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    double near = 0, far = std::isfinite(maxDistance) ? double(maxDistance) : 1e30;
    for (int axis = 0; axis < 3; ++axis) {
        const double o = origin[axis], d = dir[axis];
        const double bmin = lo[axis] - 0.01, bmax = hi[axis] + 0.01;
        if (std::fabs(d) < 1e-12) {
            if (o < bmin || o > bmax) return false;
            continue;
        }
        double ta = (bmin - o) / d, tb = (bmax - o) / d;
        if (ta > tb) std::swap(ta, tb);
        near = std::max(near, ta);
        far = std::min(far, tb);
        if (near > far) return false;
    }
    float distance;
    btVector3 normal;
    if (!SegmentAgainst(c, origin, dir, float(near), float(far), distance, normal)) return false;
    if (far - near > kLongRay) Refine(c, origin, dir, distance, normal);
    if (distance > maxDistance) return false;
    FillHit(hit, const_cast<Collider*>(c), origin + dir * distance, normal, distance);
    return true;
}

}  // namespace eng
