/*
 * Builds coarser copies of a mesh, chooses a level from its size on screen, and cuts large meshes
 * into parts. Levels calls Simplify on ever coarser grids until the triangle count is low enough.
 * Split flags the vertices that several parts use, in the form Simplify takes as its locked list,
 * so that simplified neighbours can still meet along their borders. The source mesh is only read.
 */
#include "engine/render/MeshLod.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/math/Mathf.h"

namespace eng {

// Merges the vertices that fall in one grid cell into their average and drops the triangles that
// collapse. Gives nullptr for a mesh with too few triangles, no extent, or too little to gain.
std::shared_ptr<Mesh> MeshLod::Simplify(const Mesh& mesh, int cells, const std::vector<bool>* locked) {
    const std::vector<int>& tris = mesh.triangles();
    if (int(tris.size() / 3) < kMinTriangles || cells < 1) return nullptr;
    const std::vector<Vector3>& v = mesh.vertices();
    const Bounds b = mesh.bounds();
    const Vector3 size = b.size();
    const float side = std::max({size.x, size.y, size.z});
    // Written as a negation so that a NaN side is turned away as well as zero, before it becomes a
    // divisor.
    if (!(side > 0)) return nullptr;
    // Cells are cubes sized by the longest side: a side of 10 with 5 cells gives cells of 2, and
    // shorter sides span fewer.
    const float cell = side / float(cells);
    const Vector3 lo = b.min();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    // An attribute is carried over only if it has one entry per vertex; otherwise indexing it by
    // vertex would be wrong.
    const bool hasN = normals.size() == v.size(), hasUv = uvs.size() == v.size(),
               hasC = colors.size() == v.size();

    struct Sum {
        Vector3 p, n;
        Vector2 uv;
        Color c = Color(0, 0, 0, 0);
        int count = 0;
    };
    std::unordered_map<int64_t, int> index;
    std::vector<Sum> sums;
    std::vector<int> remap(v.size());
    // A vertex on the far face lands at index cells, so the range needs room beyond cells - 1.
    // With 4 cells k is 6, grid keys run from 0 to 215, and locked vertex 7 gets 223.
    const int64_t k = int64_t(cells) + 2;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector3 q = (v[i] - lo) / cell;
        const int64_t x = std::clamp<int64_t>(int64_t(std::floor(q.x)), 0, k - 1);
        const int64_t y = std::clamp<int64_t>(int64_t(std::floor(q.y)), 0, k - 1);
        const int64_t z = std::clamp<int64_t>(int64_t(std::floor(q.z)), 0, k - 1);
        // A locked vertex is a cluster of its own, keyed past every grid cell.
        const bool own = locked && i < locked->size() && (*locked)[i];
        const int64_t key = own ? k * k * k + int64_t(i) : (x * k + y) * k + z;
        // The new cluster's number is the current size of sums, so the entry must be appended
        // right after a fresh insert. For a known key emplace changes nothing and returns the
        // existing number.
        auto [it, fresh] = index.emplace(key, int(sums.size()));
        if (fresh) sums.emplace_back();
        Sum& s = sums[size_t(it->second)];
        s.p += v[i];
        if (hasN) s.n += normals[i];
        if (hasUv) s.uv += uvs[i];
        if (hasC) s.c = s.c + colors[i];
        ++s.count;
        remap[i] = it->second;
    }
    std::vector<int> out;
    out.reserve(tris.size());
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int a = remap[size_t(tris[t])], c1 = remap[size_t(tris[t + 1])],
                  c2 = remap[size_t(tris[t + 2])];
        // Two corners in one cluster leave a line or a point, with no area to draw.
        if (a == c1 || a == c2 || c1 == c2) continue;
        out.insert(out.end(), {a, c1, c2});
    }
    // Gives up when more than three quarters of the triangles remain: of 100, 76 is refused and 75
    // accepted.
    if (out.size() * 4 > tris.size() * 3 || out.empty()) return nullptr;

    auto lod = std::make_shared<Mesh>(mesh.name() + " LOD");
    std::vector<Vector3> pv(sums.size()), pn;
    std::vector<Vector2> puv;
    std::vector<Color> pc;
    if (hasN) pn.resize(sums.size());
    if (hasUv) puv.resize(sums.size());
    if (hasC) pc.resize(sums.size());
    for (size_t i = 0; i < sums.size(); ++i) {
        // A locked vertex has a count of 1, so its average is its own position and it stays put.
        const float w = 1.0f / float(sums[i].count);
        pv[i] = sums[i].p * w;
        if (hasN) pn[i] = sums[i].n.normalized();
        if (hasUv) puv[i] = sums[i].uv * w;
        if (hasC) pc[i] = sums[i].c * w;
    }
    lod->set_vertices(std::move(pv));
    lod->set_normals(std::move(pn));
    lod->set_uv(std::move(puv));
    lod->set_colors(std::move(pc));
    lod->set_triangles(std::move(out));
    // Runs last because it needs the new triangles in place.
    if (!hasN) lod->RecalculateNormals();
    return lod;
}

