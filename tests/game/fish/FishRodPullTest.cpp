// Rod pulls, the jolt, jumps graded with and without a press, and the fight grid's jitter.
#include <gtest/gtest.h>

#include <vector>

#include "game/fish/TargetRandomPlacement.h"
#include "game/outing/FishJumpCamera.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

// These tests put a hooked fish straight into a chosen fight sub-phase, queue the random draws it
// will take, step frames and check the outcome. The fish, button panel, player and manager share
// the fight's state: the panel holds the pressed flags and the jump grade, the player the rod
// offset, the manager the jump flags. A pull or jump is only asked for at first; the next step
// takes the draws, so they must be queued in the order they are used and before that step. The
// last test stands apart and checks the jitter of a single grid point.
class FishRodPullTest : public test::FightFixture {};

TEST_F(FishRodPullTest, PullTables) {
    // The first roll picks the row: 50 still gives row 0 (layer A, no line), 51 gives row 1 (layer
    // C). In row 1 the second roll decides the line: up to 40 takes 2 m in the plain table, up to
    // 30 takes 3 m in the close one. The close table needs both a line of 5 m or less and enough
    // life: at 4 m, 25% life still uses the plain table and 50% the close one. The side only
    // chooses the point, 1 for left and 7 for right.
    struct Case {
        const char* name;
        bool right;
        float line, life;
        int roll, lineRoll;
        Fish::Layer layer;
        int point;
        float lineTaken;
    } cases[] = {
        {"left far row 0", false, 10, 100, 50, 1, Fish::Layer::LayerA, 1, 0},
        {"left far row 1 takes 2", false, 10, 100, 51, 40, Fish::Layer::LayerC, 1, 2},
        {"left far row 1 roll 41", false, 10, 100, 51, 41, Fish::Layer::LayerC, 1, 0},
        {"right far row 0", true, 10, 100, 1, 1, Fish::Layer::LayerA, 7, 0},
        {"right far row 1", true, 10, 100, 100, 1, Fish::Layer::LayerC, 7, 2},
        {"exactly 5 m is close", true, 5, 100, 100, 30, Fish::Layer::LayerC, 7, 3},
        {"close 5 m roll 31", true, 5, 100, 100, 31, Fish::Layer::LayerC, 7, 0},
        {"left 25% at 4 m plain table", false, 4, 25, 100, 40, Fish::Layer::LayerC, 1, 2},
        {"left 50% at 4 m close table", false, 4, 50, 100, 30, Fish::Layer::LayerC, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* f = Hooked();
        Line(c.line);
        f->FishCurrentLife(c.life);
        f->NowFightStatus(Fish::MoveSelectSubPhase::DuringMove);
        if (c.right)
            f->setRightMoveSelectAttractedPhase();
        else
            f->setLeftMoveSelectAttractedPhase();
        ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::AttractedInit);
        // The request above has only set AttractedInit. The step takes the row roll first and the
        // line roll second, so swapping them would test another row.
        Ints({c.roll, c.lineRoll});
        Step();
        EXPECT_EQ(f->CurrentLayer(), c.layer);
        EXPECT_EQ(f->CurrentPoint(), c.point);
        EXPECT_NEAR(f->AddFishLine(), c.lineTaken, 0.1f);  // less this frame's payout
        EXPECT_EQ(player->ReelOut, c.lineTaken > 0.0f);
        // The player and panel outlive the case, so the fish is removed and a frame run before the
        // next one is hooked.
        eng::Destroy(f->gameObject());
        Step();
    }
}

