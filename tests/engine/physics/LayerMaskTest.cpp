// Layer names and masks.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {
namespace {

using eng::LayerMask;

// Checks the two-way lookup between layer numbers and names, and the bit masks built from names,
// where layer n is bit n. A lookup that finds nothing answers quietly with an empty name, -1 or no
// bit, while naming a layer outside 0 to 31 is refused and logged.
class LayerMaskTest : public EngineFixture {};

TEST_F(LayerMaskTest, FixedLayerNames) {
    struct Case {
        int layer;
        const char* name;
    };
    const Case cases[] = {{0, "Default"},  {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
                          {5, "UI"},       {8, "Ground"},        {9, "AquaticGround"},  {10, "WaterMove"},
                          {11, "FishBox"}, {12, "Fish"},         {28, "Obstacle"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
    }
    // Layers 3 and 31 are in range but unnamed; -1 and 32 are out of range. Callers get the same
    // empty string for both.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::NameToLayer("ground"), -1);  // names are case-sensitive
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

TEST_F(LayerMaskTest, MasksFromNames) {
    EXPECT_EQ(LayerMask::GetMask({"Ground"}), 256);
    EXPECT_EQ(LayerMask::GetMask({"Ground", "AquaticGround"}), 256 + 512);
    EXPECT_EQ(LayerMask::GetMask({"WaterMove"}), 1024);
    // An unknown name adds no bit, so only FishBox remains: 1 << 11 = 2048.
    EXPECT_EQ(LayerMask::GetMask({"FishBox", "Nothing"}), 2048);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    // Every bit but bit 2, the "Ignore Raycast" layer.
    EXPECT_EQ(eng::Physics::DefaultRaycastLayers, ~4);
    LayerMask m = LayerMask::GetMask({"Ground"});
    EXPECT_EQ(int(m), 256);
    EXPECT_EQ(m.value, 256);
}

TEST_F(LayerMaskTest, NamesCanBeAddedButNotOutsideTheRange) {
    LayerMask::SetLayerName(20, "Lure");
    EXPECT_EQ(LayerMask::NameToLayer("Lure"), 20);
    EXPECT_EQ(LayerMask::GetMask({"Lure"}), 1 << 20);
    LayerMask::SetLayerName(31, "Top");
    // Bit 31 is the sign bit of an int, so this mask is negative; the shift is done unsigned
    // first.
    EXPECT_EQ(LayerMask::GetMask({"Top"}), int(1u << 31));
    eng::LogCapture log;
    LayerMask::SetLayerName(32, "Bad");
    LayerMask::SetLayerName(-1, "Bad");
    EXPECT_EQ(LayerMask::NameToLayer("Bad"), -1);
    EXPECT_EQ(log.Count("SetLayerName"), 2u);
    // Layer 3 is valid, so 40 alone is enough to cause the error.
    eng::Physics::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "IgnoreLayerCollision"));
}

}  // namespace
}  // namespace tarn::test
