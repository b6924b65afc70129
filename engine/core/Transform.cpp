/*
 * Stores a pose as local values and derives world values from them on demand. Setters for world
 * values convert into the parent's space, store the local result and mark the subtree dirty; the
 * next world read of a child refills its cache through RefreshWorld. Roots answer straight from
 * their local values. SetParent ties pose, hierarchy, scene and active state together, so its
 * steps depend on their order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// An axis scaled to 0 cannot be undone; it yields 0 here rather than infinity or NaN, which would
// spread into stored positions.
Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return Vector3(div(v.x, s.x), div(v.y, s.y), div(v.z, s.z));
}

}  // namespace

void Transform::DirtySubtree() {
    m_WorldDirty = true;
    for (Transform* child : m_Children)
        if (!child->m_WorldDirty) child->DirtySubtree();
}

// Needs a parent: position, rotation and lossyScale return early for a root before they get here.
void Transform::RefreshWorld() const {
    // The parent's rotation first: it cleans the parent's cache before this one is marked clean.
    m_WorldRotation = m_Parent->rotation() * m_LocalRotation;
    m_WorldPosition = m_Parent->TransformPoint(m_LocalPosition);
    m_WorldScale = Vector3::Scale(m_Parent->lossyScale(), m_LocalScale);
    m_WorldDirty = false;
}

Vector3 Transform::position() const {
    if (!m_Parent) return m_LocalPosition;
    if (m_WorldDirty) RefreshWorld();
    return m_WorldPosition;
}

void Transform::set_position(const Vector3& p) {
    // The parent's inverse is used, not this object's own, because a local position is measured in
    // the parent's space.
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
    Changed();
}

Quaternion Transform::rotation() const {
    if (!m_Parent) return m_LocalRotation;
    if (m_WorldDirty) RefreshWorld();
    return m_WorldRotation;
}

void Transform::set_rotation(const Quaternion& q) {
    // World rotation is parent * local, so the local one is inverse(parent) * q. Normalizing keeps
    // rounding errors from building up over repeated turns.
    m_LocalRotation = (m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * q : q).normalized();
    Changed();
}

Vector3 Transform::lossyScale() const {
    if (!m_Parent) return m_LocalScale;
    if (m_WorldDirty) RefreshWorld();
    return m_WorldScale;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
void Transform::set_forward(const Vector3& v) {
    set_rotation(Quaternion::LookRotation(v, Vector3(0, 1, 0)));
}
// The turn starts from the unrotated x axis, so the previous rotation is replaced, including any
// roll about the new axis.
void Transform::set_right(const Vector3& v) {
    set_rotation(Quaternion::FromToRotation(Vector3(1, 0, 0), v));
}
void Transform::set_up(const Vector3& v) {
    set_rotation(Quaternion::FromToRotation(Vector3(0, 1, 0), v));
}

// Scale, then rotate, then move, one level at a time up to the root. Unrotated at (1,0,0) with
// scale 2, the point (3,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 inParent = m_LocalRotation * Vector3::Scale(m_LocalScale, local) + m_LocalPosition;
    return m_Parent ? m_Parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, from the root down: with the same values, 7 - 1 = 6, and 6 / 2
// gives 3 again.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return rotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

// Applies rotation and scale but no position. Under a scale of 2, a vector of length 3 comes out
// with length 6, while TransformDirection keeps it at 3.
Vector3 Transform::TransformVector(const Vector3& local) const {
    Vector3 inParent = m_LocalRotation * Vector3::Scale(m_LocalScale, local);
    return m_Parent ? m_Parent->TransformVector(inParent) : inParent;
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    // With relativeToSelf the delta is turned but not scaled, so the distance moved stays in world
    // units.
    set_position(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf)
        set_localRotation(m_LocalRotation * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, bool relativeToSelf) {
    if (relativeToSelf)
        set_localRotation(m_LocalRotation * Quaternion::AngleAxis(angle, axis));
    else
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned, then the object by the same amount, so it keeps the
    // same side towards the point. Half a turn about y around the origin takes (1,0,0) to
    // (-1,0,0).
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(m_Children.size())) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " + gameObject()->name());
        return nullptr;
    }
    return m_Children[size_t(index)];
}

// Takes one name per level: "Arm/Hand" looks for "Arm" among the children, then "Hand" among that
// one's. The first living match in sibling order is taken, with no return to a later child of the
// same name if the rest of the path fails.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->m_Children) {
            if (child->IsAlive() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// An object counts as a child of itself; SetParent relies on this to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_Parent) {
        if (t == other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!m_Parent) return 0;
    auto& s = m_Parent->m_Children;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives
    // B, C, A. SetAsLastSibling passes one too many and lands at the end.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(m_Parent ? int(m_Parent->m_Children.size()) : 0);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::DetachChildren() {
    // A copy, because SetParent takes each child out of m_Children while the loop runs.
    auto children = m_Children;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    m_Children.erase(std::remove(m_Children.begin(), m_Children.end(), child), m_Children.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    Changed();
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent " + gameObject()->name() + " under its own child " +
                   parent->gameObject()->name());
        return;
    }
    // Read before the links change, since these values depend on the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject* go = gameObject();
    Scene* scene = go->scene();
    World::MarkFindable();  // the subtree may now belong to another scene
    if (m_Parent) m_Parent->RemoveChild(this);
    m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(this);
    else
        go->m_Scene = scene;  // a new root stays in the scene it was in
    // The pose read above was worked out under the old parent.
    DirtySubtree();
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Division undoes the new parent's scale: a world scale of 4 under a parent of 2 becomes a
        // local 2. The field is written directly, so the subtree has to be marked again
        // afterwards.
        m_LocalScale = parent ? DivideScale(worldScale, parent->lossyScale()) : worldScale;
        DirtySubtree();
    }
    // The new parent may change whether this subtree is active.
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    const bool before = go->m_ActiveInHierarchy;
    struct Walk {
        // An object is active only if its own flag and those of its parents are set, so the result
        // is passed down the whole subtree.
        static void Run(GameObject* o, bool parentActive) {
            o->m_ActiveInHierarchy = parentActive && o->m_ActiveSelf;
            for (Transform* child : o->m_Transform->m_Children)
                Run(child->gameObject(), o->m_ActiveInHierarchy);
        }
    };
    Walk::Run(go, parentActive);
    // Sent after the walk, so World sees settled flags throughout. If the top object's state is
    // unchanged, nothing below it changed either, and one call for the top is enough.
    if (before != go->m_ActiveInHierarchy) World::OnActiveChanged(go, go->m_ActiveInHierarchy);
}

}  // namespace eng
