// Contact reports after each fixed step. Pairs are compared with the last step's: new pairs enter,
// kept pairs stay (every step), lost pairs exit. Reports go out in the creation order of the pair's
// colliders (lower first), so a run repeats exactly; each side's object hears about the other, and
// so does the object of each side's rigid body when that is another object.
//
// Liveness: before every single call both colliders and the receiving behaviour must still be alive,
// so a handler may destroy anything. A collider that was destroyed leaves the world without an Exit
// on either side (its pointer could not be handed out safely); one that was disabled, deactivated or
// moved away gives its Exit as usual.
#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

// Bodies that rest on each other jitter within a few millimetres; within this gap they still touch.
constexpr float kTouchGap = 0.01f;

Vector3 VelocityAt(const Rigidbody* rb) {
    return rb ? rb->velocity() : Vector3::zero();
}

}  // namespace

namespace {

// The point of triangle abc nearest to p, by the regions of its corners, edges and face.
btVector3 NearestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

const ColliderProxy* StandaloneOf(const btCollisionObject* o) {
    return o->getUserIndex() == 1 ? static_cast<const ColliderProxy*>(o->getUserPointer()) : nullptr;
}

}  // namespace

bool PhysicsWorld::TouchSphereOnField(const btCollisionObject* a, const btCollisionObject* b) {
    if (!m_Stepping) return false;
    const ColliderProxy* pa = StandaloneOf(a);
    const ColliderProxy* pb = StandaloneOf(b);
    if (!pa || !pb || !pa->collider || !pb->collider) return false;
    if (pa->collider->kind() == Collider::Kind::HeightField) std::swap(pa, pb);
    const ColliderProxy& sphere = *pa;
    const ColliderProxy& field = *pb;
    if (sphere.collider->kind() != Collider::Kind::Sphere || !sphere.trigger || !sphere.shape ||
        field.collider->kind() != Collider::Kind::HeightField || !field.shape || field.fieldColumns < 2 ||
        field.fieldRows < 2 || field.heights.size() != size_t(field.fieldColumns) * size_t(field.fieldRows))
        return false;
    const btTransform& fxf = field.object->getWorldTransform();
    if (fxf.getBasis() != btMatrix3x3::getIdentity()) return false;
    const btVector3& s = field.shape->getLocalScaling();
    if (!(s.x() > 0 && s.y() > 0 && s.z() > 0)) return false;
    const btVector3 centre = sphere.object->getWorldTransform().getOrigin();
    const btScalar radius = static_cast<const btSphereShape*>(sphere.shape.get())->getRadius();
    // The cells under the sphere's square, in the grid's own numbers (sample (0, 0) at minus half).
    const int columns = field.fieldColumns, rows = field.fieldRows;
    const btVector3 o = fxf.getOrigin();
    const double halfX = (columns - 1) * 0.5, halfZ = (rows - 1) * 0.5;
    const double x0 = (centre.x() - radius - o.x()) / s.x() + halfX,
                 x1 = (centre.x() + radius - o.x()) / s.x() + halfX;
    const double z0 = (centre.z() - radius - o.z()) / s.z() + halfZ,
                 z1 = (centre.z() + radius - o.z()) / s.z() + halfZ;
    if (!(x1 >= 0 && z1 >= 0 && x0 <= columns - 1 && z0 <= rows - 1)) return true;  // off the grid: apart
    const int cx0 = std::max(0, int(x0)), cx1 = std::min(columns - 2, int(x1));
    const int cz0 = std::max(0, int(z0)), cz1 = std::min(rows - 2, int(z1));
    auto vertex = [&](int x, int z) {
        const float h = field.heights[size_t(z) * size_t(columns) + size_t(x)];
        return o + btVector3(btScalar((x - halfX) * s.x()), (h - field.fieldMid) * s.y(),
                             btScalar((z - halfZ) * s.z()));
    };
    const btScalar r2 = radius * radius;
    bool touching = false;
    for (int z = cz0; z <= cz1 && !touching; ++z) {
        for (int x = cx0; x <= cx1 && !touching; ++x) {
            // The cell's two triangles, split from (x + 1, z) to (x, z + 1) as the ray path reads them.
            const btVector3 v00 = vertex(x, z), v10 = vertex(x + 1, z), v01 = vertex(x, z + 1),
                            v11 = vertex(x + 1, z + 1);
            touching = (NearestOnTriangle(centre, v00, v10, v01) - centre).length2() <= r2 ||
                       (NearestOnTriangle(centre, v10, v11, v01) - centre).length2() <= r2;
        }
    }
    if (touching) {
        PointRecord r{};
        r.trigger = true;
        const bool sphereFirst = sphere.collider->Order() < field.collider->Order();
        r.a = sphereFirst ? sphere.collider : field.collider;
        r.b = sphereFirst ? field.collider : sphere.collider;
        r.ka = r.a->Order();
        r.kb = r.b->Order();
        r.point = FromBt(centre);
        m_FieldTouches.push_back(r);
    }
    return true;
}