std::vector<std::shared_ptr<Mesh>> MeshLod::Levels(const Mesh& mesh, const std::vector<bool>* locked) {
    std::vector<std::shared_ptr<Mesh>> levels;
    const size_t full = mesh.triangles().size() / 3;
    if (int(full) < kMinTriangles) return levels;
    // Start about one cell per vertex along a side and coarsen by a third each try.
    float cells = std::ceil(std::sqrt(float(mesh.vertexCount())));
    for (float share : kShare) {
        std::shared_ptr<Mesh> found;
        // The step also runs after a hit, so the next share starts on a coarser grid than the one
        // just used. From 400 vertices the tries are 20, 13, 8, 5, 3 and 2 cells.
        for (; cells >= 2 && !found; cells = std::floor(cells * 0.67f)) {
            std::shared_ptr<Mesh> lod = Simplify(mesh, int(cells), locked);
            if (lod && float(lod->triangles().size() / 3) <= share * float(full)) found = std::move(lod);
        }
        if (!found) break;  // nothing coarse enough is left
        levels.push_back(std::move(found));
    }
    return levels;
}

int MeshLod::Choose(float pixels, int triangles, int levels) {
    // Roughly the pixels along one triangle's edge: 200 pixels over 10000 triangles gives 2. The
    // max avoids dividing by zero.
    const float edge = pixels / std::sqrt(float(std::max(1, triangles)));
    int level = 0;
    // The second bound keeps the result below levels; with one level it stays 0. A later threshold
    // that is also met overrides the earlier one.
    for (int i = 0; i < 2 && i + 1 < levels; ++i)
        if (edge < kLevelBelowEdge[i]) level = i + 1;
    return level;
}

