// Levels of detail for meshes with many triangles: simpler copies made by clustering vertices on a
// grid, and the choice of level by how large the mesh shows on screen. A sphere of 768 triangles that
// covers 20 pixels looks the same with 60, and software rasterisers pay for every one.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace eng {

class MeshLod {
  public:
    // Meshes with fewer triangles are drawn as they are at every size.
    static constexpr int kMinTriangles = 512;
    // The share of the full mesh's triangles that levels 1 and 2 keep at most.
    static constexpr float kShare[2] = {0.25f, 0.0625f};
    // A level is used while the mesh's bounding sphere covers fewer pixels across than this.
    static constexpr float kLevelBelowPixels[2] = {160.0f, 48.0f};

    // The mesh with its vertices merged per grid cell (cells across its largest side): merged
    // vertices take the average position, texture coordinate and colour and the summed normal;
    // triangles that collapse are dropped. Null when nothing would be gained (too few triangles, or
    // the result keeps more than three quarters of them).
    static std::shared_ptr<Mesh> Simplify(const Mesh& mesh, int cells);

    // Levels 1 and 2 of a mesh: each the finest grid whose merge keeps no more than its share of
    // the triangles. Empty for meshes of few triangles; one level when the second would vanish.
    static std::vector<std::shared_ptr<Mesh>> Levels(const Mesh& mesh);

    // The level (0 full, 1, 2) for a bounding sphere that covers `pixels` across on screen, given
    // how many levels the mesh has.
    static int Choose(float pixels, int levels);
    // How many pixels across a sphere of this radius covers at this distance through a perspective
    // camera with this vertical field of view (degrees) and viewport height.
    static float ProjectedPixels(float radius, float distance, float fieldOfView, float viewportHeight);
};

}  // namespace eng