TEST_F(FishRodPullTest, APullIsRefusedWhileTheFishDecidesJumpsOrEscapes) {
    using Sub = Fish::MoveSelectSubPhase;
    const Sub refused[] = {Sub::NextBehaviorDecide,
                           Sub::MoveEscapeDecideTarget,
                           Sub::MoveJumpTargetPoint,
                           Sub::Jump,
                           Sub::JumpEndTargetPoint,
                           Sub::AttractedEnd,
                           Sub::Rampage};
    Fish* f = Hooked();
    // One fish serves for the whole list, because a refused pull must leave its sub-phase exactly
    // as it was set.
    for (Sub s : refused) {
        f->NowFightStatus(s);
        f->setRightMoveSelectAttractedPhase();
        EXPECT_EQ(f->NowFightStatus(), s) << int(s);
        f->setLeftMoveSelectAttractedPhase();  // a side change clears the latch, still refused
        EXPECT_EQ(f->NowFightStatus(), s) << int(s);
    }
    // The last refused call was to the left, so this right pull is again a change of side and the
    // latch cannot turn it away. Only the sub-phase decides here.
    f->NowFightStatus(Sub::DuringMove);
    f->setRightMoveSelectAttractedPhase();
    EXPECT_EQ(f->NowFightStatus(), Sub::AttractedInit);
    EXPECT_TRUE(f->IsPressedRightButton());
}

TEST_F(FishRodPullTest, APullWaitsHalfASecondThenDrawsAtOnePointTwoForAtMostThreeSeconds) {
    Fish* f = Hooked();
    f->NowFightStatus(Fish::MoveSelectSubPhase::DuringMove);
    // The fish alone: a running panel would swing the rod to its limit and jolt the fish, so the
    // pull is asked for as the panel does and the panel is held still.
    panel->set_enabled(false);
    panel->IsRightButtonPreesed = true;
    f->setRightMoveSelectAttractedPhase();
    Ints({1, 100});  // row 0: layer A's right point; no line
    Step();          // the fish rolls the pull
    Step();          // the first frame of the pull
    ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::AttractedMove);
    // The fixture's fish starts with the half-second wait.
    eng::Vector3 at = f->transform()->position();
    // Half a second is 15 frames at 30 a second. The fish must hold still for 14 of them; two more
    // steps cross the boundary with a frame to spare, and the single step after that is measured
    // at full speed, 1.2 / 30 = 0.04 m.
    Step(14);
    EXPECT_LT(eng::Vector3::Distance(at, f->transform()->position()), 1e-4f);
    Step(2);
    at = f->transform()->position();
    Step();
    EXPECT_NEAR(eng::Vector3::Distance(at, f->transform()->position()), 1.2f / 30.0f, 1e-3f);
    // Frames of the pull already run: the first one, then 14, 2 and 1. The total should come to
    // about 90, give or take two, and the cap of 200 ends the loop if the pull never does.
    int frames = 18;
    while (f->NowFightStatus() == Fish::MoveSelectSubPhase::AttractedMove && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(float(frames) / 30.0f, 3.0f, 2.5f / 30.0f);
    EXPECT_FLOAT_EQ(f->AttractedTimer(), 3.0f);
    panel->IsRightButtonPreesed = false;
}

TEST_F(FishRodPullTest, AJoltLastsTwoFramesOfPressedButton) {
    Fish* f = Hooked();
    f->NowFightStatus(Fish::MoveSelectSubPhase::End);
    panel->IsRightButtonPreesed = true;
    f->setRodReaction();
    Ints({1, 100});  // the held button also starts a pull: row 0 keeps the fish out of layer C
    eng::Vector3 at = f->transform()->position();
    Step();
    const float first = eng::Vector3::Distance(at, f->transform()->position());
    EXPECT_NEAR(first, 3.0f / 30.0f, 1e-3f);  // layer B: 3 m/s
    // The start point is taken anew before each step, so each distance covers one frame: 3 / 30 =
    // 0.1 m. The button is still down on the third frame, so its stillness shows that the jolt
    // ended by itself.
    at = f->transform()->position();
    Step();
    EXPECT_NEAR(eng::Vector3::Distance(at, f->transform()->position()), 3.0f / 30.0f, 1e-3f);
    at = f->transform()->position();
    Step();
    EXPECT_LT(eng::Vector3::Distance(at, f->transform()->position()), 1e-4f);
    panel->IsRightButtonPreesed = false;
}

