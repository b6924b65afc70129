// Levels of detail for meshes with many triangles: simpler copies made by clustering vertices on a
// grid, and the choice of level by how large the mesh shows on screen. A sphere of 768 triangles that
// covers 20 pixels looks the same with 60, and software rasterisers pay for every one.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshLod {
  public:
    // Meshes with fewer triangles are drawn as they are at every size.
    static constexpr int kMinTriangles = 512;
    // The share of the full mesh's triangles that levels 1 and 2 keep at most.
    static constexpr float kShare[2] = {0.25f, 0.0625f};
    // A level is used while the mesh's triangles would show smaller than this many pixels along a
    // side: the bounding sphere's width on screen over the square root of the triangle count.
    static constexpr float kLevelBelowEdge[2] = {6.0f, 1.75f};
    // Meshes of more triangles than this are drawn in parts (a course's terrain), so that parts out
    // of view are skipped and far parts use simpler levels.
    static constexpr int kPartTriangles = 2048;

    // The mesh with its vertices merged per grid cell (cells across its largest side): merged
    // vertices take the average position, texture coordinate and colour and the summed normal;
    // triangles that collapse are dropped. Null when nothing would be gained (too few triangles, or
    // the result keeps more than three quarters of them). Locked vertices are never merged, so the
    // edges that a part shares with its neighbours stay where they are at every level.
    static std::shared_ptr<Mesh> Simplify(const Mesh& mesh, int cells,
                                          const std::vector<bool>* locked = nullptr);

    // Levels 1 and 2 of a mesh: each the finest grid whose merge keeps no more than its share of
    // the triangles. Empty for meshes of few triangles; one level when the second would vanish.
    static std::vector<std::shared_ptr<Mesh>> Levels(const Mesh& mesh,
                                                     const std::vector<bool>* locked = nullptr);

    // A mesh of more than maxTriangles cut into parts on a grid over its two widest axes (each
    // triangle goes to the cell of its centre); empty when it is small enough whole. A part's
    // vertices that other parts use too are locked.
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::vector<bool> locked;
    };
    static std::vector<Part> Split(const Mesh& mesh, int maxTriangles = kPartTriangles);

    // The level (0 full, 1, 2) for a mesh of this many triangles whose bounding sphere covers
    // `pixels` across on screen, given how many levels it has.
    static int Choose(float pixels, int triangles, int levels);
    // How much of its width a flat box (one side under a quarter of its longest) shows seen from the
    // eye: the share of the view direction along its thin axis, at least 1/20; 1 for other boxes. A
    // terrain seen from a boat is mostly edge-on, and its triangles much smaller than its width says.
    static float Foreshortening(const Bounds& world, const Vector3& eye);
    // How many pixels across a sphere of this radius covers at this distance through a perspective
    // camera with this vertical field of view (degrees) and viewport height.
    static float ProjectedPixels(float radius, float distance, float fieldOfView, float viewportHeight);
};

}  // namespace eng
