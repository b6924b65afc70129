// The physics scene as the game queries it: ray and sphere casts with layer masks, gravity, the layer
// collision matrix and the names of the 32 layers. The world itself (Bullet underneath) steps once
// per fixed step and belongs to the running Engine: a new Engine starts with an empty world.
//
// Layers with a fixed name (other layers start unnamed; SetLayerName adds more):
//   0 "Default"   1 "TransparentFX"   2 "Ignore Raycast"   4 "Water"   5 "UI"
//   8 "Ground"    9 "AquaticGround"  10 "WaterMove"      11 "FishBox" 12 "Fish" (the fish's triggers)
//  28 "Obstacle" (the boat obstacles)
// "Ground" must stay 8: the school's bottom mask is the literal 256.
//
// Contacts: two colliders touch when the layer matrix allows it, they do not belong to the same
// rigid body, and at least one of them is a trigger or has a rigid body (kinematic ones included:
// a kinematic lure meeting static water is reported). Two static colliders never touch. Reports go
// out after each fixed step: Enter on the first step of a contact, Stay on every later step (even
// while bodies sleep), Exit on the first step without it. See PhysicsContacts.cpp for the order and
// for what a handler may destroy.
//
// Queries: a ray starting inside a collider does not hit it; height fields and meshes are hit from
// either side. A collider joins a rigid body added to it (or to a new parent) at the next step.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query hits trigger colliders. UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

// One point of a collision: where the two touch and the normal pointing from the other collider
// towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a behaviour is told about the other side of a collision.
class Collision {
  public:
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3 relativeVelocity;            // this body's velocity minus the other's, at the contact

    const std::string& tag() const;
    int layer() const;
};

class Physics {
  public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    // The first hit along the ray within maxDistance (Infinity: unlimited) on the layers of the mask.
    // The direction need not be of length 1; a zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere of the radius along the ray; distance is how far its centre travelled and point
    // is where it touched.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping a sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void set_gravity(const Vector3& g);

    // The layer collision matrix: contacts (collisions and triggers) between the two layers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Queries hit triggers unless told otherwise (true by default, as the original engine).
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool hit);

    // With auto sync on (the default) every query first brings the world up to date with moved,
    // enabled or disabled colliders; off, that happens only at fixed steps and SyncTransforms.
    static bool autoSyncTransforms();
    static void set_autoSyncTransforms(bool sync);
    static void SyncTransforms();
};

// Names of the 32 layers and masks made from them.
class LayerMask {
  public:
    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}  // NOLINT: a mask is an int, as the game writes it
    operator int() const { return value; }

    // The layer with that name, or -1.
    static int NameToLayer(const std::string& name);
    // The layer's name; empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
    static void SetLayerName(int layer, std::string name);
};

}  // namespace eng