TEST_F(FishRodPullTest, AJumpWithoutAPressIsAMissAndAddsFifty) {
    Fish* f = Hooked();
    f->TensionGaugeValue(200.0f);
    // A non-zero offset makes both changes visible: x goes from -2 to -4 when the jump starts, and
    // the whole offset is cleared when it ends.
    player->RodOffset = {-2, 0, 0};
    f->NowFightStatus(Fish::MoveSelectSubPhase::MoveJumpTargetPoint);
    f->transform()->set_position({0, -0.3f, 5});
    // The motion's draw: 8 gives the large jump, while 6 and 7, used in the tests below, do not.
    Ints({8});
    Step();
    ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::Jump);
    EXPECT_TRUE(fm()->IsJump());
    EXPECT_TRUE(fm()->LargeJump());
    EXPECT_TRUE(panel->IsEvaluation);
    EXPECT_EQ(player->RodOffset, eng::Vector3(-4, 0, 0));
    // No jump camera is registered in this test, so its absence is accepted too; if there is one,
    // it has to be active.
    EXPECT_TRUE(
        StageCameraManager::Instance()->IsCameraActive(StageCameraManager::CameraType::FishJumpCamera) ||
        !StageCameraManager::Instance()->GetCameraBase(StageCameraManager::CameraType::FishJumpCamera));
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    // The 5 second limit turns a jump that never ends into a failure instead of a hang.
    ASSERT_TRUE(RunUntil([&] { return f->NowFightStatus() != Fish::MoveSelectSubPhase::Jump; }, 5.0f));
    EXPECT_EQ(panel->LastEvaluation(), "miss");
    EXPECT_NEAR(f->TensionGaugeValue(), 250.0f, 1.0f);  // the gauge holds during the jump
    EXPECT_FALSE(fm()->IsJump());
    EXPECT_FALSE(fm()->LargeJump());
    EXPECT_EQ(player->RodOffset, eng::Vector3());
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_LT(f->JumpAfterTimer(), 0.1f);
}

TEST_F(FishRodPullTest, TheJumpViewTakesItsSideFromTheFishsPointBeforeTheMotionIsDrawn) {
    auto* jump = eng::GameObject::Create("FishJumpCamera")->AddComponent<FishJumpCamera>();
    // Switched off before it is registered, so the view is not already on when the jump asks for
    // it.
    jump->gameObject()->SetActive(false);
    StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::FishJumpCamera, jump);
    struct Case {
        const char* name;
        int point;
        // Points 1 and 7 already have a side, so their only draw is the motion's. Point 4 draws
        // its side first, 1 for the right's 135 and 0 for the left's 225; if the side were drawn
        // after the motion, the two values would be taken the wrong way round.
        std::vector<int> draws;  // the side's draw (centre points only), then the motion's
        float rotation;
        bool large;
    } cases[] = {
        {"left point 1", 1, {8}, 225, true},
        {"right point 7", 7, {6}, 135, false},
        {"centre point 4 drawing 1", 4, {1, 7}, 135, false},
        {"centre point 4 drawing 0", 4, {0, 8}, 225, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* f = Hooked();
        // A value no case expects, so a rotation left by the previous case cannot pass for this
        // one.
        jump->m_AddRotation = -1.0f;
        f->CurrentPoint(c.point);
        f->NowFightStatus(Fish::MoveSelectSubPhase::MoveJumpTargetPoint);
        f->transform()->set_position({0, -0.3f, 5});
        for (int v : c.draws) random().PushInt(v);
        Step();
        ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::Jump);
        EXPECT_EQ(jump->m_AddRotation, c.rotation);
        EXPECT_EQ(fm()->LargeJump(), c.large);
        // The case stops in mid-jump, before the landing that would lower these flags, so they are
        // lowered by hand for the next fish.
        fm()->IsJump(false);
        fm()->LargeJump(false);
        eng::Destroy(f->gameObject());
        Step();
    }
}

