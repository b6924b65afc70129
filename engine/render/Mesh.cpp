/*
 * Checks and stores triangle geometry, derives bounds and normals from it, and generates the
 * built-in shapes. A shape is first collected in a Builder, mostly through Grid, and then moved
 * into a Mesh by CreatePrimitive. Vertices have to be set before triangles, because indices are
 * checked against the vertex list of that moment. Front faces wind clockwise throughout, and both
 * the generators and RecalculateNormals rely on it.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace eng {

void Mesh::set_vertices(std::vector<Vector3> v) {
    m_Vertices = std::move(v);
    RecalculateBounds();
}

bool Mesh::set_triangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        Log::Error(Format("mesh {0}: {1} indices is not a whole number of triangles", m_Name, t.size()));
        return false;
    }
    // All indices are checked before anything is stored, so one bad index leaves the old list
    // whole.
    for (int i : t) {
        if (i < 0 || i >= vertexCount()) {
            Log::Error(Format("mesh {0}: index {1} is outside its {2} vertices", m_Name, i, vertexCount()));
            return false;
        }
    }
    m_Triangles = std::move(t);
    return true;
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    // Both corners start at a real vertex; starting at zero would pull the origin into the box of
    // a mesh that lies away from it.
    Vector3 mn = m_Vertices[0], mx = m_Vertices[0];
    for (const Vector3& v : m_Vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    m_Bounds.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(m_Vertices.size());
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const int a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out of the front.
        const Vector3 face = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = v.normalized();
    m_Normals = std::move(n);
}

// Everything but the name is emptied.
void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Uv.clear();
    m_Colors.clear();
    m_Triangles.clear();
    m_Bounds = Bounds();
}

namespace {

// Geometry under construction. v, n and uv grow together in Add, so one index fits all three.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& tex) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(tex);
        return int(v.size()) - 1;
    }
    // A quad a b c d given clockwise as seen from its front.
    void Quad(int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); }
};

// A grid over the unit square, mapped by f(u, v) to position and normal; rows from v = 0 up.
template <typename F>
void Grid(Builder& m, int cols, int rows, F f) {
    // Indices are offset by what the builder already holds, so a grid can be added after other
    // geometry.
    const int base = int(m.v.size());
    // The inclusive limits give (cols + 1) * (rows + 1) vertices. On a closed shape the first and
    // last columns share positions but keep u = 0 and u = 1, so the texture doesn't run backwards
    // across the seam.
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const float u = float(c) / float(cols), w = float(r) / float(rows);
            Vector3 p, normal;
            f(u, w, p, normal);
            m.Add(p, normal, Vector2(u, w));
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int a = base + r * (cols + 1) + c;
            // Corners go up, across, then down: with 10 columns the first quad is 0, 11, 12, 1.
            // That is clockwise from the front only if f makes Cross(up, right) point outwards.
            m.Quad(a, a + cols + 1, a + cols + 2, a + 1);
        }
    }
}

void BuildCube(Builder& m) {
    // Each face's axes are chosen so that Cross(up, right) is its normal: corners run clockwise from the
    // front.
    struct Face {
        Vector3 normal, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // Faces share no corners, giving 24 vertices, because a corner needs a different normal on
    // each of its three faces.
    for (const Face& f : faces) {
        const Vector3 c = f.normal * 0.5f;
        const int a = m.Add(c - f.right * 0.5f - f.up * 0.5f, f.normal, {0, 0});
        const int b = m.Add(c - f.right * 0.5f + f.up * 0.5f, f.normal, {0, 1});
        const int cc = m.Add(c + f.right * 0.5f + f.up * 0.5f, f.normal, {1, 1});
        const int d = m.Add(c + f.right * 0.5f - f.up * 0.5f, f.normal, {1, 0});
        m.Quad(a, b, cc, d);
    }
}

void BuildSphere(Builder& m, float radius, float halfBody, int segments, int rings) {
    // halfBody > 0 stretches the sphere into a capsule: the upper hemisphere moves up, the lower down.
    Grid(m, segments, rings, [&](float u, float w, Vector3& p, Vector3& normal) {
        const float lat = (w - 0.5f) * Mathf::PI;
        // Longitude runs backwards so that the grid's quads face outwards; a positive sign would
        // turn the surface inside out.
        const float lon = -u * 2.0f * Mathf::PI;
        normal = Vector3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
        // The equator row counts as upper. With 16 rings, row 8 moves up and row 7 down, and the
        // band between them stretches into the capsule's body.
        p = normal * radius + Vector3(0, w >= 0.5f ? halfBody : -halfBody, 0);
    });
}

void BuildCylinder(Builder& m, int segments) {
    Grid(m, segments, 1, [&](float u, float w, Vector3& p, Vector3& normal) {
        const float lon = -u * 2.0f * Mathf::PI;
        normal = Vector3(std::sin(lon), 0, std::cos(lon));
        p = normal * 0.5f + Vector3(0, w * 2.0f - 1.0f, 0);
    });
    // The caps get their own rim vertices, since their normals point along y while the wall's
    // point sideways.
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? 1.0f : -1.0f;
        const Vector3 normal(0, y, 0);
        const int centre = m.Add(Vector3(0, y, 0), normal, {0.5f, 0.5f});
        const int first = int(m.v.size());
        for (int i = 0; i <= segments; ++i) {
            const float lon = float(i) / float(segments) * 2.0f * Mathf::PI;
            const Vector3 rim(std::sin(lon) * 0.5f, y, std::cos(lon) * 0.5f);
            m.Add(rim, normal, Vector2(0.5f + rim.x, 0.5f + rim.z));
        }
        for (int i = 0; i < segments; ++i) {
            // Rim points run the same way round on both caps, so the bottom one swaps two indices
            // to face down.
            if (side == 0)
                m.t.insert(m.t.end(), {centre, first + i, first + i + 1});
            else
                m.t.insert(m.t.end(), {centre, first + i + 1, first + i});
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    Builder b;
    // The cube case relies on this starting value; the others replace it.
    const char* name = "Cube";
    switch (type) {
        case PrimitiveType::Cube:
            BuildCube(b);
            break;
        case PrimitiveType::Sphere:
            name = "Sphere";
            BuildSphere(b, 0.5f, 0.0f, 24, 16);
            break;
        case PrimitiveType::Capsule:
            name = "Capsule";
            BuildSphere(b, 0.5f, 0.5f, 24, 16);
            break;
        case PrimitiveType::Cylinder:
            name = "Cylinder";
            BuildCylinder(b, 24);
            break;
        case PrimitiveType::Plane:
            name = "Plane";
            Grid(b, 10, 10, [](float u, float w, Vector3& p, Vector3& normal) {
                // Both axes run from +5 to -5. Reversing only one would turn the front face
                // downwards.
                p = Vector3(5.0f - u * 10.0f, 0, 5.0f - w * 10.0f);
                normal = Vector3::up();
            });
            break;
        case PrimitiveType::Quad:
            name = "Quad";
            Grid(b, 1, 1, [](float u, float w, Vector3& p, Vector3& normal) {
                p = Vector3(u - 0.5f, w - 0.5f, 0);
                normal = Vector3::back();
            });
            break;
    }
    auto mesh = std::make_shared<Mesh>(name);
    // Must come before set_triangles, which would refuse every index against an empty vertex list.
    mesh->set_vertices(std::move(b.v));
    mesh->set_normals(std::move(b.n));
    mesh->set_uv(std::move(b.uv));
    mesh->set_triangles(std::move(b.t));
    return mesh;
}

}  // namespace eng
