#include "engine/render/MeshLod.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/math/Mathf.h"

namespace eng {

std::shared_ptr<Mesh> MeshLod::Simplify(const Mesh& mesh, int cells) {
    const std::vector<int>& tris = mesh.triangles();
    if (int(tris.size() / 3) < kMinTriangles || cells < 1) return nullptr;
    const std::vector<Vector3>& v = mesh.vertices();
    const Bounds b = mesh.bounds();
    const Vector3 size = b.size();
    const float side = std::max({size.x, size.y, size.z});
    if (!(side > 0)) return nullptr;
    const float cell = side / float(cells);
    const Vector3 lo = b.min();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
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
    const int64_t k = int64_t(cells) + 2;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector3 q = (v[i] - lo) / cell;
        const int64_t x = std::clamp<int64_t>(int64_t(std::floor(q.x)), 0, k - 1);
        const int64_t y = std::clamp<int64_t>(int64_t(std::floor(q.y)), 0, k - 1);
        const int64_t z = std::clamp<int64_t>(int64_t(std::floor(q.z)), 0, k - 1);
        const int64_t key = (x * k + y) * k + z;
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
        if (a == c1 || a == c2 || c1 == c2) continue;
        out.insert(out.end(), {a, c1, c2});
    }
    if (out.size() * 4 > tris.size() * 3 || out.empty()) return nullptr;

    auto lod = std::make_shared<Mesh>(mesh.name() + " LOD");
    std::vector<Vector3> pv(sums.size()), pn;
    std::vector<Vector2> puv;
    std::vector<Color> pc;
    if (hasN) pn.resize(sums.size());
    if (hasUv) puv.resize(sums.size());
    if (hasC) pc.resize(sums.size());
    for (size_t i = 0; i < sums.size(); ++i) {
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
    if (!hasN) lod->RecalculateNormals();
    return lod;
}

std::vector<std::shared_ptr<Mesh>> MeshLod::Levels(const Mesh& mesh) {
    std::vector<std::shared_ptr<Mesh>> levels;
    const size_t full = mesh.triangles().size() / 3;
    if (int(full) < kMinTriangles) return levels;
    // Start about one cell per vertex along a side and coarsen by a third each try.
    float cells = std::ceil(std::sqrt(float(mesh.vertexCount())));
    for (float share : kShare) {
        std::shared_ptr<Mesh> found;
        for (; cells >= 2 && !found; cells = std::floor(cells * 0.67f)) {
            std::shared_ptr<Mesh> lod = Simplify(mesh, int(cells));
            if (lod && float(lod->triangles().size() / 3) <= share * float(full)) found = std::move(lod);
        }
        if (!found) break;  // nothing coarse enough is left
        levels.push_back(std::move(found));
    }
    return levels;
}

int MeshLod::Choose(float pixels, int levels) {
    int level = 0;
    for (int i = 0; i < 2 && i + 1 < levels; ++i)
        if (pixels < kLevelBelowPixels[i]) level = i + 1;
    return level;
}

float MeshLod::ProjectedPixels(float radius, float distance, float fieldOfView, float viewportHeight) {
    if (distance <= radius) return Mathf::Infinity;
    const float halfHeight = distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return halfHeight > 0 ? radius / halfHeight * viewportHeight : Mathf::Infinity;
}

}  // namespace eng
