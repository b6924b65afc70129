// Position, rotation and scale of a game object, relative to its parent, and the hierarchy.
// Left-handed, y up, z forward, degrees; Euler angles apply z, then x, then y and read back in 0..360.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SmallAlloc.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Transform final : public Component {
  public:
    // Children lists sit in the slabs beside the objects, not anywhere in the global heap.
    using TransformList = std::vector<Transform*, SmallAllocator<Transform*>>;

    // World values.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    // The world scale, as the product of the scales up the hierarchy (skew is ignored).
    Vector3 lossyScale() const;

    // Values relative to the parent.
    const Vector3& localPosition() const { return m_LocalPosition; }
    void set_localPosition(const Vector3& p) {
        m_LocalPosition = p;
        Changed();
    }
    const Quaternion& localRotation() const { return m_LocalRotation; }
    void set_localRotation(const Quaternion& q) {
        m_LocalRotation = q.normalized();
        Changed();
    }
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) {
        m_LocalRotation = Quaternion::Euler(e);
        Changed();
    }
    const Vector3& localScale() const { return m_LocalScale; }
    void set_localScale(const Vector3& s) {
        m_LocalScale = s;
        Changed();
    }

    // Axes in world space; setting one turns the object so that axis points that way.
    Vector3 forward() const;
    void set_forward(const Vector3& v);
    Vector3 right() const;
    void set_right(const Vector3& v);
    Vector3 up() const;
    void set_up(const Vector3& v);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulers, bool relativeToSelf = true);
    void Rotate(const Vector3& axis, float angle, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return m_Parent; }
    // With worldPositionStays the world pose is kept (the local values change); without it the
    // local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void set_parent(Transform* parent) { SetParent(parent, true); }
    Transform* root() const;
    int childCount() const { return int(m_Children.size()); }
    Transform* GetChild(int index) const;
    const TransformList& Children() const { return m_Children; }
    // A direct child by name, or a path of names separated by "/"; inactive children count.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void DetachChildren();

  private:
    friend class GameObject;
    friend class World;
    Transform() = default;
    void RemoveChild(Transform* child);
    void Changed() {
        if (!m_WorldDirty || !m_Parent) DirtySubtree();  // a root keeps no cache of its own
        if (m_Marked)
            World::MarkChanged();
        else
            World::MarkChanged(this);
    }

    // The world pose of a child is worked out once after a change of it or of a parent, not by a
    // walk up the parents on every read. A clean cache means every parent's is clean too, so marking
    // a subtree stops at the first child already marked.
    void DirtySubtree();
    void RefreshWorld() const;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation = Quaternion::identity();
    Vector3 m_LocalScale = Vector3(1, 1, 1);
    Transform* m_Parent = nullptr;
    TransformList m_Children;
    mutable Vector3 m_WorldPosition;
    mutable Quaternion m_WorldRotation = Quaternion::identity();
    mutable Vector3 m_WorldScale = Vector3(1, 1, 1);
    mutable bool m_WorldDirty = true;
    bool m_Marked = false;     // in the world's list of changed transforms
    uint32_t m_ChangedAt = 0;  // its place in that list, so freeing it there needs no search
};

}  // namespace eng