void PhysicsWorld::GatherContacts() {
    // Trigger spheres on height fields were met during the step; contact points of all else here.
    m_Points = m_FieldTouches;
    const int manifolds = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = m_Dispatcher->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!ShouldTouch(o0, o1)) continue;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->m_Proxy || !c1->m_Proxy) continue;
            const bool trigger = c0->m_Proxy->trigger || c1->m_Proxy->trigger;
            const float d = pt.getDistance();
            if (d > (trigger ? 0.0f : kTouchGap)) continue;
            PointRecord r;
            r.trigger = trigger;
            r.separation = d;
            r.point = FromBt(pt.getPositionWorldOnB());
            const Vector3 n0 = FromBt(pt.m_normalWorldOnB);  // from body 1 towards body 0
            if (c0->Order() < c1->Order()) {
                r.a = c0;
                r.b = c1;
                r.normalOnA = n0;
            } else {
                r.a = c1;
                r.b = c0;
                r.normalOnA = -n0;
                r.point = FromBt(pt.getPositionWorldOnA());
            }
            r.ka = r.a->Order();
            r.kb = r.b->Order();
            m_Points.push_back(r);
        }
    }
    std::stable_sort(m_Points.begin(), m_Points.end(), [](const PointRecord& x, const PointRecord& y) {
        return x.ka != y.ka ? x.ka < y.ka : x.kb < y.kb;
    });
    m_Pairs.clear();
    m_PairPoints.clear();
    for (size_t i = 0; i < m_Points.size();) {
        const PointRecord& first = m_Points[i];
        PairRecord pair;
        pair.ka = first.ka;
        pair.kb = first.kb;
        pair.a = first.a;
        pair.b = first.b;
        pair.trigger = first.trigger;
        pair.firstPoint = uint32_t(m_PairPoints.size());
        for (; i < m_Points.size() && m_Points[i].ka == first.ka && m_Points[i].kb == first.kb; ++i) {
            if (pair.trigger) continue;  // triggers carry no contact points
            ContactPoint cp;
            cp.point = m_Points[i].point;
            cp.normal = m_Points[i].normalOnA;
            cp.separation = m_Points[i].separation;
            cp.thisCollider = first.a;
            cp.otherCollider = first.b;
            m_PairPoints.push_back(cp);
        }
        pair.pointCount = uint32_t(m_PairPoints.size()) - pair.firstPoint;
        m_Pairs.push_back(pair);
    }
}

