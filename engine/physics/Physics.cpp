/*
 * Forwards the game's physics calls to the single PhysicsWorld returned by Get(), which holds the
 * gravity, query flags, ignore matrix and layer names set here. Queries pass their arguments on
 * unchanged and hand back the world's answer, so filtering by mask and trigger mode happens there.
 * Layer numbers are range-checked here before they index a table or shift a bit. The accessors of
 * a hit or collision tolerate a missing collider or object.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& Collision::tag() const {
    static const std::string kNone;
    return gameObject ? gameObject->tag() : kNone;
}
// Without an object this gives 0, which is also the number of the "Default" layer, so the result
// alone does not tell the two apart.
int Collision::layer() const {
    return gameObject ? gameObject->layer() : 0;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggers, out);
    return out;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsWorld::Get().OverlapSphere(position, radius, layerMask, triggers, out);
    return out;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Collects the full overlap list just to test it for emptiness, so it costs no less than
    // OverlapSphere. The default masks differ: this one leaves out layer 2, OverlapSphere does
    // not.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::set_gravity(const Vector3& g) {
    PhysicsWorld::Get().gravity = g;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Each layer is both an index into the matrix and a shift count on a 32-bit value, so anything
    // outside 0..31 must stop here.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error(
            Format("IgnoreLayerCollision: layers must be between 0 and 31 ({0}, {1})", layer1, layer2));
        return;
    }
    // A set bit means the pair is ignored. Both rows are written to keep the matrix symmetric:
    // ignoring 4 and 8 sets bit 8 (256) in m[4] and bit 4 (16) in m[8]. With equal layers both
    // lines change the same bit, which does no harm.
    auto& m = PhysicsWorld::Get().ignoreMatrix;
    if (ignore) {
        m[layer1] |= 1u << layer2;
        m[layer2] |= 1u << layer1;
    } else {
        m[layer1] &= ~(1u << layer2);
        m[layer2] &= ~(1u << layer1);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Unlike the setter, a bad layer is not logged; it just reads as not ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !PhysicsWorld::Get().LayersTouch(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}
bool Physics::autoSyncTransforms() {
    return PhysicsWorld::Get().autoSyncTransforms;
}
void Physics::set_autoSyncTransforms(bool sync) {
    PhysicsWorld::Get().autoSyncTransforms = sync;
}
void Physics::SyncTransforms() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Sync(false, Time::fixedDeltaTime());
}

// -------------------------------------------------------------------------------------------

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = PhysicsWorld::Get().layerNames;
    for (int i = 0; i < 32; ++i) {
        // The match is exact, including case. SetLayerName does not refuse duplicates; the lowest
        // layer with the name wins.
        if (names[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return PhysicsWorld::Get().layerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names) {
        const int layer = NameToLayer(n);
        // The -1 of an unknown name must not reach the shift. "Water" (4) and "Ground" (8) give 16
        // | 256 = 272; a repeated name changes nothing.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error(Format("SetLayerName: layer {0} is not between 0 and 31", layer));
        return;
    }
    // Replaces the previous name, which NameToLayer then no longer finds for this layer; masks
    // already built hold bits, not names, and stay as they were.
    PhysicsWorld::Get().layerNames[layer] = std::move(name);
}

}  // namespace eng
