// A lure already in the water on the real course, reeled back to the boat with nothing on: the reel
// speeds up to its cap, the line shortens, the meter follows the lure, and at 3 m the retrieve ends,
// the clock runs, the casting panel opens and the angler aims again at the distance aimed at before.
// The lure body is not part of this test: a small follower puts the lure where the retrieve drives it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/angler/PlayerManager.h"
#include "game/hud/CommonGUI.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

using Status = GameManager::GameStatusNum;
using Weather = GameManager::Weather;

// Stands for the lure body: the lure root goes where the retrieve drives the lure.
class RetrieveScenarioLureFollower : public eng::Behaviour {
  public:
    void LateUpdate() override {
        PlayerManager* pm = PlayerManager::Instance();
        if (eng::GameObject* root = pm->CurrentEquipLureRoot())
            root->transform()->set_position(pm->CastingInfo().lurePos);
    }
};

class RetrieveToBoat : public test::OutingFixture {
  protected:
    // The splash-down's hand-over: the lure 12 m ahead of the angler, the line out to it.
    void SplashDown(int lureType) {
        PlayerManager* pm = PlayerManager::Instance();
        player = pm->Player();
        ASSERT_TRUE(player);
        eng::GameObject* lure = eng::GameObject::Create("Lure");
        eng::GameObject* root = eng::GameObject::Create("Root", lure->transform());
        pm->m_CurrentEquipLure = lure;
        pm->m_CurrentEquipLureRoot = root;
        lure->AddComponent<RetrieveScenarioLureFollower>();
        const eng::Vector3 a = player->transform()->position();
        player->CurrentEquipBassLure = lureType;
        player->mPreCastPointDist = 21.0f;
        CastingInfo& cast = pm->CastingInfo();
        cast.castPointDist = 12.0f;
        cast.lurePos = a + eng::Vector3(0, 0, 12);
        root->transform()->set_position(cast.lurePos);
        LineInfo& line = pm->LineInfo();
        // The line runs from the rod's top bone, where the scene's line starts; paid out just as far as
        // the lure is from it, so no slack is taken in at the start.
        line.line[0].pos = player->m_RodBoneTop ? player->m_RodBoneTop->transform()->position()
                                                : a + eng::Vector3(0, 1.5f, 0);
        line.line[1].pos = cast.lurePos;
        line.len = Player::LureLength(line.line[0].pos, cast.lurePos);
        player->CurrentPhase = Player::Phase::WaitRitriave;
        hud()->ChangeRetrieveGUI();
        if (CommonGUI::IsCreateAlive()) CommonGUI::Instance()->setActiveLineLengthGUI(true);
    }
    Player* player = nullptr;
};

TEST_F(RetrieveToBoat, AFloatingMinnowReeledInEndsTheRetrieveAtTheBoat) {
    Record(Status::FreeFishing, 8, 0, Weather::Sunny);
    Enter();
    SplashDown(2);
    PlayerManager* pm = PlayerManager::Instance();
    player->ReelIn = true;
    float topSpeed = 0.0f, shortestLine = 100.0f, startMeter = -1.0f, firstMeter = -1.0f;
    int frames = 0;
    const bool ended = RunUntil(
        [&] {
            topSpeed = std::max(topSpeed, pm->CastingInfo().retrieveSpeed);
            shortestLine = std::min(shortestLine, pm->LineInfo().len);
            if (CommonGUI::IsCreateAlive()) {
                if (frames == 1) startMeter = CommonGUI::Instance()->FishDistanceMeter();
                if (frames == 31) firstMeter = CommonGUI::Instance()->FishDistanceMeter();
            }
            ++frames;
            return player->CurrentPhase == Player::Phase::CastPoint;
        },
        40.0f);
    ASSERT_TRUE(ended) << "lure at " << pm->CastingInfo().lurePos.z << " speed "
                       << pm->CastingInfo().retrieveSpeed;
    // 0.7 a second up to 0.7: after 1 s at full speed the lure has come 0.35 m, then 0.7 m a second:
    // from 12 m to 3 m takes about 1 + 8.65 / 0.7 = 13.4 s, a little less as the line starts at the rod's
    // tip, in front of the angler.
    EXPECT_FLOAT_EQ(topSpeed, 0.7f);
    EXPECT_GE(shortestLine, 1.0f);
    EXPECT_NEAR(firstMeter, startMeter - 0.35f, 0.05f);
    EXPECT_GE(frames, 30 * 12);
    EXPECT_LE(frames, 30 * 14 + 5);

    // Back to aiming at the distance aimed at before the cast, with the clock running.
    EXPECT_FLOAT_EQ(pm->CastingInfo().castPointDist, 21.0f);
    EXPECT_FALSE(player->IsFished);
    EXPECT_TRUE(flow()->IsTimeTimer());
    ASSERT_TRUE(hud()->OpenGUI());
    EXPECT_NE(dynamic_cast<CastingGUI*>(hud()->OpenGUI()), nullptr);
    EXPECT_TRUE(cameras()->IsCameraActive(StageCameraManager::CameraType::CastingCamera));
}

TEST_F(RetrieveToBoat, AJiggingSpoonIsNotDrawnByTheReel) {
    Record(Status::FreeFishing, 8, 0, Weather::Sunny);
    Enter();
    SplashDown(7);
    PlayerManager* pm = PlayerManager::Instance();
    player->ReelIn = true;
    const eng::Vector3 start = pm->CastingInfo().lurePos;
    RunFor(5.0f);
    EXPECT_EQ(pm->CastingInfo().lurePos, start);
    EXPECT_EQ(player->CurrentPhase, Player::Phase::WaitRitriave);
    // The line still winds: 0.7 a second up to 0.7, 2.5 times while slack.
    EXPECT_LT(pm->LineInfo().len, 12.0f);
}

}  // namespace
}  // namespace tarn
