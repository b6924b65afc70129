// The Bullet world behind Physics, colliders and rigid bodies (engine side only: nothing outside
// engine/physics includes this). It mirrors the scene lazily: colliders and bodies register when
// they are made, and each fixed step (and each query, with auto sync) brings their Bullet objects up
// to date with enabled flags, activity, layers, shapes and transforms.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HeightBounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
// Exact comparisons: a pose that changed by any amount is a move.
inline bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

class GameObject;

// What the world keeps for one collider.
struct ColliderProxy {
    Collider* collider = nullptr;
    GameObject* go = nullptr;  // the collider's object and transform, once attached (never change)
    const Transform* t = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  // mesh colliders
    std::vector<float> heights;            // height fields: Bullet reads the samples in place
    HeightBounds heightBounds;             // and rays that pass clear of them are turned away
    int fieldColumns = 0, fieldRows = 0;   // the samples Bullet was given, and their mid height
    float fieldMid = 0;
    uint32_t shapeVersion = 0;
    Vector3 shapeScale;
    Vector3 shapeOffset;  // from the object's origin to the shape's, in the object's scaled space

    // Standalone in the world (static, trigger, or on a body it cannot join).
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool objectTrigger = false;  // the trigger flag the object was last given
    Vector3 pos;
    Quaternion rot;
    Vector3 transformPos;  // the transform's own position when it was placed

    // Or a child of a body's compound shape.
    BodyProxy* owner = nullptr;
    int child = -1;
    Vector3 relPos;
    Quaternion relRot;

    // The values of the last sync, read by the contact filter and the queries.
    int layer = 0;
    bool trigger = false;
    Rigidbody* attached = nullptr;
    bool attachedKnown = false;
    bool wanted = false;  // should be in the world after this sync
    bool heard = true;    // a behaviour on its object (or its body's) has trigger handlers

    int listedLayer = -1;  // the layer list of standalone objects it is in (rays with few on their mask)
    size_t listedIndex = 0;
    const GameObject* indexedGo = nullptr;  // the object it is listed under for query syncs
    uint64_t syncSerial = 0;                // the query sync that last took it
};

// What the world keeps for one rigid body.
struct BodyProxy {
    Rigidbody* body = nullptr;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderProxy*> members, nextMembers;
    std::vector<uint32_t> memberVersions;
    bool inWorld = false;
    bool kinematicInWorld = false;
    bool rebuild = true;
    bool duplicateLogged = false;
    int layer = 0;
    Vector3 lastPos;  // the pose the world last gave the transform (or took from it)
    Quaternion lastRot;
};

