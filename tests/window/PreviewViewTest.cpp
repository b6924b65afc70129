// A course preview drawn for real: the boat at its drawn start pose, the automatic cast out and the
// lure being worked by the action buttons. The picture is written to preview.png in the test build
// folder.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/outing/PreviewGameManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class PreviewView : public tarn::test::WindowFixture {};

TEST_F(PreviewView, TheAutomaticCastAndTheWorkedLure) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    tarn::GameManager* gm = tarn::GameManager::Instance();
    gm->GameStatus(tarn::GameManager::GameStatusNum::Preview);
    gm->setCourseType(tarn::CourseType::ThunderLake);
    tarn::GameManager::FreeFishingInfo info;
    info.startTimeHour = 0;
    info.endTimeHour = 99;
    info.season = tarn::GameManager::Season::Autumn;
    gm->SetFreeFishingInfo(info);
    eng::SceneManager::LoadSceneImmediate("Game");
    // The first wait, the set-up with its fade-in, the cast wait, the throw and the landing, then
    // a few presses of the action buttons.
    const tarn::Player* player = nullptr;
    int frames = 0;
    for (; frames < 30 * 20; ++frames) {
        Step();
        player = tarn::PlayerManager::Instance()->Player();
        if (player && player->CurrentPhase == tarn::Player::Phase::WaitRitriave) break;
    }
    ASSERT_LT(frames, 30 * 20) << "the lure is in the water";
    Step(60);
    ASSERT_TRUE(tarn::PreviewGameManager::IsCreateAlive());
    EXPECT_FALSE(tarn::PreviewGameManager::Instance()->IsEnd());
    tarn::test::Picture("preview.png");
    Step();
}

}  // namespace
