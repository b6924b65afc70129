// A cast lure on the water in the "Game" scene, seen through the above-water lure camera: the
// equipped floating minnow twitches in the middle of the picture with the action buttons along the bottom.
// The picture is left in the build folder (lure_action.png) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class LureActionView : public tarn::test::WindowFixture {};

TEST_F(LureActionView, ATwitchingMinnowWithItsButtons) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(40);
    tarn::PlayerManager* pm = tarn::PlayerManager::Instance();
    tarn::LureAction* action = pm->SummaryLure()->GetComponent<tarn::LureAction>();
    ASSERT_NE(action, nullptr);
    tarn::GameManager::Instance()->PlayerData().setLureLv(2, 1);
    const eng::Vector3 at(0.0f, 0.0f, 12.0f);
    pm->CastingInfo().lurePos = at;
    pm->SummaryLure()->transform()->set_position(at);
    auto* cameras = tarn::StageCameraManager::Instance();
    cameras->ChangeCamera(tarn::StageCameraManager::CameraType::FightCamera);
    tarn::InGameGUIManager::Instance()->ChangeRetrieveGUI();
    action->startLureAction();
    Step(10);
    action->setLureActionType(tarn::BassLure::ActionType::Twitch);
    eng::Transform* view =
        cameras->GetCameraBase(tarn::StageCameraManager::CameraType::FightCamera)->transform();
    for (int i = 0; i < 6; ++i) {
        const eng::Vector3 lure = pm->CastingInfo().lurePos;
        pm->SummaryLure()->transform()->set_position(lure);
        // Low over the water, close behind and a little to the side of the lure.
        view->set_position(lure + eng::Vector3(0.12f, 0.1f, -0.3f));
        view->LookAt(lure + eng::Vector3(0.0f, 0.0f, 0.03f));
        Step();
    }
    const eng::Image frame = tarn::test::Picture("lure_action.png");
    ASSERT_TRUE(frame.valid());
    // The lure in the middle of the picture is not the colour of the water around it.
    int lure = 0;
    const eng::Color32 side = At(frame, 10, kHeight / 2);
    for (int y = kHeight / 2 - 10; y <= kHeight / 2 + 10; ++y)
        for (int x = kWidth / 2 - 20; x <= kWidth / 2 + 20; ++x) {
            const eng::Color32 c = At(frame, x, y);
            lure += std::abs(int(c.r) - int(side.r)) + std::abs(int(c.g) - int(side.g)) +
                        std::abs(int(c.b) - int(side.b)) >
                    60;
        }
    EXPECT_GT(lure, 20) << "pixels of the lure in the middle of the picture";
}

}  // namespace
