// The "Game" scene drawn for real from the boat camera at the boat's start: sky above, the course's
// shore and trees on the horizon, water below.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

bool Sky(eng::Color32 c) {
    return c.b > 170 && c.b >= c.r + 15 && c.b >= c.g;
}
// Slate blue to teal by course, darker than the sky.
bool Water(eng::Color32 c) {
    return c.b >= c.r + 30 && c.g >= c.r + 10 && c.b < 200;
}
bool Shore(eng::Color32 c) {
    return c.g > c.r && c.g > c.b;
}

class OutingView : public tarn::test::WindowFixture {};

TEST_F(OutingView, TheCourseFromTheBoatsStart) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);  // the placement, then the half-second fade-in
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(frame.valid());
    // The upper fifth is sky wherever one looks.
    for (int x : {20, 160, 300}) EXPECT_TRUE(Sky(At(frame, x, 225))) << "sky at " << x;
    // The lower left and right are open water (the boat sits in the middle).
    for (int x : {30, 290}) {
        const eng::Color32 c = At(frame, x, 40);
        EXPECT_TRUE(Water(c)) << "water at " << x << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    // The horizon band carries the green shore: a good share of its pixels are green.
    int green = 0;
    for (int y = 148; y <= 160; y += 4)
        for (int x = 0; x < kWidth; ++x) green += Shore(At(frame, x, y));
    EXPECT_GT(green, kWidth * 4 / 4) << "shore pixels on the horizon band: " << green;
}

}  // namespace
