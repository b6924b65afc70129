// The demo's small rules: the state of each rival count, the menu boat's rocking, the game-start
// banner and the preview's size classes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hud/ProductionManager.h"
#include "game/menus/MainMenuDemoBoat.h"
#include "game/outing/DemoManager.h"
#include "game/outing/PreviewGameManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using Size = SchoolChild::SizeType;

TEST(DemoStateTest, EachRivalCountHasItsCinematicAndMoreThanTwoHaveNone) {
    struct Case {
        int rivals;
        const char* state;
    };
    const Case kCases[] = {
        {0, "Demo_NpcNum_00"}, {1, "Demo_NpcNum_01"}, {2, "Demo_NpcNum_02"}, {3, ""}, {7, ""}, {-1, ""}};
    for (const Case& c : kCases) EXPECT_EQ(DemoManager::StateName(c.rivals), c.state) << c.rivals;
}

TEST(PreviewSizeTest, TheWholePartOfTheDrawIsTheSizeClassAndFourIsSmall) {
    struct Case {
        float draw;
        Size size;
    };
    const Case kCases[] = {{2.0f, Size::Middle}, {2.5f, Size::Middle}, {2.999f, Size::Middle},
                           {3.0f, Size::Small},  {3.75f, Size::Small}, {4.0f, Size::Small}};
    for (const Case& c : kCases) EXPECT_EQ(PreviewGameManager::SizeOfDraw(c.draw), c.size) << c.draw;
}

class MenuBoatTest : public test::EngineFixture {};

TEST_F(MenuBoatTest, TheBoatRocksBetweenTheLimitsTurningOnTheFirstFramePastEach) {
    auto* boat = eng::GameObject::Create("MenuBoat")->AddComponent<MainMenuDemoBoat>();
    // 1.5 degrees a second at 30 frames a second: 0.05 a frame. The limit is tested on the angle read
    // before the turn, so the boat goes one step past it.
    float lowest = 0.0f, highest = 0.0f;
    int turns = 0;
    auto state = boat->RotateState();
    for (int frame = 0; frame < 30 * 12; ++frame) {
        Step();
        float z = boat->transform()->eulerAngles().z;
        if (z > 180.0f) z -= 360.0f;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
        if (boat->RotateState() != state) {
            ++turns;
            state = boat->RotateState();
            // The turn comes on the frame that read an angle at or past the limit.
            if (state == MainMenuDemoBoat::BoatRotateState::RotateLeft)
                EXPECT_GE(z, 1.5f + 0.05f - 1e-3f);
            else
                EXPECT_LE(z, -1.5f - 0.05f + 1e-3f);
        }
    }
    // Rounding of the read angle may keep it a hair under the limit for one more frame: 1.6 at most.
    EXPECT_GE(highest, 1.55f - 1e-3f);
    EXPECT_LE(highest, 1.6f + 1e-3f);
    EXPECT_LE(lowest, -1.55f + 1e-3f);
    EXPECT_GE(lowest, -1.6f - 1e-3f);
    // A swing from +1.55 to -1.55 takes 62 frames: in 12 s (360 frames) the first turn at frame 31,
    // then one every 62 frames: 31, 93, 155, 217, 279, 341 (64 frames apart at most: still six).
    EXPECT_EQ(turns, 6);
}

class GameStartBannerTest : public test::EngineFixture {};

TEST_F(GameStartBannerTest, TheBannerGoesASecondAfterItsBounce) {
    auto* production = eng::GameObject::Create("ProductionManager")->AddComponent<ProductionManager>();
    eng::GameObject* banner = eng::GameObject::Create("GameStart");
    banner->SetActive(false);
    production->gameStart = banner;
    production->GameStartAnimation();
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_TRUE(production->GameStartExist());
    production->EndGameStartAnimation();
    RunUntil([] { return false; }, 0.9f);
    EXPECT_TRUE(banner->activeSelf()) << "still shown before the second is over";
    RunUntil([&] { return !banner->activeSelf(); }, 0.3f);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(production->GameStartExist());
}

}  // namespace
}  // namespace tarn