TEST_F(FishRodPullTest, AJumpWithAPressLeavesTheGaugeToThePanel) {
    Fish* f = Hooked();
    f->TensionGaugeValue(200.0f);
    f->NowFightStatus(Fish::MoveSelectSubPhase::MoveJumpTargetPoint);
    f->transform()->set_position({0, -0.2f, 5});
    Ints({6});
    Step();
    ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::Jump);
    EXPECT_FALSE(fm()->LargeJump());
    // The press comes once the jump is running. The fish then adds no miss penalty, so the gauge
    // stays at 200 where the test without a press reaches 250. The flag must be down after
    // landing, or the next jump would count as pressed.
    panel->IsJumpInput = true;
    ASSERT_TRUE(RunUntil([&] { return f->NowFightStatus() != Fish::MoveSelectSubPhase::Jump; }, 5.0f));
    EXPECT_EQ(panel->LastEvaluation(), "");
    EXPECT_NEAR(f->TensionGaugeValue(), 200.0f, 1.0f);
    EXPECT_FALSE(panel->IsJumpInput);
}

TEST_F(FishRodPullTest, ATutorialJumpIsPerfectAndTakesAHundred) {
    Mode(GameManager::GameStatusNum::Tutorial);
    hud()->IsTutorialFishing = false;
    Fish* f = Hooked();
    f->TensionGaugeValue(300.0f);
    f->NowFightStatus(Fish::MoveSelectSubPhase::MoveJumpTargetPoint);
    f->transform()->set_position({0, -0.2f, 5});
    Ints({7});
    Step();
    // Nothing is pressed here either, yet the tutorial grades the jump perfect and the gauge falls
    // from 300 to 200.
    ASSERT_TRUE(RunUntil([&] { return f->NowFightStatus() != Fish::MoveSelectSubPhase::Jump; }, 5.0f));
    EXPECT_EQ(panel->LastEvaluation(), "perfect");
    EXPECT_NEAR(f->TensionGaugeValue(), 200.0f, 1.0f);
}

TEST_F(FishRodPullTest, GridJitterStaysWithinItsRangeOfHome) {
    eng::GameObject* point = eng::GameObject::Create("Block_X");
    point->transform()->set_localPosition({1, 2, 3});
    auto* jitter = point->AddComponent<TargetRandomPlacement>();
    jitter->m_RandomXYZ = {0.5f, 0.2f, 0.0f};
    // The position set before this frame, (1, 2, 3), is the home the offsets are measured from.
    Step();
    // The floats are the sizes of the offsets and the ints their signs, 1 subtracting and 0
    // adding: x is 1 - 0.5 = 0.5 and y is 2 + 0.2 = 2.2. In the second round x is 1 + 0.1 = 1.1;
    // built on the last offset it would be 0.6.
    Floats({0.5f, 0.2f, 0.0f});
    Ints({1, 0, 1});
    jitter->randomLocalPosition();
    EXPECT_EQ(point->transform()->localPosition(), eng::Vector3(0.5f, 2.2f, 3.0f));
    Floats({0.1f, 0.1f, 0.0f});
    Ints({0, 1, 0});
    jitter->randomLocalPosition();  // from home again, not from the last offset
    EXPECT_EQ(point->transform()->localPosition(), eng::Vector3(1.1f, 1.9f, 3.0f));
    // No draws are queued for these rounds, so they check the limits alone. Offsets that piled up
    // would soon leave the range, and z, with a range of 0, may not move.
    for (int i = 0; i < 50; ++i) {
        jitter->randomLocalPosition();
        const eng::Vector3 d = point->transform()->localPosition() - eng::Vector3(1, 2, 3);
        EXPECT_LE(std::abs(d.x), 0.5f);
        EXPECT_LE(std::abs(d.y), 0.2f);
        EXPECT_FLOAT_EQ(d.z, 0.0f);
    }
}

}  // namespace
}  // namespace tarn
