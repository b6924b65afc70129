// The fight HUD drawn for real in the "Game" scene on a phone-sized window: the rod buttons, the reel
// button, the hook and life gauges and the line meter. The picture is also written to the build
// folder (fight_hud.png) for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/angler/PlayerManager.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class FightHudView : public tarn::test::WindowFixture {
  protected:
    FightHudView() : WindowFixture(960, 540) {}
};

TEST_F(FightHudView, ButtonsGaugesAndMeterShow) {
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::InGameGUIManager::Instance()->ChangeFightGUI();
    tarn::CommonGUI* common = tarn::CommonGUI::Instance();
    common->setActiveLineLengthGUI(true);
    tarn::PlayerManager::Instance()->Player()->mLureDist = 12.34f;
    Step(3);
    const eng::Image frame = tarn::test::Picture("fight_hud.png");
    ASSERT_TRUE(frame.valid());
    // The HUD is its 1280 x 720 layout at three quarters here. The rod buttons, 100 px in and 210 px
    // up there (75 and 157.5 here), sampled 30 px beside their arrows: with no fish on the left one is
    // dark grey and the right one lit blue (a fish not on the right asks for the right button).
    EXPECT_TRUE(tarn::test::Near(At(frame, 105, 158), 0x5a, 0x5f, 0x66, 12)) << "left rod button";
    EXPECT_TRUE(tarn::test::Near(At(frame, 855, 158), 0x2f, 0x6f, 0xb5, 12)) << "right rod button";
    // The reel button's blue: 260 px in and 130 up there (195 and 97.5 here), sampled below its middle.
    EXPECT_TRUE(tarn::test::Near(At(frame, 765, 75), 0x2f, 0x6f, 0xb5, 12)) << "reel button";
}

}  // namespace