class PhysicsWorld {
  public:
    // The world of the running Engine; a new Engine gets a new, empty world.
    static PhysicsWorld& Get();
    // The world if one exists (no reset, no hook); for destructors.
    static PhysicsWorld* Existing();
    static uint64_t CurrentEpoch();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);

    // One fixed step: sync, simulate, move transforms, report contacts.
    void Step(float dt);
    // Brings the Bullet objects up to date with the scene.
    void Sync(bool forStep, float dt);
    // The sync a query makes first (when auto sync is on): only the objects marked as changed since
    // the last sync, and new colliders; a change that touches a rigid body syncs everything.
    void SyncForQuery();

    // Settings of this world.
    Vector3 gravity = Vector3(0, -9.81f, 0);
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
    uint32_t ignoreMatrix[32] = {};  // bit j of row i: layers i and j do not touch
    std::string layerNames[32];

    // Queries (in PhysicsQueries.cpp).
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                 int mask, QueryTriggerInteraction triggers);
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                    QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance, int mask, QueryTriggerInteraction triggers);
    void OverlapSphere(const Vector3& position, float radius, int mask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>& out);
    bool RaycastOne(const Collider* c, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                    float maxDistance);

    // The collider a Bullet object (and child index, for a compound) stands for.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
    // Whether two Bullet objects may touch: layers, the matrix, triggers and bodies.
    bool ShouldTouch(const btCollisionObject* a, const btCollisionObject* b) const;
    // A trigger sphere against a height field, met by a test of our own during the step instead of
    // Bullet's triangle-by-triangle contact points, which a trigger never reports. False when the
    // pair is of another sort.
    bool TouchSphereOnField(const btCollisionObject* a, const btCollisionObject* b);
    bool LayersTouch(int a, int b) const { return !(ignoreMatrix[a & 31] & (1u << (b & 31))); }
    bool HitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    BodyProxy* ProxyOf(const Rigidbody* rb) const { return rb->m_Proxy; }
    ColliderProxy* ProxyOf(const Collider* c) const { return c->m_Proxy; }
    // The body a collider was last found on (null when none or no longer alive).
    static Rigidbody* SyncedBody(const Collider* c) {
        Rigidbody* rb = c->m_Proxy ? c->m_Proxy->attached : nullptr;
        return rb && rb->IsAlive() ? rb : nullptr;
    }

  private:
    struct PairRecord {
        uint64_t ka = 0, kb = 0;  // creation orders, ka < kb
        Ref<Collider> a, b;
        bool trigger = false;
        uint32_t firstPoint = 0, pointCount = 0;
    };
    struct PointRecord {
        uint64_t ka, kb;
        Collider* a;
        Collider* b;
        bool trigger;
        Vector3 point, normalOnA;  // normal pointing from b towards a
        float separation;
    };
    enum class Event { Enter, Stay, Exit };

    void SyncCollider(ColliderProxy& p, bool forStep);
    // The query sync of the changed objects alone; false when it needs the whole sync instead.
    bool SyncChanged();
    bool GatherChanged(const Transform* t, uint64_t serial);
    bool HasBody(const GameObject* go) const;
    // The live body on the object or its nearest parent, from the table of registered bodies.
    Rigidbody* FindAttached(const GameObject* go) const;
    void RebuildBodyTable();
    void SyncBody(BodyProxy& bp, bool forStep, float dt);
    void RebuildShape(ColliderProxy& p, const Vector3& scale);
    void PlaceStandalone(ColliderProxy& p, bool force);
    void RemoveStandalone(ColliderProxy& p);
    void RemoveBody(BodyProxy& bp);
    void DetachCompound(BodyProxy& bp);
    // The ray segment origin + dir × [t0, t1] against one collider alone; hits before the origin do
    // not count.
    bool SegmentAgainst(const Collider* c, const Vector3& origin, const Vector3& dir, float t0, float t1,
                        float& distance, btVector3& normal) const;
    // A long ray's hit measured again over a short segment around it, for precision.
    void Refine(const Collider* c, const Vector3& origin, const Vector3& dir, float& distance,
                btVector3& normal) const;
    bool ClipToWorld(const Vector3& origin, const Vector3& dir, float maxDistance, float pad, float& t0,
                     float& t1) const;
    // A ray through the objects on the mask's layers one by one, when they are few: walking the whole
    // tree (every fish's trigger) costs more. False when the tree is the cheaper way.
    bool RayTestFew(const btVector3& from, const btVector3& to, int mask,
                    btCollisionWorld::RayResultCallback& cb) const;
    // A ray straight down against layers that hold only height fields: the ground under it is read
    // from its cell. False when something else is on those layers, for the general walk.
    bool RayDownOnFields(const Vector3& origin, float maxDistance, int mask, QueryTriggerInteraction triggers,
                         bool& found, RaycastHit& hit) const;
    void ListOnLayer(ColliderProxy& p);
    void UnlistFromLayer(ColliderProxy& p);
    void WriteBack();
    void GatherContacts();
    void DeliverContacts();
    void Deliver(Event e, const PairRecord& pair);
    void DeliverSide(Event e, const PairRecord& pair, Collider* self, Collider* other, bool selfIsA);

    std::unique_ptr<btDefaultCollisionConfiguration> m_Config;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;

    // Creation order; an entry whose collider or body went away has a null pointer until the next sync.
    std::vector<std::unique_ptr<ColliderProxy>> m_ColliderProxies;
    std::vector<std::unique_ptr<BodyProxy>> m_BodyProxies;
    size_t m_DeadColliders = 0, m_DeadBodies = 0;
    std::vector<std::pair<const GameObject*, Rigidbody*>> m_BodyOf;  // sorted by object
    bool m_BodiesChanged = true;
    uint64_t m_NextOrder = 1;

    // What query syncs read: colliders by object, colliders made since the last sync, the changed
    // transforms taken from the scene.
    std::unordered_map<const GameObject*, std::vector<ColliderProxy*>> m_ByObject;
    std::vector<ColliderProxy*> m_Fresh;
    std::vector<ColliderProxy*> m_OnLayer[32];  // standalone objects in the world, by layer
    uint32_t m_LayersInUse = 0;                 // the layers whose list above is not empty
    size_t m_BodiesInWorld = 0;
    std::vector<Transform*> m_Changed;
    std::vector<ColliderProxy*> m_ToSync;
    uint64_t m_SyncSerial = 0;
    bool m_NeedFullSync = true;  // bodies came or went since the last whole sync

    std::vector<PointRecord> m_Points;
    std::vector<PointRecord> m_FieldTouches;  // this step's trigger spheres on height fields
    bool m_Stepping = false;
    std::vector<PairRecord> m_Pairs, m_PrevPairs;
    std::vector<ContactPoint> m_PairPoints;
    std::vector<Ref<Component>> m_Targets;
    Collision m_Collision;
    bool m_Delivering = false;
};

}  // namespace eng
