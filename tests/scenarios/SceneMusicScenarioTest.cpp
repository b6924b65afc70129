// The music a player hears from scene to scene: the menu music on the title and the menus, none over
// the pre-outing demo, the outing's own in the outing, and never two pieces at once nor the last
// scene's music left over once the next scene is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/sound/SoundManager.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;

class SceneMusicScenario : public test::GameSceneFixture {
  protected:
    // Changes to `scene`, lets its music settle for a second, and checks that no frame on the way had
    // two pieces at once.
    std::vector<std::string> GoTo(const std::function<void()>& start, const std::string& scene) {
        Change(start, scene);
        for (int i = 0; i < 30; ++i) {
            Step();
            EXPECT_LE(MusicHeard().size(), 1u) << scene;
        }
        return MusicHeard();
    }
};

TEST_F(SceneMusicScenario, EachSceneHasItsOwnMusicAndLeavesNoneBehind) {
    const std::vector<std::string> menu{"BGM/bgmMenu"}, outing{"BGM/bgmFishing"}, none{};
    Boot();
    EXPECT_EQ(MusicHeard(), menu) << "the title";
    // At the saved music volume: a new record holds 50.
    EXPECT_FLOAT_EQ(SoundManager::Instance()->BGMSource(SoundManager::BGMType::Primary)->volume(), 0.5f);

    EXPECT_EQ(GoTo([] { gm()->LoadNextScene("MainMenu"); }, "MainMenu"), menu);
    EXPECT_EQ(GoTo([] { gm()->LoadNextScene("Shop"); }, "Shop"), menu) << "the shop keeps the menu's";
    EXPECT_EQ(GoTo([] { gm()->LoadNextScene("MainMenu"); }, "MainMenu"), menu);

    gm()->GameStatus(Status::FreeFishing);
    EXPECT_EQ(GoTo([] { gm()->LoadDemoScene(); }, "Demo"), none) << "the demo fades the menu's out";
    EXPECT_EQ(GoTo([] { gm()->LoadGameScene(); }, "Game"), outing);
    EXPECT_EQ(GoTo([] { gm()->LoadGameToTitle(); }, "MainMenu"), menu) << "the outing's is gone";

    // A second outing from the menu has its music again.
    gm()->GameStatus(Status::FreeFishing);
    GoTo([] { gm()->LoadDemoScene(); }, "Demo");
    EXPECT_EQ(GoTo([] { gm()->LoadGameScene(); }, "Game"), outing);
}

}  // namespace
}  // namespace tarn
