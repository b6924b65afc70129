// Ray casts, sphere casts and overlaps against the world. Rays are clipped to the box around
// everything in the world first, so an unlimited ray has a finite, precise length for Bullet.
// Bullet misses a box whose face is within about 2 cm of where its ray starts, so every ray starts
// kBackOff behind the caller's origin and hits behind the origin are dropped. That also gives the
// usual rule that a ray starting inside a collider does not hit it.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kBackOff = 1.0f;

struct Filter {
    int mask;
    bool triggers;
    btScalar minFraction = 0;  // hits before this are behind the caller's origin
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

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    Filter filter;
    Collider* collider = nullptr;
    ClosestRay(const btVector3& from, const btVector3& to, Filter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (r.m_hitFraction < filter.minFraction) return m_closestHitFraction;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        if (!filter.Accept(c)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

struct AllRays : btCollisionWorld::RayResultCallback {
    struct Hit {
        Collider* collider;
        btScalar fraction;
        btVector3 normal;
    };
    Filter filter;
    std::vector<Hit> hits;
    explicit AllRays(Filter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (r.m_hitFraction < filter.minFraction) return m_closestHitFraction;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        if (!filter.Accept(c)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const btVector3 n = normalInWorld
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({c, r.m_hitFraction, n});
        return m_closestHitFraction;  // keep going: every collider along the ray
    }
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    Filter filter;
    Collider* collider = nullptr;
    ClosestSweep(const btVector3& from, const btVector3& to, Filter f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction < filter.minFraction) return m_closestHitFraction;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
        if (!filter.Accept(c)) return m_closestHitFraction;
        collider = c;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Filter filter;
    std::vector<Collider*> found;
    explicit Overlaps(Filter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        // The query sphere is object 0; the scene's object is 1.
        (void)index0;
        Collider* c = PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1);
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
        double ta = (bmin[axis] - o) / d, tb = (bmax[axis] - o) / d;
        if (ta > tb) std::swap(ta, tb);
        near = std::max(near, ta);
        far = std::min(far, tb);
        if (near > far) return false;
    }
    t0 = float(near);
    t1 = float(far);
    return t1 > t0;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int mask, QueryTriggerInteraction triggers) {
    SyncForQuery();
    const float len = direction.magnitude();
    if (!(len > 0) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
    const Vector3 dir = direction / len;
    float t0, t1;
    if (!ClipToWorld(origin, dir, maxDistance, 0, t0, t1)) return false;
    t0 -= kBackOff;
    const btVector3 from = ToBt(origin + dir * t0), to = ToBt(origin + dir * t1);
    ClosestRay cb(from, to, Filter{mask, HitsTriggers(triggers), -t0 / (t1 - t0)});
    m_World->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.collider) return false;
    const float distance = t0 + float(cb.m_closestHitFraction) * (t1 - t0);
    FillHit(hit, cb.collider, origin + dir * distance, cb.m_hitNormalWorld, distance);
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
    AllRays cb(Filter{mask, HitsTriggers(triggers), -t0 / (t1 - t0)});
    m_World->rayTest(from, to, cb);
    // One hit per collider (a mesh reports every triangle it crosses): the nearest.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const AllRays::Hit& a, const AllRays::Hit& b) {
        if (a.collider != b.collider) return a.collider->Order() < b.collider->Order();
        return a.fraction < b.fraction;
    });
    for (size_t i = 0; i < cb.hits.size(); ++i) {
        if (i > 0 && cb.hits[i].collider == cb.hits[i - 1].collider) continue;
        RaycastHit h;
        const float distance = t0 + float(cb.hits[i].fraction) * (t1 - t0);
        FillHit(h, cb.hits[i].collider, origin + dir * distance, cb.hits[i].normal, distance);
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
    ClosestSweep cb(from.getOrigin(), to.getOrigin(), Filter{mask, HitsTriggers(triggers), -t0 / (t1 - t0)});
    m_World->convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit() || !cb.collider) return false;
    const float distance = t0 + float(cb.m_closestHitFraction) * (t1 - t0);
    FillHit(hit, cb.collider, FromBt(cb.m_hitPointWorld), cb.m_hitNormalWorld, distance);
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
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    Overlaps cb(Filter{mask, HitsTriggers(triggers)});
    m_World->contactTest(&probe, cb);
    out = std::move(cb.found);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->Order() < b->Order(); });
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
    const float t0 = float(near) - kBackOff, t1 = float(far);
    const btVector3 from = ToBt(origin + dir * t0), to = ToBt(origin + dir * t1);
    struct One : ClosestRay {
        const Collider* only;
        One(const btVector3& f, const btVector3& t, const Collider* c, btScalar minFraction)
            : ClosestRay(f, t, Filter{-1, true, minFraction}), only(c) {}
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            if (PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo)) != only)
                return m_closestHitFraction;
            return ClosestRay::addSingleResult(r, normalInWorld);
        }
    } cb(from, to, c, -t0 / (t1 - t0));
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(object),
                                    object->getCollisionShape(), object->getWorldTransform(), cb);
    if (!cb.hasHit() || !cb.collider) return false;
    const float distance = t0 + float(cb.m_closestHitFraction) * (t1 - t0);
    FillHit(hit, cb.collider, origin + dir * distance, cb.m_hitNormalWorld, distance);
    return true;
}

}  // namespace eng
