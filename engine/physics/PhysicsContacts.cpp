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

void PhysicsWorld::GatherContacts() {
    m_Points.clear();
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
