/*
 * Keeps a Bullet world in step with the scene and turns collider and body components into Bullet
 * objects. Registration only creates a proxy. A later sync builds shapes, places lone colliders as
 * static objects, and gathers the convex, non-trigger ones under a body into that body's compound.
 * A step runs a full sync, simulates once, writes active bodies back to their transforms and then
 * handles contacts, while a query syncs as little as the recorded changes allow. Within a sync,
 * colliders go before bodies, because they fill the member lists that the bodies compare. Proxies
 * of unregistered components stay allocated until the next full sync erases them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// Stored as the user index of a Bullet object, these tags say whether its user pointer is a
// ColliderProxy or a BodyProxy. The pointer must not be cast before the tag is checked.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

// The world of one run, made at the first use; without an engine a world still answers queries.
struct Holder {
    std::unique_ptr<PhysicsWorld> world;
    uint64_t epoch = 0;  // told apart from every other world made in this process
    Holder() = default;
    // The hook captures this holder's address, so the holder must not move once it is made. It
    // steps a world that exists but does not create one, so a run without physics pays only for
    // the null check.
    explicit Holder(Engine& engine) {
        engine.AddHook(Engine::Phase::Physics, [this] {
            if (world) world->Step(Time::fixedDeltaTime());
        });
    }
};

Holder& H() {
    return Engine::CurrentRunState<Holder>();
}

// The holder in use, without making one for a run that has not touched physics.
Holder* ExistingHolder() {
    // With an engine this may return null, when the run has no holder yet. Without one it falls
    // back to H(), which does make a holder.
    Engine* engine = Engine::Current();
    return engine ? engine->FindRunState<Holder>() : &H();
}

// Pairs the scene rules keep apart never reach the narrow phase; a pair that stops being allowed
// loses its contact points at once, so neither the solver nor the contact report sees stale ones.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    PhysicsWorld* world = PhysicsWorld::Existing();
    // The scene rules are asked first. When TouchSphereOnField returns true, Bullet's own narrow
    // phase is skipped for the pair as well.
    if (world && (!world->ShouldTouch(a, b) || world->TouchSphereOnField(a, b))) {
        // The algorithm lives in memory owned by the dispatcher, so it is destroyed in place and
        // its block handed back, not deleted. The pointer must be nulled, or the pair would go on
        // using freed memory when it is next allowed.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Whether trigger contacts of a collider on this object reach anyone.
bool HasTriggerHandlers(const GameObject* go) {
    // The mask is tested before the liveness call, so components without trigger callbacks cost
    // one bit test.
    for (const Component* c : go->Components()) {
        if ((c->CallbackMask() & kCallTrigger) && c->IsAlive()) return true;
    }
    return false;
}

// The kinds that may become children of a body's compound. Height fields and meshes stay
// standalone objects even under a body.
bool IsConvex(Collider::Kind k) {
    return k == Collider::Kind::Box || k == Collider::Kind::Sphere || k == Collider::Kind::Capsule;
}

Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

btTransform MakeTransform(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// Drag as a factor per second for Bullet, chosen so one step scales the velocity by 1 / (1 + drag × dt).
btScalar BulletDamping(float drag, float dt) {
    // The zero checks also keep the division by dt below from meeting a zero step.
    if (drag <= 0 || dt <= 0) return 0;
    const double perStep = 1.0 / (1.0 + double(drag) * dt);
    // Bullet multiplies velocity by (1 - damping)^dt, so the wanted factor per step is raised to 1
    // / dt to cancel that. With drag 1 and dt 0.02 the step factor is 1 / 1.02 = 0.980, its 50th
    // power is about 0.37 and the damping about 0.63; 0.37^0.02 gives 0.980 again.
    return btScalar(std::clamp(1.0 - std::pow(perStep, 1.0 / dt), 0.0, 1.0));
}

// The bits are passed in, so the same helper serves both the position and the rotation freezes.
Vector3 MaskAxes(const Vector3& v, int constraints, int xBit, int yBit, int zBit) {
    return Vector3((constraints & xBit) ? 0 : v.x, (constraints & yBit) ? 0 : v.y,
                   (constraints & zBit) ? 0 : v.z);
}

}  // namespace

// -------------------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    Holder& h = H();
    if (!h.world) {
        // The counter is shared by all runs of the process and starts handing out at 1. An epoch
        // remembered from an earlier world therefore matches no later one, and 0 can stand for no
        // world.
        static uint64_t s_Worlds = 0;
        h.epoch = ++s_Worlds;
        h.world = std::make_unique<PhysicsWorld>();
    }
    return *h.world;
}

// Unlike Get, this does not create the world; callers must expect null.
PhysicsWorld* PhysicsWorld::Existing() {
    Holder* h = ExistingHolder();
    return h ? h->world.get() : nullptr;
}
uint64_t PhysicsWorld::CurrentEpoch() {
    Holder* h = ExistingHolder();
    return h ? h->epoch : 0;
}

// The parts are made in the order they depend on each other, and the Bullet world keeps plain
// pointers to all of them, so each must outlive it.
PhysicsWorld::PhysicsWorld() {
    m_Config = std::make_unique<btDefaultCollisionConfiguration>();
    m_Dispatcher = std::make_unique<btCollisionDispatcher>(m_Config.get());
    // All pair filtering goes through this callback, since objects are added below with every
    // group and mask bit set.
    m_Dispatcher->setNearCallback(&NearCallback);
    m_Broadphase = std::make_unique<btDbvtBroadphase>();
    // A moving box is refitted ahead of its motion by half its size, so a fish or a lure drifting a
    // few centimetres a frame reshapes the tree (and looks for new pairs) every few frames, not each.
    m_Broadphase->m_prediction = 1;
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_World = std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Config.get());
    m_World->setGravity(ToBt(gravity));
    // Every placement and move below updates its object's box, so a step recomputes only the boxes
    // of the bodies it moves itself, not those of the many still or script-moved colliders.
    m_World->setForceUpdateAllAabbs(false);
    // Slots not named here stay null and become empty strings in the loop below.
    const char* names[32] = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Ground";
    names[9] = "AquaticGround";
    names[10] = "WaterMove";
    names[11] = "FishBox";
    names[12] = "Fish";
    names[28] = "Obstacle";
    for (int i = 0; i < 32; ++i) layerNames[i] = names[i] ? names[i] : "";
}

// Objects leave the Bullet world before their proxies are freed, and the world goes before the
// dispatcher, broadphase and solver it points to. Clearing m_Proxy makes a later Unregister for
// the same component return at once.
PhysicsWorld::~PhysicsWorld() {
    // Whatever is still registered outlives this world: cut it loose first.
    for (auto& bp : m_BodyProxies) {
        if (bp->rigid && bp->inWorld) m_World->removeRigidBody(bp->rigid.get());
        if (bp->body) {
            bp->body->m_Proxy = nullptr;
            bp->body->m_WorldEpoch = 0;
        }
    }
    for (auto& p : m_ColliderProxies) {
        if (p->object && p->inWorld) m_World->removeCollisionObject(p->object.get());
        if (p->collider) {
            p->collider->m_Proxy = nullptr;
            p->collider->m_WorldEpoch = 0;
        }
    }
    m_BodyProxies.clear();
    m_ColliderProxies.clear();
    m_World.reset();
}

// No shape or Bullet object is made yet; the next sync does that. The entry in m_Fresh is what
// lets a query notice a collider whose object has not otherwise changed.
void PhysicsWorld::Register(Collider* c) {
    auto p = std::make_unique<ColliderProxy>();
    p->collider = c;
    c->m_Proxy = p.get();
    // Colliders and bodies draw from one counter, so their order numbers can be compared with each
    // other.
    c->m_Order = m_NextOrder++;
    c->m_WorldEpoch = CurrentEpoch();
    m_Fresh.push_back(p.get());
    m_ColliderProxies.push_back(std::move(p));
}

void PhysicsWorld::Unregister(Collider* c) {
    // A null proxy means the collider was already unregistered or its world is gone, so a second
    // call does nothing.
    ColliderProxy* p = c->m_Proxy;
    if (!p) return;
    RemoveStandalone(*p);
    // The compound holds a plain pointer to this collider's shape, so it must come apart before
    // the shape is reset below.
    if (p->owner) DetachCompound(*p->owner);
    // Lists of next members are rebuilt by each sync before they are read; they may keep it till then.
    if (p->indexedGo) {
        auto it = m_ByObject.find(p->indexedGo);
        if (it != m_ByObject.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), p), list.end());
            if (list.empty()) m_ByObject.erase(it);
        }
        p->indexedGo = nullptr;
    }
    p->object.reset();
    p->shape.reset();
    p->mesh.reset();
    // A null collider marks the proxy as dead. The proxy itself stays in memory because m_Fresh
    // may still point to it; Sync empties that list before it erases dead proxies.
    p->collider = nullptr;
    c->m_Proxy = nullptr;
    ++m_DeadColliders;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    auto bp = std::make_unique<BodyProxy>();
    bp->body = rb;
    rb->m_Proxy = bp.get();
    rb->m_Order = m_NextOrder++;
    rb->m_WorldEpoch = CurrentEpoch();
    m_BodyProxies.push_back(std::move(bp));
    m_BodiesChanged = true;
    // A new body can claim colliders anywhere below its object, which the partial sync does not
    // work out, so the next one must be full.
    m_NeedFullSync = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    BodyProxy* bp = rb->m_Proxy;
    if (!bp) return;
    // This must run while bp->body is still set, because taking the body out of the world writes
    // its velocities back to the component. The RemoveBody call after it then finds nothing left
    // to do.
    DetachCompound(*bp);
    RemoveBody(*bp);
    // Queries reuse the remembered body of each collider, so every reference to this one has to go
    // before the component does.
    for (auto& p : m_ColliderProxies) {
        if (p->attached == rb) p->attached = nullptr;
    }
    bp->rigid.reset();
    bp->body = nullptr;
    rb->m_Proxy = nullptr;
    ++m_DeadBodies;
    m_BodiesChanged = true;
    m_NeedFullSync = true;
}

// -------------------------------------------------------------------------------------------

void PhysicsWorld::RemoveStandalone(ColliderProxy& p) {
    if (p.object && p.inWorld) m_World->removeCollisionObject(p.object.get());
    p.inWorld = false;
    UnlistFromLayer(p);
}

void PhysicsWorld::ListOnLayer(ColliderProxy& p) {
    // Masking keeps the index within 0 to 31; a layer of 33 would land in list 1. The proxy must
    // not be listed elsewhere at this point, since its old index is overwritten.
    auto& list = m_OnLayer[p.layer & 31];
    p.listedLayer = p.layer & 31;
    p.listedIndex = list.size();
    list.push_back(&p);
    m_LayersInUse |= 1u << p.listedLayer;
}

void PhysicsWorld::UnlistFromLayer(ColliderProxy& p) {
    if (p.listedLayer < 0) return;
    auto& list = m_OnLayer[p.listedLayer];
    // Removal swaps in the last entry, so it takes constant time but does not keep the order. From
    // A, B, C, removing A puts C in slot 0, sets C's index to 0 and drops the end. If the proxy is
    // itself the last one, it is written over itself and popped.
    list[p.listedIndex] = list.back();
    list[p.listedIndex]->listedIndex = p.listedIndex;
    list.pop_back();
    if (list.empty()) m_LayersInUse &= ~(1u << p.listedLayer);
    p.listedLayer = -1;
}

// Takes the body out of the simulation but keeps the btRigidBody for reuse. Calling it on a body
// already out changes nothing.
void PhysicsWorld::RemoveBody(BodyProxy& bp) {
    if (bp.rigid && bp.inWorld) {
        // Keep the motion for when the body comes back.
        bp.body->m_Velocity = FromBt(bp.rigid->getLinearVelocity());
        bp.body->m_AngularVelocity = FromBt(bp.rigid->getAngularVelocity());
        // The mode the body had when it was added counts here, not the component's current flag,
        // which may have changed since. A kinematic body has deactivation switched off, so its
        // state says nothing about sleep.
        if (!bp.kinematicInWorld) bp.body->m_Sleeping = bp.rigid->getActivationState() == ISLAND_SLEEPING;
        m_World->removeRigidBody(bp.rigid.get());
        --m_BodiesInWorld;
    }
    bp.inWorld = false;
}

// Takes the compound apart before one of its child shapes goes away; the next sync rebuilds it.
void PhysicsWorld::DetachCompound(BodyProxy& bp) {
    RemoveBody(bp);
    if (bp.rigid) {
        // The rigid body outlives the compound, so it is pointed at an empty shape before the
        // compound is freed.
        if (!bp.empty) bp.empty = std::make_unique<btEmptyShape>();
        bp.rigid->setCollisionShape(bp.empty.get());
    }
    bp.compound.reset();
    for (ColliderProxy* m : bp.members) {
        m->owner = nullptr;
        m->child = -1;
    }
    bp.members.clear();
    bp.memberVersions.clear();
    // Forces SyncBody into its rebuild branch even if the same members come back.
    bp.rebuild = true;
}

// Builds the Bullet shape for the collider's kind at the given world scale. It can end with no
// shape, for a height field or mesh with too little data, and SyncCollider then keeps the collider
// out of the world.
void PhysicsWorld::RebuildShape(ColliderProxy& p, const Vector3& scale) {
    Collider* c = p.collider;
    if (p.owner) DetachCompound(*p.owner);
    RemoveStandalone(p);
    // The shape goes before the mesh because a mesh shape reads its triangles from p.mesh.
    p.shape.reset();
    p.mesh.reset();
    p.shapeVersion = c->ShapeVersion();
    p.shapeScale = scale;
    p.shapeOffset = Vector3::zero();
    // Sizes use the absolute scale while offsets use the signed one. A scale of -2 on x with a
    // centre at x = 1 gives a box twice as wide whose offset is -2.
    const Vector3 s = Abs(scale);
    const float maxScale = std::max(s.x, std::max(s.y, s.z));
    switch (c->kind()) {
        case Collider::Kind::Box: {
            auto* box = static_cast<BoxCollider*>(c);
            const Vector3 half = Abs(Vector3::Scale(box->size(), s)) * 0.5f;
            auto shape = std::make_unique<btBoxShape>(ToBt(half));
            const float smallest = std::min(half.x, std::min(half.y, half.z));
            // Bullet's margin lies inside the box, so it must stay below the thinnest half extent.
            // A plate 0.02 thick has a half extent of 0.01 and gets a margin of 0.005 instead of
            // 0.04.
            shape->setMargin(std::min(0.04f, smallest * 0.5f));
            p.shape = std::move(shape);
            p.shapeOffset = Vector3::Scale(box->center(), scale);
            break;
        }
        case Collider::Kind::Sphere: {
            auto* sphere = static_cast<SphereCollider*>(c);
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 3) becomes 1.5.
            p.shape = std::make_unique<btSphereShape>(std::fabs(sphere->radius()) * maxScale);
            p.shapeOffset = Vector3::Scale(sphere->center(), scale);
            break;
        }
        case Collider::Kind::Capsule: {
            auto* cap = static_cast<CapsuleCollider*>(c);
            const int axis = cap->direction();
            const float along = s[axis];
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::fabs(cap->radius()) * across;
            // Bullet wants the length between the cap centres, not the full height. Along y with
            // radius 0.5, height 2 and scale (2, 3, 1), r is 0.5 × 2 = 1 and the cylinder 2 × 3 -
            // 2 = 4. A capsule shorter than its two caps clamps to 0 and is a sphere.
            const float cylinder = std::max(0.0f, std::fabs(cap->height()) * along - 2 * r);
            if (axis == 0)
                p.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                p.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                p.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            p.shapeOffset = Vector3::Scale(cap->center(), scale);
            break;
        }
        case Collider::Kind::HeightField: {
            auto* hf = static_cast<HeightFieldCollider*>(c);
            // One cell needs two samples each way; with fewer there is no surface and the shape
            // stays null.
            if (hf->rows() < 2 || hf->columns() < 2) break;
            // Bullet's height field keeps a plain pointer to the samples, so p.heights must stay
            // unchanged for as long as the shape lives. The old shape was reset above, before this
            // assignment.
            p.heights = hf->heights();
            p.fieldColumns = hf->columns();
            p.fieldRows = hf->rows();
            p.fieldMid = (hf->minHeight() + hf->maxHeight()) * 0.5f;
            auto shape = std::make_unique<btHeightfieldTerrainShape>(
                hf->columns(), hf->rows(), p.heights.data(), hf->minHeight(), hf->maxHeight(), 1, false);
            // The grid is built with samples one unit apart, so cell size enters as scale on x and
            // z. Heights are already in collider units and take only the object's scale.
            shape->setLocalScaling(btVector3(hf->cellSize() * s.x, s.y, hf->cellSize() * s.z));
            shape->buildAccelerator();
            p.heightBounds.Build(hf->columns(), hf->rows(), p.heights.data(), hf->minHeight(),
                                 hf->maxHeight());
            p.shape = std::move(shape);
            // Bullet centres the grid on its box; the collider's origin is sample (0, 0) at height 0.
            const Vector3 middle(float(hf->columns() - 1) * hf->cellSize() * 0.5f,
                                 (hf->minHeight() + hf->maxHeight()) * 0.5f,
                                 float(hf->rows() - 1) * hf->cellSize() * 0.5f);
            p.shapeOffset = Vector3::Scale(hf->origin() + middle, scale);
            break;
        }
        case Collider::Kind::Mesh: {
            auto* mc = static_cast<MeshCollider*>(c);
            const auto& v = mc->vertices();
            const auto& idx = mc->indices();
            if (idx.size() < 3) break;
            p.mesh = std::make_unique<btTriangleMesh>();
            // Leftover indices that do not fill a triangle are ignored, so 7 indices give two
            // triangles. The signed scale is baked into the vertices, which is why the offset
            // stays zero for meshes.
            for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                p.mesh->addTriangle(ToBt(Vector3::Scale(v[size_t(idx[i])], scale)),
                                    ToBt(Vector3::Scale(v[size_t(idx[i + 1])], scale)),
                                    ToBt(Vector3::Scale(v[size_t(idx[i + 2])], scale)));
            }
            p.shape = std::make_unique<btBvhTriangleMeshShape>(p.mesh.get(), true);
            break;
        }
    }
    // An existing object is out of the world at this point; PlaceStandalone adds it again, which
    // computes its box from the new shape.
    if (p.object && p.shape) p.object->setCollisionShape(p.shape.get());
}

void PhysicsWorld::PlaceStandalone(ColliderProxy& p, bool force) {
    Transform* t = p.collider->gameObject()->transform();
    const Quaternion rot = t->rotation();
    // The offset already includes the scale, so it only needs turning by the object's rotation.
    const Vector3 pos = t->position() + rot * p.shapeOffset;
    if (!p.object) {
        p.object = std::make_unique<btCollisionObject>();
        p.object->setCollisionShape(p.shape.get());
        p.object->setUserPointer(&p);
        p.object->setUserIndex(kColliderTag);
        // Bullet drops a pair when both sides are inactive, so a collider marked this way still
        // meets a sleeping body.
        p.object->setActivationState(DISABLE_DEACTIVATION);
        force = true;
    }
    if (force || p.objectTrigger != p.trigger) {
        // Without contact response a trigger's overlaps are found but push nothing.
        int flags = p.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (p.trigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        else
            flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        p.object->setCollisionFlags(flags);
        p.objectTrigger = p.trigger;
    }
    const bool moved = force || !p.inWorld || !Same(pos, p.pos) || !Same(rot, p.rot);
    // The raw transform position is kept next to p.pos, which includes the offset; the quick check
    // in SyncCollider compares against this one.
    p.transformPos = t->position();
    if (moved) {
        p.pos = pos;
        p.rot = rot;
        p.object->setWorldTransform(MakeTransform(pos, rot));
    }
    // Adding an object computes its box, so only one already in the world needs an explicit update
    // after a move.
    if (!p.inWorld) {
        m_World->addCollisionObject(p.object.get(), -1, -1);
        p.inWorld = true;
    } else if (moved) {
        m_World->updateSingleAabb(p.object.get());
    }
    // An unlisted proxy has -1 here, which differs from every masked layer, so the first placement
    // lists it too.
    if (p.listedLayer != (p.layer & 31)) {
        UnlistFromLayer(p);
        ListOnLayer(p);
    }
}

// Ends in one of three ways: the collider is out of the world, it is queued as a member for its
// body, or it stands as an object of its own.
void PhysicsWorld::SyncCollider(ColliderProxy& p, bool forStep) {
    Collider* c = p.collider;
    GameObject* go = c->gameObject();
    if (!p.indexedGo && go) {
        m_ByObject[go].push_back(&p);
        p.indexedGo = go;
        // Lets GatherChanged skip the map lookup for objects that have had no collider indexed.
        go->m_HadCollider = true;
    }
    // Queries check every collider: a placed one on a root object that has not changed at all is
    // let through with a few reads of its own transform.
    if (!forStep && p.inWorld && p.go) {
        const Transform* t = p.t;
        go = p.go;
        // The stored world pose can be compared with local values only because the object has no
        // parent. Compound members do not get here, as their inWorld is false, so they are queued
        // again on each sync.
        if (!t->parent() && c->IsAlive() && c->enabled() && go->IsAlive() && go->activeInHierarchy() &&
            Same(t->localPosition(), p.transformPos) && Same(t->localRotation(), p.rot) &&
            Same(t->localScale(), p.shapeScale) && c->ShapeVersion() == p.shapeVersion &&
            c->isTrigger() == p.trigger && go->layer() == p.layer)
            return;
    }
    bool want = c->IsAlive() && c->enabled() && go && go->IsAlive() && go->activeInHierarchy();
    p.wanted = false;
    if (!want) {
        RemoveStandalone(p);
        return;
    }
    const Vector3 scale = go->transform()->lossyScale();
    // A changed scale needs a new shape because the scale is built into it. The rebuild also takes
    // apart the compound holding the old shape.
    if (!p.shape || p.shapeVersion != c->ShapeVersion() || !Same(scale, p.shapeScale)) RebuildShape(p, scale);
    if (!p.shape) {
        RemoveStandalone(p);
        return;
    }
    p.wanted = true;
    p.go = go;
    p.t = go->transform();
    p.layer = go->layer();
    p.trigger = c->isTrigger();
    // Which body a collider belongs to is looked up again at each step; between steps (queries) the
    // last answer holds, so a body added or a parent changed joins at the next step.
    Rigidbody* rb = (forStep || !p.attachedKnown) ? FindAttached(go) : p.attached;
    // The remembered body may have died since the last step, so it is looked up again.
    if (rb && !rb->IsAlive()) rb = FindAttached(go);
    p.attached = rb;
    p.attachedKnown = true;
    // The body's object is searched as well, since it may hold the handlers for colliders below
    // it. ShouldTouch uses the result to drop contacts nobody hears.
    p.heard =
        HasTriggerHandlers(go) || (rb && rb->gameObject() != go && HasTriggerHandlers(rb->gameObject()));
    // Triggers, height fields and meshes under a body stay standalone, but p.attached still names
    // the body, so ShouldTouch keeps them from touching it.
    const bool member = rb && rb->m_Proxy && !p.trigger && IsConvex(c->kind());
    if (member) {
        RemoveStandalone(p);
        // Members are queued in registration order, so an unchanged set compares equal to the
        // body's current list.
        rb->m_Proxy->nextMembers.push_back(&p);
        return;
    }
    PlaceStandalone(p, false);
}

// The pose of a member collider relative to its body.
static void RelativePose(const ColliderProxy& m, const Vector3& bodyPos, const Quaternion& bodyRot,
                         Vector3& relPos, Quaternion& relRot) {
    Transform* t = m.collider->gameObject()->transform();
    const Quaternion rot = t->rotation();
    const Vector3 pos = t->position() + rot * m.shapeOffset;
    const Quaternion inv = Quaternion::Inverse(bodyRot);
    // With an unturned body at (10, 0, 0) and a collider object at (12, 0, 0) whose offset is (0,
    // 1, 0), the result is (2, 1, 0).
    relPos = inv * (pos - bodyPos);
    relRot = (inv * rot).normalized();
}

// Rebuilds the body when its members, shapes or properties changed, and otherwise only moves what
// moved. For a step it also hands over the gathered forces and velocities; dt is used only for
// damping.
void PhysicsWorld::SyncBody(BodyProxy& bp, bool forStep, float dt) {
    Rigidbody* rb = bp.body;
    GameObject* go = rb->gameObject();
    if (!rb->IsAlive() || !go || !go->IsAlive() || !go->activeInHierarchy()) {
        // Detaching saves the velocities to the component, so a body that is switched on again
        // carries on with them.
        if (bp.inWorld || !bp.members.empty()) DetachCompound(bp);
        return;
    }
    // One body per object: a second one would fight the first over the transform.
    if (FindAttached(go) != rb) {
        if (!bp.duplicateLogged) {
            Log::Error(Format("{0} has more than one Rigidbody; only the first one moves it", go->name()));
            bp.duplicateLogged = true;
        }
        if (bp.inWorld || !bp.members.empty()) DetachCompound(bp);
        return;
    }
    Transform* t = go->transform();
    bp.layer = go->layer();
    const int cons = rb->m_Constraints;

    bool swept = false;
    if (forStep) {
        // A move asked for by MovePosition/MoveRotation happens at the step.
        swept = rb->m_HasMovePosition || rb->m_HasMoveRotation;
        // The moves go to the transform before its pose is read below, so they take the same path
        // as a transform set by a script.
        if (rb->m_HasMovePosition) t->set_position(rb->m_MovePosition);
        if (rb->m_HasMoveRotation) t->set_rotation(rb->m_MoveRotation);
        rb->m_HasMovePosition = rb->m_HasMoveRotation = false;
    }
    const Vector3 tpos = t->position();
    const Quaternion trot = t->rotation();

    // The member lists are compared as pointers in order, so a collider added, removed or replaced
    // counts as a change.
    bool changed = bp.rebuild || rb->m_PropsDirty || !bp.rigid || bp.nextMembers != bp.members ||
                   bp.kinematicInWorld != rb->m_IsKinematic;
    if (!changed) {
        for (size_t i = 0; i < bp.members.size(); ++i) {
            if (bp.memberVersions[i] != bp.members[i]->shapeVersion) changed = true;
        }
    }
    if (changed) {
        const bool first = !bp.rigid;
        // Mass and flags must not change while the body is in the world. Removing it also stores
        // its current velocities in the component, from where they are set again below.
        RemoveBody(bp);
        bp.compound.reset();
        bp.members = bp.nextMembers;
        bp.memberVersions.clear();
        btCollisionShape* shape = nullptr;
        if (bp.members.empty()) {
            if (!bp.empty) bp.empty = std::make_unique<btEmptyShape>();
            shape = bp.empty.get();
        } else {
            bp.compound = std::make_unique<btCompoundShape>(true, int(bp.members.size()));
            for (size_t i = 0; i < bp.members.size(); ++i) {
                ColliderProxy* m = bp.members[i];
                m->owner = &bp;
                m->child = int(i);
                // The relative pose is kept so later syncs can tell whether the child has moved.
                RelativePose(*m, tpos, trot, m->relPos, m->relRot);
                bp.compound->addChildShape(MakeTransform(m->relPos, m->relRot), m->shape.get());
                bp.memberVersions.push_back(m->shapeVersion);
            }
            shape = bp.compound.get();
        }
        const float mass = rb->m_IsKinematic ? 0.0f : rb->m_Mass;
        btVector3 inertia(0, 0, 0);
        // A body of mass 2 without colliders gets 0.2 on each axis. With zero inertia Bullet would
        // give it no response to torque at all.
        if (mass > 0) {
            if (bp.compound)
                bp.compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a body without colliders: a small ball
        }
        if (first) {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            bp.rigid = std::make_unique<btRigidBody>(info);
            bp.rigid->setUserPointer(&bp);
            bp.rigid->setUserIndex(kBodyTag);
            // Keeps Bullet from writing the world's gravity into the body when it is added; each
            // step sets it from m_UseGravity instead.
            bp.rigid->setFlags(bp.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            bp.rigid->setSleepingThresholds(0.1f, 0.1f);
            bp.rigid->setLinearVelocity(ToBt(rb->m_Velocity));
            bp.rigid->setAngularVelocity(ToBt(rb->m_AngularVelocity));
        } else {
            bp.rigid->setCollisionShape(shape);
            bp.rigid->setMassProps(mass, inertia);
            bp.rigid->setLinearVelocity(ToBt(rb->m_Velocity));
            bp.rigid->setAngularVelocity(ToBt(rb->m_AngularVelocity));
        }
        // Read after the mass is set, because setMassProps itself sets or clears the static flag.
        int flags = bp.rigid->getCollisionFlags();
        if (rb->m_IsKinematic)
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        else
            flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        bp.rigid->setCollisionFlags(flags);
        bp.rigid->updateInertiaTensor();
        const btTransform pose = MakeTransform(tpos, trot);
        bp.rigid->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between these two poses, so both
        // are set alike and placing it adds no motion.
        bp.rigid->setInterpolationWorldTransform(pose);
        bp.lastPos = tpos;
        bp.lastRot = trot;
        m_World->addRigidBody(bp.rigid.get(), -1, -1);
        ++m_BodiesInWorld;
        bp.inWorld = true;
        bp.kinematicInWorld = rb->m_IsKinematic;
        bp.rebuild = false;
        rb->m_PropsDirty = false;
        // The last branch forces the state because the plain setter leaves DISABLE_DEACTIVATION in
        // place, which a body that was kinematic until now still carries.
        if (rb->m_IsKinematic)
            bp.rigid->setActivationState(DISABLE_DEACTIVATION);
        else if (rb->m_Sleeping)
            bp.rigid->setActivationState(ISLAND_SLEEPING);
        else
            bp.rigid->forceActivationState(ACTIVE_TAG);
    } else {
        // Members that moved relative to the body (a child object turned or slid).
        bool any = false;
        for (size_t i = 0; i < bp.members.size(); ++i) {
            ColliderProxy* m = bp.members[i];
            Vector3 rp;
            Quaternion rr;
            RelativePose(*m, tpos, trot, rp, rr);
            if (!Same(rp, m->relPos) || !Same(rr, m->relRot)) {
                m->relPos = rp;
                m->relRot = rr;
                // The compound's bounds are left alone here and recomputed once after the loop.
                // Mass and inertia also keep the values of the last rebuild.
                bp.compound->updateChildTransform(int(i), MakeTransform(rp, rr), false);
                any = true;
            }
        }
        if (any) {
            bp.compound->recalculateLocalAabb();
            m_World->updateSingleAabb(bp.rigid.get());
        }
        // WriteBack stores the pose it wrote, so a difference here means something other than the
        // simulation moved the transform.
        if (!Same(tpos, bp.lastPos) || !Same(trot, bp.lastRot)) {
            bp.lastPos = tpos;
            bp.lastRot = trot;
            const btTransform pose = MakeTransform(tpos, trot);
            bp.rigid->setWorldTransform(pose);
            // A kinematic body moved by MovePosition sweeps from its last pose (so it pushes what is
            // in the way); a body whose transform was set is put there.
            if (!(rb->m_IsKinematic && swept)) bp.rigid->setInterpolationWorldTransform(pose);
            // A sleeping body would otherwise stay asleep at its new place.
            if (!rb->m_IsKinematic) bp.rigid->activate(true);
            m_World->updateSingleAabb(bp.rigid.get());
        }
    }

    // A query stops here, so gathered forces wait for the next step.
    if (!forStep) return;
    btRigidBody& body = *bp.rigid;
    // Forces do not act on a kinematic body. They are dropped, so they cannot pile up and burst
    // out when it turns dynamic.
    if (rb->m_IsKinematic) {
        rb->m_Force = rb->m_Torque = rb->m_Impulse = rb->m_AngularImpulse = Vector3::zero();
        rb->m_VelocityChange = rb->m_AngularVelocityChange = Vector3::zero();
        return;
    }
    body.setGravity(rb->m_UseGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(BulletDamping(rb->m_Drag, dt), BulletDamping(rb->m_AngularDrag, dt));
    // The factors must be set before the forces below, since Bullet scales each applied force and
    // impulse by them.
    const btVector3 linearFactor(cons & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                 cons & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                 cons & RigidbodyConstraints::FreezePositionZ ? 0 : 1);
    const btVector3 angularFactor(cons & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                  cons & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                  cons & RigidbodyConstraints::FreezeRotationZ ? 0 : 1);
    body.setLinearFactor(linearFactor);
    body.setAngularFactor(angularFactor);
    // Forces and torques act over the step, impulses change velocity at once by their size over
    // the mass, and velocity changes ignore mass. With mass 2, an impulse of 4 adds 2 to the
    // velocity and a velocity change of 4 adds 4.
    if (rb->m_Force != Vector3::zero()) body.applyCentralForce(ToBt(rb->m_Force));
    if (rb->m_Torque != Vector3::zero()) body.applyTorque(ToBt(rb->m_Torque));
    if (rb->m_Impulse != Vector3::zero()) body.applyCentralImpulse(ToBt(rb->m_Impulse));
    if (rb->m_AngularImpulse != Vector3::zero()) body.applyTorqueImpulse(ToBt(rb->m_AngularImpulse));
    if (rb->m_VelocityChange != Vector3::zero())
        body.setLinearVelocity(body.getLinearVelocity() + ToBt(rb->m_VelocityChange));
    if (rb->m_AngularVelocityChange != Vector3::zero())
        body.setAngularVelocity(body.getAngularVelocity() + ToBt(rb->m_AngularVelocityChange));
    // Cleared so that a request acts for one step only.
    rb->m_Force = rb->m_Torque = rb->m_Impulse = rb->m_AngularImpulse = Vector3::zero();
    rb->m_VelocityChange = rb->m_AngularVelocityChange = Vector3::zero();
    // Frozen axes do not move, whatever velocity was set.
    body.setLinearVelocity(
        ToBt(MaskAxes(FromBt(body.getLinearVelocity()), cons, RigidbodyConstraints::FreezePositionX,
                      RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ)));
    body.setAngularVelocity(
        ToBt(MaskAxes(FromBt(body.getAngularVelocity()), cons, RigidbodyConstraints::FreezeRotationX,
                      RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ)));
}

// The full sync. Its order matters: the body table comes first because SyncCollider searches it,
// and the member lists are emptied before the colliders refill them.
void PhysicsWorld::Sync(bool forStep, float dt) {
    // Everything is read again: the marks of changed objects and the list of new colliders are spent.
    World::TakeChanged(m_Changed);
    m_Changed.clear();
    m_Fresh.clear();
    m_NeedFullSync = false;
    if (m_DeadColliders > 0) {
        auto& v = m_ColliderProxies;
        v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return p->collider == nullptr; }),
                v.end());
        m_DeadColliders = 0;
    }
    if (m_DeadBodies > 0) {
        auto& v = m_BodyProxies;
        v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return p->body == nullptr; }),
                v.end());
        m_DeadBodies = 0;
    }
    if (forStep || m_BodiesChanged) RebuildBodyTable();
    for (auto& bp : m_BodyProxies) bp->nextMembers.clear();
    for (auto& p : m_ColliderProxies) SyncCollider(*p, forStep);
    for (auto& bp : m_BodyProxies) SyncBody(*bp, forStep, dt);
}

void PhysicsWorld::RebuildBodyTable() {
    m_BodyOf.clear();
    for (auto& bp : m_BodyProxies) {
        Rigidbody* rb = bp->body;
        // A body that is not alive gets no entry, so its colliders can attach to one further up.
        if (rb && rb->IsAlive() && rb->gameObject()) m_BodyOf.emplace_back(rb->gameObject(), rb);
    }
    // Stable: with two bodies on one object the first made wins, as a component search would.
    std::stable_sort(m_BodyOf.begin(), m_BodyOf.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_BodiesChanged = false;
}

Rigidbody* PhysicsWorld::FindAttached(const GameObject* go) const {
    if (m_BodyOf.empty()) return nullptr;
    // Walks from the object to the root, and the nearest live body wins. The lower bound lands on
    // the first entry for an object, and the inner loop passes over entries that died since the
    // table was built.
    for (const GameObject* o = go; o;) {
        auto it =
            std::lower_bound(m_BodyOf.begin(), m_BodyOf.end(), o,
                             [](const auto& entry, const GameObject* key) { return entry.first < key; });
        for (; it != m_BodyOf.end() && it->first == o; ++it) {
            if (it->second->IsAlive()) return it->second;
        }
        const Transform* parent = o->transform()->parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

void PhysicsWorld::SyncForQuery() {
    // With automatic syncing off, queries see the world as the last sync or step left it.
    if (!autoSyncTransforms) return;
    World::TakeChanged(m_Changed);
    // Nothing in the scene changed since the last look: the world is as the scene left it.
    if (m_Changed.empty() && m_Fresh.empty() && !m_NeedFullSync) return;
    // When SyncChanged gives up it has synced nothing, and the full sync reads everything again.
    if (!m_NeedFullSync && SyncChanged()) return;
    Sync(false, Time::fixedDeltaTime());
}

// Looks at this object alone, without its parents, and needs the table sorted. A body registered
// or removed since sets m_NeedFullSync, which keeps the partial sync from running on an old table.
bool PhysicsWorld::HasBody(const GameObject* go) const {
    auto it = std::lower_bound(m_BodyOf.begin(), m_BodyOf.end(), go,
                               [](const auto& entry, const GameObject* key) { return entry.first < key; });
    return it != m_BodyOf.end() && it->first == go;
}

// Colliders of a changed object and its children; false when a rigid body is among them (its members
// and pose are worked out by the whole sync).
bool PhysicsWorld::GatherChanged(const Transform* t, uint64_t serial) {
    const GameObject* go = t->gameObject();
    if (!m_BodyOf.empty() && HasBody(go)) return false;
    auto it = go->m_HadCollider ? m_ByObject.find(go) : m_ByObject.end();
    if (it != m_ByObject.end()) {
        for (ColliderProxy* p : it->second) {
            if (p->owner || p->attached) return false;
            // A collider can be reached twice, through its own changed object and through a
            // changed parent; the serial lets it in once per pass.
            if (p->syncSerial == serial) continue;
            p->syncSerial = serial;
            m_ToSync.push_back(p);
        }
    }
    // Children take their pose from the parent, so they are gathered even if they were not marked
    // themselves.
    for (const Transform* child : t->Children()) {
        if (!GatherChanged(child, serial)) return false;
    }
    return true;
}

// Gathers everything first and syncs only if no body is involved. Returning false early leaves
// m_ToSync partly filled, which the next call clears.
bool PhysicsWorld::SyncChanged() {
    const uint64_t serial = ++m_SyncSerial;
    m_ToSync.clear();
    for (ColliderProxy* p : m_Fresh) {
        // A collider can be unregistered before its first sync; its dead proxy is passed over.
        if (!p->collider) continue;
        const GameObject* go = p->collider->gameObject();
        if (!go) return false;
        // A new collider under a body joins its compound: the whole sync does that.
        if (FindAttached(go)) return false;
        p->syncSerial = serial;
        m_ToSync.push_back(p);
    }
    for (const Transform* t : m_Changed) {
        if (!GatherChanged(t, serial)) return false;
    }
    for (ColliderProxy* p : m_ToSync) SyncCollider(*p, false);
    m_ToSync.clear();
    m_Fresh.clear();
    m_Changed.clear();
    return true;
}

void PhysicsWorld::WriteBack() {
    for (auto& bpPtr : m_BodyProxies) {
        BodyProxy& bp = *bpPtr;
        Rigidbody* rb = bp.body;
        // Sleeping and kinematic bodies are skipped: the scene moves the kinematic ones.
        if (!rb || !bp.inWorld || rb->m_IsKinematic || !bp.rigid->isActive()) continue;
        btRigidBody& body = *bp.rigid;
        const int cons = rb->m_Constraints;
        body.setLinearVelocity(
            ToBt(MaskAxes(FromBt(body.getLinearVelocity()), cons, RigidbodyConstraints::FreezePositionX,
                          RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ)));
        const btTransform& w = body.getWorldTransform();
        Transform* t = rb->gameObject()->transform();
        t->set_position(FromBt(w.getOrigin()));
        t->set_rotation(FromBt(w.getRotation()));
        // Read back from the transform instead of taken from Bullet, since passing through a
        // parent can alter the last digits and the next sync would see a move.
        bp.lastPos = t->position();
        bp.lastRot = t->rotation();
    }
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    // MovePosition requests and gathered forces are spent here, before the simulation runs.
    Sync(true, dt);
    m_World->setGravity(ToBt(gravity));
    m_FieldTouches.clear();
    m_Stepping = true;
    // Zero substeps makes Bullet simulate one step of exactly dt, with no leftover time and no
    // interpolated poses.
    m_World->stepSimulation(dt, 0, dt);
    m_Stepping = false;
    // Transforms are written before contacts are handled, so both calls after it find the scene at
    // its new poses.
    WriteBack();
    GatherContacts();
    DeliverContacts();
}

// -------------------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kColliderTag)
        return static_cast<const ColliderProxy*>(o->getUserPointer())->collider;
    if (o->getUserIndex() == kBodyTag) {
        const auto* bp = static_cast<const BodyProxy*>(o->getUserPointer());
        // Children were added to the compound in member order, so a child index is also a member
        // index. It is ignored for standalone colliders, and a body with no matching child gives
        // null.
        if (childIndex < 0 || size_t(childIndex) >= bp->members.size()) return nullptr;
        return bp->members[size_t(childIndex)]->collider;
    }
    return nullptr;
}

bool PhysicsWorld::ShouldTouch(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Info {
        bool valid = false;
        int layer = 0;
        bool trigger = false;
        bool heard = true;  // a body stands for colliders of several objects: taken as heard
        const Rigidbody* rb = nullptr;
    };
    auto info = [](const btCollisionObject* o) {
        Info i;
        if (o->getUserIndex() == kColliderTag) {
            const auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
            i.valid = p->collider != nullptr;
            i.layer = p->layer;
            i.trigger = p->trigger;
            i.heard = p->heard;
            // A standalone collider under a body counts as part of it in the tests below.
            i.rb = p->attached;
        } else if (o->getUserIndex() == kBodyTag) {
            const auto* bp = static_cast<const BodyProxy*>(o->getUserPointer());
            i.valid = bp->body != nullptr;
            // A compound is judged by the layer of the body's own object, whatever layers its
            // members are on.
            i.layer = bp->layer;
            i.rb = bp->body;
        }
        return i;
    };
    const Info ia = info(a), ib = info(b);
    if (!ia.valid || !ib.valid) return false;
    // The null check matters: two colliders without a body both hold null and are not one body.
    if (ia.rb && ia.rb == ib.rb) return false;
    if (!LayersTouch(ia.layer, ib.layer)) return false;
    // Two static colliders never touch; a trigger or a body on either side is needed.
    if (!ia.trigger && !ib.trigger && !ia.rb && !ib.rb) return false;
    if ((ia.rb && !ia.rb->m_DetectCollisions) || (ib.rb && !ib.rb->m_DetectCollisions)) return false;
    // A trigger pushes nothing: when neither side has a handler its contact is not worked out at all.
    if ((ia.trigger || ib.trigger) && !ia.heard && !ib.heard) return false;
    return true;
}

}  // namespace eng
