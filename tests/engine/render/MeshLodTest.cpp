// Simpler levels of many-triangled meshes, and the choice of level by size on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/MeshLod.h"

namespace {

using eng::Mesh;
using eng::MeshLod;
using eng::Vector3;

// A flat grid of n x n squares over the unit square in x and z (2 n^2 triangles).
std::shared_ptr<Mesh> Grid(int n) {
    auto m = std::make_shared<Mesh>("Grid");
    std::vector<Vector3> v;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) v.emplace_back(float(i) / float(n), 0.0f, float(j) / float(n));
    std::vector<int> t;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i;
            t.insert(t.end(), {a, a + n + 1, a + n + 2, a, a + n + 2, a + 1});
        }
    m->set_vertices(std::move(v));
    m->set_triangles(std::move(t));
    m->RecalculateNormals();
    return m;
}

TEST(MeshLodTest, FewTrianglesAreKeptAsTheyAre) {
    // 15 x 15 squares: 450 triangles, under 512.
    EXPECT_EQ(MeshLod::Simplify(*Grid(15), 4), nullptr);
    EXPECT_EQ(MeshLod::Simplify(*Mesh::CreatePrimitive(eng::PrimitiveType::Cube), 2), nullptr);
}

TEST(MeshLodTest, VerticesMergePerCell) {
    // 32 x 32 squares (2048 triangles), cells of a quarter: the 33 vertex columns fall into columns
    // 0..3 of the grid and the far edge (x = 1) into a fifth, so 5 x 5 merged vertices, flat like
    // the grid, and every triangle left has three of them.
    const auto lod = MeshLod::Simplify(*Grid(32), 4);
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->vertexCount(), 25);
    EXPECT_LT(lod->triangles().size(), size_t(2048 * 3 / 4) * 3);
    ASSERT_FALSE(lod->triangles().empty());
    for (size_t i = 0; i < lod->triangles().size(); i += 3) {
        const std::set<int> corners(lod->triangles().begin() + long(i),
                                    lod->triangles().begin() + long(i) + 3);
        EXPECT_EQ(corners.size(), 3u);
        for (int c : corners) EXPECT_LT(c, 25);
    }
    for (const Vector3& p : lod->vertices()) {
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 1.0f);
    }
    for (const Vector3& n : lod->normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
}

TEST(MeshLodTest, TheSphereGetsTwoSimplerLevels) {
    const auto sphere = Mesh::CreatePrimitive(eng::PrimitiveType::Sphere);
    const size_t full = sphere->triangles().size() / 3;  // 24 x 16 squares: 768
    ASSERT_EQ(full, 768u);
    const auto levels = MeshLod::Levels(*sphere);
    ASSERT_EQ(levels.size(), 2u);
    // At most a quarter (192) and a sixteenth (48) of the triangles, and not nothing.
    EXPECT_LE(levels[0]->triangles().size() / 3, 192u);
    EXPECT_LE(levels[1]->triangles().size() / 3, 48u);
    EXPECT_LT(levels[1]->triangles().size(), levels[0]->triangles().size());
    EXPECT_GE(levels[1]->triangles().size() / 3, 8u);
    // Still about a ball of diameter 1.
    for (const auto& l : levels) {
        EXPECT_NEAR(l->bounds().size().x, 1.0f, 0.3f);
        EXPECT_NEAR(l->bounds().size().y, 1.0f, 0.3f);
    }
    EXPECT_TRUE(MeshLod::Levels(*Grid(15)).empty());
}

TEST(MeshLodTest, TheLevelFollowsTheSizeOfTrianglesOnScreen) {
    // A mesh of 768 triangles (sqrt 27.71): its triangles are 6 pixels along at 166 pixels across,
    // 1.75 pixels at 48.5.
    struct Case {
        float pixels;
        int triangles;
        int levels;
        int level;
    };
    const Case kCases[] = {{400, 768, 3, 0},
                           {170, 768, 3, 0},
                           {160, 768, 3, 1},
                           {50, 768, 3, 1},
                           {47, 768, 3, 2},
                           {10, 768, 3, 2},
                           {10, 768, 2, 1},
                           {10, 768, 1, 0},
                           {1e9f, 768, 3, 0},
                           // 2048 triangles (sqrt 45.25): level 1 below 271.5 pixels across.
                           {280, 2048, 3, 0},
                           {260, 2048, 3, 1}};
    for (const Case& c : kCases)
        EXPECT_EQ(MeshLod::Choose(c.pixels, c.triangles, c.levels), c.level)
            << c.pixels << " " << c.triangles;
}

TEST(MeshLodTest, LargeMeshesAreCutIntoPartsThatMeetAtLockedEdges) {
    // 64 x 64 squares (8192 triangles) in parts of at most 2048: a 2 x 2 grid of 32 x 32 squares.
    const auto grid = Grid(64);
    EXPECT_TRUE(MeshLod::Split(*grid, 8192).empty());
    const auto parts = MeshLod::Split(*grid, 2048);
    ASSERT_EQ(parts.size(), 4u);
    size_t triangles = 0;
    for (const auto& p : parts) {
        triangles += p.mesh->triangles().size() / 3;
        // 33 x 33 vertices, of which the row and the column along the two inner cuts are shared.
        EXPECT_EQ(p.mesh->vertexCount(), 33 * 33);
        EXPECT_EQ(std::count(p.locked.begin(), p.locked.end(), true), 33 + 33 - 1);
        // Simpler levels keep the locked vertices where they were.
        for (const auto& lod : MeshLod::Levels(*p.mesh, &p.locked)) {
            for (size_t i = 0; i < p.locked.size(); ++i) {
                if (!p.locked[i]) continue;
                const Vector3 at = p.mesh->vertices()[i];
                EXPECT_TRUE(std::any_of(lod->vertices().begin(), lod->vertices().end(),
                                        [&](const Vector3& q) { return (q - at).magnitude() < 1e-6f; }));
            }
        }
    }
    EXPECT_EQ(triangles, 8192u);
}

TEST(MeshLodTest, ProjectedSizeThroughAPerspectiveCamera) {
    // At 10 with 60 degrees, half the view is 10 tan 30 = 5.7735 high: a radius of 0.5 covers
    // 0.5 / 5.7735 of half of 720 pixels twice, 62.35 pixels.
    EXPECT_NEAR(MeshLod::ProjectedPixels(0.5f, 10, 60, 720), 62.35f, 0.01f);
    EXPECT_TRUE(std::isinf(MeshLod::ProjectedPixels(2, 1, 60, 720)));  // the eye is inside it
}

TEST(MeshLodTest, FlatBoxesSeenEdgeOnShowLess) {
    // A 40 x 2 x 40 slab 100 ahead and 10 below the eye: the view runs 10 / sqrt(10100) = 0.0995 of
    // its length along the thin axis. A cube shows all of itself, and edge-on holds at 1/20.
    const eng::Bounds slab(Vector3(0, -10, 100), Vector3(40, 2, 40));
    EXPECT_NEAR(MeshLod::Foreshortening(slab, Vector3(0, 0, 0)), 10.0f / std::sqrt(10100.0f), 1e-5f);
    EXPECT_FLOAT_EQ(MeshLod::Foreshortening(slab, Vector3(0, -10, 0)), 0.05f);
    EXPECT_FLOAT_EQ(MeshLod::Foreshortening(eng::Bounds(Vector3(0, -10, 100), Vector3(4, 4, 4)), Vector3()),
                    1.0f);
}

}  // namespace
