/*
 * Holds what the collider shapes share, and the setters and local box of each. A shape gives its
 * box through LocalBox in its own unscaled space, and Collider::bounds carries that box through
 * the transform into the world. A setter marks the object as changed and, once it has stored a new
 * shape value, bumps the shape version. Values that fail a check are logged and the old ones kept.
 * A collider registers with the PhysicsWorld when it is built, which ties its end to that world
 * too.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
std::string Who(const Component* c) {
    return c->gameObject() ? c->gameObject()->name() : std::string("(new)");
}
}  // namespace

Collider::Collider(Kind kind) : m_Kind(kind) {
    // Runs before the derived shape exists, so Register must not call LocalBox, which is still
    // pure virtual here.
    PhysicsWorld::Get().Register(this);
}

Collider::~Collider() {
    PhysicsWorld* w = PhysicsWorld::Existing();
    // Unregister is called only when this collider has a proxy and the world that exists now is
    // the one that registered it.
    if (m_Proxy && w && m_WorldEpoch == PhysicsWorld::CurrentEpoch()) w->Unregister(this);
}

void Collider::set_isTrigger(bool trigger) {
    Changed();
    m_IsTrigger = trigger;
}

Rigidbody* Collider::attachedRigidbody() const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
    GameObject* go = gameObject();
    Bounds b;
    if (!go) return b;
    Transform* t = go->transform();
    b.center = t->position();
    if (!IsAlive() || !m_Enabled || !go->activeInHierarchy()) return b;
    Vector3 lo, hi;
    LocalBox(lo, hi);
    if (m_Kind == Kind::Sphere) {
        // A sphere stays round whichever way it turns.
        const Vector3 s = t->lossyScale();
        // The largest axis decides: a radius of 0.5 under a scale of (1, -3, 2) gives 1.5, as fabs
        // drops the mirroring sign.
        const float scale = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        const float r = (hi.x - lo.x) * 0.5f * scale;
        b.center = t->TransformPoint((lo + hi) * 0.5f);
        b.extents = Vector3(r, r, r);
        return b;
    }
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 takes hi.x, lo.y and hi.z. All eight are
        // transformed, since after a rotation any of them may be outermost.
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const Vector3 w = t->TransformPoint(corner);
        // The first corner replaces the object's position; growing from that position would
        // stretch the box to it even when the shape lies off to one side.
        if (first) {
            b.center = w;
            b.extents = Vector3::zero();
            first = false;
        } else {
            b.Encapsulate(w);
        }
    }
    return b;
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const {
    if (!IsAlive()) return false;
    return PhysicsWorld::Get().RaycastOne(this, origin, direction, hit, maxDistance);
}

// -------------------------------------------------------------------------------------------

void BoxCollider::set_center(const Vector3& c) {
    Changed();
    m_Center = c;
    ShapeChanged();
}
void BoxCollider::set_size(const Vector3& s) {
    Changed();
    m_Size = s;
    ShapeChanged();
}
void BoxCollider::LocalBox(Vector3& lo, Vector3& hi) const {
    // A negative size counts by its absolute value, so it cannot put lo above hi.
    const Vector3 half = Vector3(std::fabs(m_Size.x), std::fabs(m_Size.y), std::fabs(m_Size.z)) * 0.5f;
    lo = m_Center - half;
    hi = m_Center + half;
}

void SphereCollider::set_center(const Vector3& c) {
    Changed();
    m_Center = c;
    ShapeChanged();
}
void SphereCollider::set_radius(float r) {
    Changed();
    // isfinite is needed for NaN, which r < 0 lets through. A refused radius leaves the shape
    // version alone.
    if (!std::isfinite(r) || r < 0) {
        Log::Error(Format("SphereCollider radius must be 0 or more: {0}", r));
        return;
    }
    m_Radius = r;
    ShapeChanged();
}
void SphereCollider::LocalBox(Vector3& lo, Vector3& hi) const {
    lo = m_Center - Vector3::one() * m_Radius;
    hi = m_Center + Vector3::one() * m_Radius;
}

void CapsuleCollider::set_center(const Vector3& c) {
    Changed();
    m_Center = c;
    ShapeChanged();
}
void CapsuleCollider::set_radius(float r) {
    Changed();
    if (!std::isfinite(r) || r < 0) {
        Log::Error(Format("CapsuleCollider radius must be 0 or more: {0}", r));
        return;
    }
    m_Radius = r;
    ShapeChanged();
}
void CapsuleCollider::set_height(float h) {
    Changed();
    if (!std::isfinite(h) || h < 0) {
        Log::Error(Format("CapsuleCollider height must be 0 or more: {0}", h));
        return;
    }
    m_Height = h;
    ShapeChanged();
}
void CapsuleCollider::set_direction(int axis) {
    Changed();
    if (axis < 0 || axis > 2) {
        Log::Error(Format("CapsuleCollider direction must be 0, 1 or 2: {0}", axis));
        return;
    }
    m_Direction = axis;
    ShapeChanged();
}
void CapsuleCollider::LocalBox(Vector3& lo, Vector3& hi) const {
    Vector3 half = Vector3::one() * m_Radius;
    // Height 0.5 with radius 1 gives a half length of 1: the box is never shorter than the two
    // caps together.
    half[m_Direction] = std::max(m_Height * 0.5f, m_Radius);
    lo = m_Center - half;
    hi = m_Center + half;
}

bool HeightFieldCollider::SetHeights(int rows, int columns, float cellSize, std::vector<float> heights) {
    Changed();
    // !(cellSize > 0) also catches NaN. The product is taken in size_t, so a large grid does not
    // overflow int, and the tests before it have already ruled out negative counts.
    if (rows < 2 || columns < 2 || !(cellSize > 0) || !std::isfinite(cellSize) ||
        heights.size() != size_t(rows) * size_t(columns)) {
        Log::Error(Format(
            "HeightFieldCollider {0}: a grid of {1} x {2} samples with cell size {3} needs {4} heights, "
            "got {5}; the old grid is kept",
            Who(this), rows, columns, cellSize, int64_t(rows) * columns, heights.size()));
        return false;
    }
    float lo = heights[0], hi = heights[0];
    for (float h : heights) {
        if (!std::isfinite(h)) {
            Log::Error(
                Format("HeightFieldCollider {0}: a height is not a number; the old grid is kept", Who(this)));
            return false;
        }
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    // Nothing is stored until every check has passed, so a refused grid leaves the old sizes and
    // heights agreeing with each other.
    m_Rows = rows;
    m_Columns = columns;
    m_CellSize = cellSize;
    m_Heights = std::move(heights);
    m_MinHeight = lo;
    m_MaxHeight = hi;
    ShapeChanged();
    return true;
}

float HeightFieldCollider::GetHeight(int row, int column) const {
    if (row < 0 || row >= m_Rows || column < 0 || column >= m_Columns) return 0;
    return m_Heights[size_t(row) * size_t(m_Columns) + size_t(column)];
}

void HeightFieldCollider::set_origin(const Vector3& o) {
    Changed();
    m_Origin = o;
    ShapeChanged();
}

void HeightFieldCollider::LocalBox(Vector3& lo, Vector3& hi) const {
    lo = m_Origin + Vector3(0, m_MinHeight, 0);
    // There is one more sample than cells: 5 columns of cell size 2 span 8. Before a grid is set,
    // max keeps the count at 0 rather than -1.
    hi = m_Origin + Vector3(float(std::max(m_Columns - 1, 0)) * m_CellSize, m_MaxHeight,
                            float(std::max(m_Rows - 1, 0)) * m_CellSize);
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    Changed();
    // An empty index list passes, as 0 is a multiple of 3.
    if (indices.size() % 3 != 0) {
        Log::Error(Format("MeshCollider {0}: {1} indices do not make whole triangles; the old mesh is kept",
                          Who(this), indices.size()));
        return false;
    }
    for (int i : indices) {
        if (i < 0 || size_t(i) >= vertices.size()) {
            Log::Error(Format("MeshCollider {0}: index {1} is outside the {2} vertices; the old mesh is kept",
                              Who(this), i, vertices.size()));
            return false;
        }
    }
    for (const Vector3& v : vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Error(Format("MeshCollider {0}: a vertex is not a number; the old mesh is kept", Who(this)));
            return false;
        }
    }
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    ShapeChanged();
    return true;
}

void MeshCollider::LocalBox(Vector3& lo, Vector3& hi) const {
    lo = hi = Vector3::zero();
    for (size_t i = 0; i < m_Vertices.size(); ++i) {
        // The first vertex starts the box, so the zero set above counts only for an empty mesh and
        // does not pull other boxes to the origin.
        lo = i == 0 ? m_Vertices[i] : Vector3::Min(lo, m_Vertices[i]);
        hi = i == 0 ? m_Vertices[i] : Vector3::Max(hi, m_Vertices[i]);
    }
}

}  // namespace eng
