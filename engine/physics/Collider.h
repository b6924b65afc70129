// Colliders: the shapes of the physics world. A collider follows its transform (position, rotation
// and world scale); a Rigidbody on its object or a parent makes it part of that body. Disabled
// colliders and colliders on inactive objects are not in the world. Height fields and meshes are
// always static ground: they follow their transform but never join a rigid body.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
  public:
    enum class Kind { Box, Sphere, Capsule, HeightField, Mesh };

    ~Collider() override;

    Kind kind() const { return m_Kind; }
    bool enabled() const { return m_Enabled; }
    void set_enabled(bool enabled) {
        m_Enabled = enabled;
        Changed();
    }
    bool isTrigger() const { return m_IsTrigger; }
    void set_isTrigger(bool trigger);
    // The Rigidbody on this object or the nearest active parent, or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider; empty (at the object's position) while it is not in
    // the world.
    Bounds bounds() const;
    // The ray against this collider alone.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = Mathf::Infinity) const;

    // Bumped whenever the shape's own values change, so the world rebuilds it.
    uint32_t ShapeVersion() const { return m_ShapeVersion; }
    // The creation order of colliders: contact pairs are reported in this order.
    uint64_t Order() const { return m_Order; }

  protected:
    explicit Collider(Kind kind);
    void ShapeChanged() { ++m_ShapeVersion; }
    // Tells the queries to read this collider again.
    void Changed() { World::MarkChanged(gameObject()); }
    // The shape's box in the collider's own space (unscaled), for bounds.
    virtual void LocalBox(Vector3& lo, Vector3& hi) const = 0;

  private:
    friend class PhysicsWorld;
    Kind m_Kind;
    bool m_Enabled = true;
    bool m_IsTrigger = false;
    uint32_t m_ShapeVersion = 1;
    uint64_t m_Order = 0;
    ColliderProxy* m_Proxy = nullptr;
    uint64_t m_WorldEpoch = 0;  // which world registered it
};

class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(Kind::Box) {}

    const Vector3& center() const { return m_Center; }
    void set_center(const Vector3& c);
    const Vector3& size() const { return m_Size; }
    void set_size(const Vector3& s);

  protected:
    void LocalBox(Vector3& lo, Vector3& hi) const override;

  private:
    Vector3 m_Center;
    Vector3 m_Size = Vector3(1, 1, 1);
};

class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(Kind::Sphere) {}

    const Vector3& center() const { return m_Center; }
    void set_center(const Vector3& c);
    float radius() const { return m_Radius; }
    void set_radius(float r);

  protected:
    void LocalBox(Vector3& lo, Vector3& hi) const override;

  private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() : Collider(Kind::Capsule) {}

    const Vector3& center() const { return m_Center; }
    void set_center(const Vector3& c);
    float radius() const { return m_Radius; }
    void set_radius(float r);
    // The full height, caps included; never less than twice the radius in the world.
    float height() const { return m_Height; }
    void set_height(float h);
    // The axis of the capsule: 0 x, 1 y, 2 z.
    int direction() const { return m_Direction; }
    void set_direction(int axis);

  protected:
    void LocalBox(Vector3& lo, Vector3& hi) const override;

  private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

// A grid of heights: rows along z, columns along x, cellSize apart, sample (row 0, column 0) at the
// collider's origin (in the object's space). Heights are row by row: heights[row * columns + column].
class HeightFieldCollider : public Collider {
  public:
    HeightFieldCollider() : Collider(Kind::HeightField) {}

    // False (with a log line, keeping the old grid) when the sizes do not agree or a height is not
    // finite.
    bool SetHeights(int rows, int columns, float cellSize, std::vector<float> heights);
    int rows() const { return m_Rows; }
    int columns() const { return m_Columns; }
    float cellSize() const { return m_CellSize; }
    const std::vector<float>& heights() const { return m_Heights; }
    float GetHeight(int row, int column) const;
    float minHeight() const { return m_MinHeight; }
    float maxHeight() const { return m_MaxHeight; }
    const Vector3& origin() const { return m_Origin; }
    void set_origin(const Vector3& o);

  protected:
    void LocalBox(Vector3& lo, Vector3& hi) const override;

  private:
    int m_Rows = 0;
    int m_Columns = 0;
    float m_CellSize = 1;
    float m_MinHeight = 0;
    float m_MaxHeight = 0;
    std::vector<float> m_Heights;
    Vector3 m_Origin;
};

// A triangle mesh in the object's space: three indices per triangle.
class MeshCollider : public Collider {
  public:
    MeshCollider() : Collider(Kind::Mesh) {}

    // False (with a log line, keeping the old mesh) when an index is out of range or the count is
    // not a multiple of three.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const { return m_Indices; }

  protected:
    void LocalBox(Vector3& lo, Vector3& hi) const override;

  private:
    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace eng
