// Simpler levels of many-triangled meshes, and the choice of level by size on screen.
#include <gtest/gtest.h>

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

TEST(MeshLodTest, TheLevelFollowsTheSizeOnScreen) {
    struct Case {
        float pixels;
        int levels;
        int level;
    };
    const Case kCases[] = {{400, 3, 0}, {160, 3, 0}, {159, 3, 1}, {48, 3, 1},  {47, 3, 2},
                           {10, 3, 2},  {10, 2, 1},  {10, 1, 0},  {1e9f, 3, 0}};
    for (const Case& c : kCases) EXPECT_EQ(MeshLod::Choose(c.pixels, c.levels), c.level) << c.pixels;
}

TEST(MeshLodTest, ProjectedSizeThroughAPerspectiveCamera) {
    // At 10 with 60 degrees, half the view is 10 tan 30 = 5.7735 high: a radius of 0.5 covers
    // 0.5 / 5.7735 of half of 720 pixels twice, 62.35 pixels.
    EXPECT_NEAR(MeshLod::ProjectedPixels(0.5f, 10, 60, 720), 62.35f, 0.01f);
    EXPECT_TRUE(std::isinf(MeshLod::ProjectedPixels(2, 1, 60, 720)));  // the eye is inside it
}

}  // namespace