void PhysicsWorld::DeliverContacts() {
    m_Delivering = true;
    size_t i = 0, j = 0;
    // Both lists are sorted by key: a merge walk finds the enters, stays and exits in key order.
    while (i < m_Pairs.size() || j < m_PrevPairs.size()) {
        const PairRecord* cur = i < m_Pairs.size() ? &m_Pairs[i] : nullptr;
        const PairRecord* prev = j < m_PrevPairs.size() ? &m_PrevPairs[j] : nullptr;
        auto less = [](const PairRecord& x, const PairRecord& y) {
            return x.ka != y.ka ? x.ka < y.ka : x.kb < y.kb;
        };
        if (cur && prev && !less(*cur, *prev) && !less(*prev, *cur)) {
            Deliver(Event::Stay, *cur);
            ++i;
            ++j;
        } else if (cur && (!prev || less(*cur, *prev))) {
            Deliver(Event::Enter, *cur);
            ++i;
        } else {
            Deliver(Event::Exit, *prev);
            ++j;
        }
    }
    m_Delivering = false;
    std::swap(m_Pairs, m_PrevPairs);
}

void PhysicsWorld::Deliver(Event e, const PairRecord& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    DeliverSide(e, pair, a, b, true);
    a = pair.a.Get();
    b = pair.b.Get();
    if (!a || !b) return;
    DeliverSide(e, pair, b, a, false);
}

void PhysicsWorld::DeliverSide(Event e, const PairRecord& pair, Collider* self, Collider* other,
                               bool selfIsA) {
    Ref<GameObject> objects[2] = {self->gameObject(), nullptr};
    if (Rigidbody* rb = SyncedBody(self)) {
        if (rb->gameObject() != self->gameObject()) objects[1] = rb->gameObject();
    }
    const Ref<Collider> selfRef(self), otherRef(other);
    for (const Ref<GameObject>& target : objects) {
        GameObject* go = target.Get();
        if (!go || !go->activeInHierarchy()) continue;
        // Handlers may add or destroy components: walk a snapshot. Behaviours hear contacts whether
        // they are enabled or not, as the original engine did (a fish switches its component off
        // and still bites).
        m_Targets.clear();
        for (Component* c : go->Components()) {
            if (c->IsAlive() && dynamic_cast<Behaviour*>(c)) m_Targets.emplace_back(c);
        }
        const size_t count = m_Targets.size();
        for (size_t k = 0; k < count; ++k) {
            auto* b = static_cast<Behaviour*>(m_Targets[k].Get());
            Collider* me = selfRef.Get();
            Collider* them = otherRef.Get();
            if (!me || !them) return;
            go = target.Get();
            if (!go) break;
            if (!b || !go->activeInHierarchy()) continue;
            if (pair.trigger) {
                switch (e) {
                    case Event::Enter:
                        Guard(b, "OnTriggerEnter", [&] { b->OnTriggerEnter(them); });
                        break;
                    case Event::Stay:
                        Guard(b, "OnTriggerStay", [&] { b->OnTriggerStay(them); });
                        break;
                    case Event::Exit:
                        Guard(b, "OnTriggerExit", [&] { b->OnTriggerExit(them); });
                        break;
                }
                continue;
            }
            Collision& col = m_Collision;
            col.collider = them;
            col.rigidbody = SyncedBody(them);
            col.gameObject = them->gameObject();
            col.transform = them->transform();
            col.relativeVelocity = VelocityAt(SyncedBody(me)) - VelocityAt(col.rigidbody);
            col.contacts.clear();
            if (e != Event::Exit) {
                for (uint32_t p = 0; p < pair.pointCount; ++p) {
                    ContactPoint cp = m_PairPoints[pair.firstPoint + p];
                    if (!selfIsA) cp.normal = -cp.normal;
                    cp.thisCollider = me;
                    cp.otherCollider = them;
                    col.contacts.push_back(cp);
                }
            }
            switch (e) {
                case Event::Enter:
                    Guard(b, "OnCollisionEnter", [&] { b->OnCollisionEnter(col); });
                    break;
                case Event::Stay:
                    Guard(b, "OnCollisionStay", [&] { b->OnCollisionStay(col); });
                    break;
                case Event::Exit:
                    Guard(b, "OnCollisionExit", [&] { b->OnCollisionExit(col); });
                    break;
            }
        }
    }
}

}  // namespace eng
