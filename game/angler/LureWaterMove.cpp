/*
 * Limits the speed of the lure's body and turns its first contact with water, by collision or
 * trigger, into a single landing. The mIsWater flag makes later contacts only update the
 * remembered surface, until Reset puts the lure back on its anchor and clears the flag.
 */
#include "game/angler/LureWaterMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/angler/LureRopeEnd.h"
#include "game/angler/WaterCollision.h"
#include "game/core/EventManager.h"

namespace tarn {

namespace {
constexpr const char* kWaterTag = "Water";
}

void LureWaterMove::Start() {
    if (!_RopeEnd) eng::Log::Error(gameObject()->name() + ": _RopeEnd is not found");
}

void LureWaterMove::FixedUpdate() {
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    // A kinematic body is not driven by its velocity, so the cap applies only to a dynamic one.
    // With a cap of 5, (6, 0, 8) of length 10 becomes (3, 0, 4).
    if (!body || body->isKinematic()) return;
    const eng::Vector3 v = body->velocity();
    if (v.magnitude() > mMaxVelocity) body->set_velocity(eng::Vector3::ClampMagnitude(v, mMaxVelocity));
}

void LureWaterMove::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(kWaterTag)) TouchWater(collision.gameObject);
}

void LureWaterMove::OnTriggerEnter(eng::Collider* other) {
    if (other && other->gameObject()->CompareTag(kWaterTag)) TouchWater(other->gameObject());
}

void LureWaterMove::TouchWater(eng::GameObject* water) {
    // Every touch remembers the surface; only the first since the last reset lands the lure.
    mWaterCollision = water->GetComponent<WaterCollision>();
    if (mIsWater) return;
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) {
        body->set_velocity({});
        body->set_angularVelocity({});
        // Added to the constraints already set, so those survive; gravity can no longer sink the
        // lure.
        body->set_constraints(body->constraints() | eng::RigidbodyConstraints::FreezePositionY);
    }
    if (BaseEventData* landing = _EventLureWaterLanding.Get())
        EventManager::Instance()->TriggerEvent(landing);
    mIsWater = true;
}

void LureWaterMove::Reset() {
    // The parent comes first because the zero pose below is relative to it. Without an anchor the
    // lure goes to its present parent's origin.
    if (LureRopeEnd* anchor = _RopeEnd.Get()) transform()->SetParent(anchor->transform(), false);
    transform()->set_localPosition({});
    transform()->set_localEulerAngles({});
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) {
        body->set_isKinematic(true);
        body->set_constraints(eng::RigidbodyConstraints::None);
    }
    mIsWater = false;
}

}  // namespace tarn
