/*
 * Setters and pushes are recorded in plain fields, so they work whether or not the body has a
 * Bullet object in the world. Velocity, pose and sleep calls also go through Live: with a live
 * Bullet body they read or change it at once, otherwise they use the fields or the transform.
 * Forces, torques and move targets are only queued here for the physics world's next step. Changes
 * of mass or kinematic state raise m_PropsDirty instead of touching Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Null when there is no proxy or its body is outside the world, so each caller needs a fallback.
// The pointer is borrowed; the proxy owns the body.
btRigidBody* Live(BodyProxy* p) {
    return p && p->inWorld ? p->rigid.get() : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() {
    PhysicsWorld::Get().Register(this);
}

Rigidbody::~Rigidbody() {
    PhysicsWorld* w = PhysicsWorld::Existing();
    // A proxy pointer from an earlier world must not reach the current one, so the epochs have to
    // match. Existing() keeps a destructor from setting up a world.
    if (m_Proxy && w && m_WorldEpoch == PhysicsWorld::CurrentEpoch()) w->Unregister(this);
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = Live(m_Proxy)) return FromBt(b->getLinearVelocity());
    return m_Velocity;
}

void Rigidbody::set_velocity(const Vector3& v) {
    if (!Finite(v)) {
        Log::Error("Rigidbody velocity must be finite; ignored");
        return;
    }
    // Stored even when Bullet takes the value too, so it is there if the body is out of the world.
    m_Velocity = v;
    if (btRigidBody* b = Live(m_Proxy)) b->setLinearVelocity(ToBt(v));
    if (v != Vector3::zero()) WakeUp();
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = Live(m_Proxy)) return FromBt(b->getAngularVelocity());
    return m_AngularVelocity;
}

void Rigidbody::set_angularVelocity(const Vector3& w) {
    if (!Finite(w)) {
        Log::Error("Rigidbody angular velocity must be finite; ignored");
        return;
    }
    m_AngularVelocity = w;
    if (btRigidBody* b = Live(m_Proxy)) b->setAngularVelocity(ToBt(w));
    if (w != Vector3::zero()) WakeUp();
}

void Rigidbody::set_isKinematic(bool kinematic) {
    if (kinematic == m_IsKinematic) return;
    // Keep the motion across the rebuild.
    m_Velocity = velocity();
    m_AngularVelocity = angularVelocity();
    m_IsKinematic = kinematic;
    m_PropsDirty = true;
}

void Rigidbody::set_useGravity(bool use) {
    m_UseGravity = use;
    if (use) WakeUp();
}

void Rigidbody::set_mass(float mass) {
    // NaN <= 0 is false, so the finite test is what stops NaN.
    if (!std::isfinite(mass) || mass <= 0) {
        Log::Error(Format("Rigidbody mass must be above 0: {0}; kept {1}", mass, m_Mass));
        return;
    }
    if (mass == m_Mass) return;
    // Bullet may have changed the velocities since they were last set; the fields must hold the
    // current ones before a rebuild.
    m_Velocity = velocity();
    m_AngularVelocity = angularVelocity();
    m_Mass = mass;
    m_PropsDirty = true;
}

void Rigidbody::set_drag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        Log::Error(Format("Rigidbody drag must be 0 or more: {0}", drag));
        return;
    }
    m_Drag = drag;
}

void Rigidbody::set_angularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        Log::Error(Format("Rigidbody angular drag must be 0 or more: {0}", drag));
        return;
    }
    m_AngularDrag = drag;
}

void Rigidbody::set_constraints(int constraints) {
    // Bits outside FreezeAll (126) are dropped: 3 becomes 2, which is FreezePositionX alone.
    m_Constraints = constraints & RigidbodyConstraints::FreezeAll;
}

void Rigidbody::set_detectCollisions(bool detect) {
    m_DetectCollisions = detect;
}

Vector3 Rigidbody::position() const {
    if (btRigidBody* b = Live(m_Proxy)) return FromBt(b->getWorldTransform().getOrigin());
    return gameObject() ? transform()->position() : Vector3::zero();
}

Quaternion Rigidbody::rotation() const {
    if (btRigidBody* b = Live(m_Proxy)) return FromBt(b->getWorldTransform().getRotation());
    return gameObject() ? transform()->rotation() : Quaternion::identity();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Live(m_Proxy);
    // Sleep and WakeUp leave a kinematic body's Bullet activation state alone, so the flag is the
    // answer there.
    if (!b || m_IsKinematic) return m_Sleeping;
    return b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    m_Sleeping = true;
    m_Velocity = m_AngularVelocity = Vector3::zero();
    // Queued pushes are dropped too, or the next step would set the body moving again. A waiting
    // MovePosition or MoveRotation target stays.
    m_Force = m_Torque = m_Impulse = m_AngularImpulse = Vector3::zero();
    m_VelocityChange = m_AngularVelocityChange = Vector3::zero();
    if (btRigidBody* b = Live(m_Proxy)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        if (!m_IsKinematic) b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    m_Sleeping = false;
    if (btRigidBody* b = Live(m_Proxy)) {
        if (!m_IsKinematic) b->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force)) {
        Log::Error("Rigidbody force must be finite; ignored");
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            m_Force += force;
            break;
        case ForceMode::Acceleration:
            // Uses the mass at the time of the call: with mass 2, an acceleration of 3 queues a
            // force of 6, and a later set_mass does not rescale it.
            m_Force += force * m_Mass;
            break;
        case ForceMode::Impulse:
            m_Impulse += force;
            break;
        case ForceMode::VelocityChange:
            m_VelocityChange += force;
            break;
    }
    // Tests this push, not the sum, so two opposite forces that cancel out still wake the body.
    if (force != Vector3::zero()) WakeUp();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turns the force from the body's axes to world axes with its current rotation; without an
    // object it is taken as already in world axes.
    AddForce(gameObject() ? rotation() * force : force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Finite(torque)) {
        Log::Error("Rigidbody torque must be finite; ignored");
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            m_Torque += torque;
            break;
        // Without the inertia at hand, an acceleration counts against a unit inertia per mass.
        case ForceMode::Acceleration:
            m_Torque += torque * m_Mass;
            break;
        case ForceMode::Impulse:
            m_AngularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            m_AngularVelocityChange += torque;
            break;
    }
    if (torque != Vector3::zero()) WakeUp();
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody MovePosition needs a finite position; ignored");
        return;
    }
    // Unlike forces, targets do not add up: the last call before the step wins. The body is not
    // woken here.
    m_MovePosition = position;
    m_HasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    // Any scale is removed, so (0, 0, 0, 2) is stored as (0, 0, 0, 1).
    m_MoveRotation = rotation.normalized();
    m_HasMoveRotation = true;
}

}  // namespace eng