// Sorts triangles into a grid by their centres, so each lands in exactly one part. An empty result
// means the mesh was not split, either because it is small enough or because the limit is below 1.
std::vector<MeshLod::Part> MeshLod::Split(const Mesh& mesh, int maxTriangles) {
    std::vector<Part> parts;
    const std::vector<int>& tris = mesh.triangles();
    const size_t count = tris.size() / 3;
    if (maxTriangles < 1 || count <= size_t(maxTriangles)) return parts;
    const std::vector<Vector3>& v = mesh.vertices();
    const Bounds b = mesh.bounds();
    const Vector3 size = b.size();
    // The two widest axes.
    int a0 = 0, a1 = 1;
    const float s[3] = {size.x, size.y, size.z};
    // The three axis numbers add up to 3, so 3 - a0 - a1 is the one left over. Sizes 1, 5, 9 end
    // with a0 = 2 and a1 = 1.
    if (s[2] > s[a1]) a1 = 2;
    if (s[a1] > s[a0]) std::swap(a0, a1);
    if (s[3 - a0 - a1] > s[a1]) a1 = 3 - a0 - a1;
    // For 10000 triangles and a limit of 3000 the root is about 1.83, so n is 2 and four cells
    // average 2500.
    const int n = int(std::ceil(std::sqrt(float(count) / float(maxTriangles))));
    const Vector3 lo = b.min();
    auto cellOf = [&](const Vector3& p) {
        const float f0 = s[a0] > 0 ? (p[a0] - lo[a0]) / s[a0] : 0,
                    f1 = s[a1] > 0 ? (p[a1] - lo[a1]) / s[a1] : 0;
        // A point on the far edge has a fraction of 1 and would fall in cell n without the clamp.
        const int c0 = std::clamp(int(f0 * float(n)), 0, n - 1),
                  c1 = std::clamp(int(f1 * float(n)), 0, n - 1);
        return c1 * n + c0;
    };
    std::vector<int> cellOfTriangle(count);
    // Remembers the first cell to use a vertex; use by a different cell marks it shared.
    std::vector<int> firstCell(v.size(), -1);
    std::vector<bool> shared(v.size(), false);
    for (size_t t = 0; t < count; ++t) {
        const Vector3 c =
            (v[size_t(tris[t * 3])] + v[size_t(tris[t * 3 + 1])] + v[size_t(tris[t * 3 + 2])]) / 3.0f;
        const int cell = cellOf(c);
        cellOfTriangle[t] = cell;
        for (int k = 0; k < 3; ++k) {
            int& f = firstCell[size_t(tris[t * 3 + size_t(k)])];
            if (f < 0)
                f = cell;
            else if (f != cell)
                shared[size_t(tris[t * 3 + size_t(k)])] = true;
        }
    }
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<int> remap(v.size(), -1);
    for (int cell = 0; cell < n * n; ++cell) {
        Part part;
        std::vector<Vector3> pv, pn;
        std::vector<Vector2> puv;
        std::vector<Color> pc;
        std::vector<int> pt;
        std::vector<int> used;
        for (size_t t = 0; t < count; ++t) {
            if (cellOfTriangle[t] != cell) continue;
            for (int k = 0; k < 3; ++k) {
                const int src = tris[t * 3 + size_t(k)];
                if (remap[size_t(src)] < 0) {
                    remap[size_t(src)] = int(pv.size());
                    used.push_back(src);
                    pv.push_back(v[size_t(src)]);
                    if (normals.size() == v.size()) pn.push_back(normals[size_t(src)]);
                    if (uvs.size() == v.size()) puv.push_back(uvs[size_t(src)]);
                    if (colors.size() == v.size()) pc.push_back(colors[size_t(src)]);
                    // Added in step with the part's vertices, so the flags line up with its own
                    // numbering, not the source's.
                    part.locked.push_back(shared[size_t(src)]);
                }
                pt.push_back(remap[size_t(src)]);
            }
        }
        // Reset only the entries this part touched, so the next part numbers its vertices from 0
        // again.
        for (int src : used) remap[size_t(src)] = -1;
        if (pt.empty()) continue;
        part.mesh = std::make_shared<Mesh>(mesh.name() + " part");
        part.mesh->set_vertices(std::move(pv));
        part.mesh->set_normals(std::move(pn));
        part.mesh->set_uv(std::move(puv));
        part.mesh->set_colors(std::move(pc));
        part.mesh->set_triangles(std::move(pt));
        parts.push_back(std::move(part));
    }
    return parts;
}

// How much a flat box shrinks when seen at a slant, from 1 face-on down to 0.05 edge-on. Boxes
// whose thinnest extent is at least a quarter of the longest count as solid and give 1.
float MeshLod::Foreshortening(const Bounds& world, const Vector3& eye) {
    const Vector3 e = world.extents;
    int thin = 0;
    if (e.y < e[thin]) thin = 1;
    if (e.z < e[thin]) thin = 2;
    const float longest = std::max({e.x, e.y, e.z});
    if (!(longest > 0) || e[thin] >= 0.25f * longest) return 1.0f;
    const Vector3 toBox = world.center - eye;
    const float d = toBox.magnitude();
    if (d <= 0) return 1.0f;
    // The cosine between the view line and the thin axis. For a floor with the eye 3 above and 4
    // to the side, that is 3 / 5 = 0.6.
    return std::clamp(std::fabs(toBox[thin]) / d, 0.05f, 1.0f);
}

float MeshLod::ProjectedPixels(float radius, float distance, float fieldOfView, float viewportHeight) {
    // With the eye inside the sphere the size is unbounded; Choose answers infinity with level 0.
    if (distance <= radius) return Mathf::Infinity;
    const float halfHeight = distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The sphere's diameter in pixels: radius 1 at distance 10, with a 90 degree view 1000 pixels
    // high, gives 100.
    return halfHeight > 0 ? radius / halfHeight * viewportHeight : Mathf::Infinity;
}

}  // namespace eng
