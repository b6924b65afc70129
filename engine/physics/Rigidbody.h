// A body the physics world moves: its colliders (on its object and on children without a body of
// their own) make one shape. A dynamic body drives its transform after each fixed step; a kinematic
// body follows its transform and pushes dynamic bodies out of the way. Setting the transform of a
// dynamic body moves the body there.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class PhysicsWorld;
struct BodyProxy;

enum class ForceMode {
    Force,           // mass × distance / time², applied over the next step
    Acceleration,    // distance / time², whatever the mass
    Impulse,         // mass × distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};

// Bits of Rigidbody::constraints, in world axes.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1 << 1;
    static constexpr int FreezePositionY = 1 << 2;
    static constexpr int FreezePositionZ = 1 << 3;
    static constexpr int FreezeRotationX = 1 << 4;
    static constexpr int FreezeRotationY = 1 << 5;
    static constexpr int FreezeRotationZ = 1 << 6;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    // Linear velocity in units per second, angular velocity in radians per second (world axes).
    // Setting a non-zero velocity wakes the body.
    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(const Vector3& w);

    bool isKinematic() const { return m_IsKinematic; }
    void set_isKinematic(bool kinematic);
    bool useGravity() const { return m_UseGravity; }
    void set_useGravity(bool use);
    float mass() const { return m_Mass; }
    void set_mass(float mass);
    // Slowing per second of the linear and angular velocity (0: none).
    float drag() const { return m_Drag; }
    void set_drag(float drag);
    float angularDrag() const { return m_AngularDrag; }
    void set_angularDrag(float drag);
    int constraints() const { return m_Constraints; }
    void set_constraints(int constraints);
    // False: the body moves but touches nothing.
    bool detectCollisions() const { return m_DetectCollisions; }
    void set_detectCollisions(bool detect);

    // The body's pose (the transform's after the last step).
    Vector3 position() const;
    Quaternion rotation() const;

    bool IsSleeping() const;
    // Stops the body (its velocities become zero) until it is woken or hit.
    void Sleep();
    void WakeUp();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose during the next fixed step (a kinematic body sweeps there, pushing
    // what is in the way).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

  private:
    friend class PhysicsWorld;

    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    bool m_DetectCollisions = true;
    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    int m_Constraints = RigidbodyConstraints::None;
    bool m_PropsDirty = true;

    // Values while the body is not in the world (and before its first step).
    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    bool m_Sleeping = false;
    // Pushes waiting for the next step.
    Vector3 m_Force, m_Torque, m_Impulse, m_AngularImpulse;
    Vector3 m_VelocityChange, m_AngularVelocityChange;
    bool m_HasMovePosition = false, m_HasMoveRotation = false;
    Vector3 m_MovePosition;
    Quaternion m_MoveRotation = Quaternion::identity();

    uint64_t m_Order = 0;
    BodyProxy* m_Proxy = nullptr;
    uint64_t m_WorldEpoch = 0;
};

}  // namespace eng
