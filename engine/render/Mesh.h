// Triangle geometry: vertices, normals, texture coordinates, vertex colours and indices, with its
// bounds. The built-in primitives have the usual sizes: a unit cube, a sphere of diameter 1, a 10 x 10
// plane, a unit quad facing -z, and a cylinder and a capsule 2 high and 1 across.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
  public:
    explicit Mesh(std::string name = "Mesh") : m_Name(std::move(name)) {}
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

    const std::string& name() const { return m_Name; }
    void set_name(const std::string& name) { m_Name = name; }

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    // New vertices recompute the bounds.
    void set_vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void set_normals(std::vector<Vector3> n) { m_Normals = std::move(n); }
    const std::vector<Vector2>& uv() const { return m_Uv; }
    void set_uv(std::vector<Vector2> uv) { m_Uv = std::move(uv); }
    const std::vector<Color>& colors() const { return m_Colors; }
    void set_colors(std::vector<Color> c) { m_Colors = std::move(c); }
    const std::vector<int>& triangles() const { return m_Triangles; }
    // Indices outside the vertex list are refused (the list is left as it was) with a log line.
    bool set_triangles(std::vector<int> t);
    int vertexCount() const { return int(m_Vertices.size()); }

    const Bounds& bounds() const { return m_Bounds; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    void Clear();

  private:
    std::string m_Name;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uv;
    std::vector<Color> m_Colors;
    std::vector<int> m_Triangles;
    Bounds m_Bounds;
};

}  // namespace eng
