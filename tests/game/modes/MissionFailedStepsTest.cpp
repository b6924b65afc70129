// The failed screen's steps driven by its banner's messages: the turn starts once whatever further
// fall steps report, and with no hold the list opens in the frame after the turn ends, once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/modes/MissionFailedGUIMove.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/screen/RotationBouncingAnimation.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using FailedStep = MissionFailedGUIMove::StateType;

class MissionFailedSteps : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Instance()->GameStatus(GameManager::GameStatusNum::Mission);
        eng::GameObject* go = eng::GameObject::Create("MissionFailedGUI");
        go->SetActive(false);
        screen = go->AddComponent<MissionFailedGUIMove>();
        eng::GameObject* banner = eng::GameObject::Create("Banner", go->transform());
        // A slow fall and turn, so that the test sends their end messages itself.
        auto* fall = banner->AddComponent<FallBouncingAnimation>();
        fall->targetPositions = {{0, 60}, {0, 70}};
        fall->moveTimes = {30.0f, 30.0f};
        screen->mFallBouncingAnimeStart = fall;
        auto* turn = banner->AddComponent<RotationBouncingAnimation>();
        turn->rotationVector = {360, 0, 0};
        turn->rotationTime = 30.0f;
        screen->mFallBouncingAnimeRotation = turn;
        screen->mInScreenWaitTime = 0;
        screen->OpenFishLog = [this] { ++listsOpened; };
    }
    MissionFailedGUIMove* screen = nullptr;
    int listsOpened = 0;
};

TEST_F(MissionFailedSteps, TheTurnStartsOnceAndTheListFollowsTheFrameAfterIt) {
    screen->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(screen->State(), FailedStep::InitStart);
    screen->StartRotation();
    EXPECT_EQ(screen->State(), FailedStep::WaitRotation);
    // A later fall step's message changes nothing, nor does a turn's end before its start.
    screen->StartRotation();
    EXPECT_EQ(screen->State(), FailedStep::WaitRotation);
    Step(3);
    EXPECT_EQ(listsOpened, 0);
    screen->EndRotation();
    EXPECT_EQ(screen->State(), FailedStep::Wait);
    Step();
    EXPECT_EQ(listsOpened, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    screen->MoveMissionSelect();
    EXPECT_EQ(listsOpened, 1) << "the list opens once";
}

}  // namespace
}  // namespace tarn
