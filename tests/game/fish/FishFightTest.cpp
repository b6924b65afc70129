// The fight's movement machine: the behaviour decision by line length, life, layer and assist, the
// pauses after moves, the point tables and the swims that end in time.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

// Drives a hooked fish's movement machine with scripted random draws and checks the behaviour,
// pause, target point, speed and line that come out. Most tests set the fish's state by hand,
// queue the draws in the order the code takes them and call one decision method directly. The
// others set a sub-phase and step frames at 30 a second until it ends. Where several fish are
// hooked in one test, the old one is destroyed and a frame stepped before the next, since the
// player and managers are shared between cases.
class FishFightTest : public test::FightFixture {};

// One decision: the state before it, the roll from 1 to 100, and the pattern and line expected
// after it.
struct DecisionCase {
    const char* name;
    float line;
    float life;  // of 100
    // The pattern the fish is leaving, which helps choose the row: after an escape even roll 100
    // gives a move.
    Fish::BehaviorPattern current;
    Fish::Layer layer;
    bool assist;
    int roll;
    Fish::BehaviorPattern expected;
    // Zero means that no line is taken. Otherwise it is both the line added and the expected
    // reel-out speed, 2 for a far escape and 3 for a close one.
    float lineTaken;
};

using P = Fish::BehaviorPattern;
using L = Fish::Layer;

// Kind 0 (largemouth bass): plain Move row 20, 35, 20, 25; forced-escape rows 20, 20, 40, 20 and
// 20, 30, 30, 20.
const DecisionCase kDecisions[] = {
    {"far roll 1 rampage", 10, 100, P::Move, L::LayerB, false, 1, P::Rampage, 0},
    {"far roll 20 rampage", 10, 100, P::Move, L::LayerB, false, 20, P::Rampage, 0},
    {"far roll 21 move", 10, 100, P::Move, L::LayerB, false, 21, P::Move, 0},
    {"far roll 55 move", 10, 100, P::Move, L::LayerB, false, 55, P::Move, 0},
    {"far roll 56 escape", 10, 100, P::Move, L::LayerB, false, 56, P::Escape, 2},
    {"far roll 75 escape", 10, 100, P::Move, L::LayerB, false, 75, P::Escape, 2},
    {"far roll 76 jump", 10, 100, P::Move, L::LayerB, false, 76, P::Jump, 0},
    {"far roll 100 jump", 10, 100, P::Move, L::LayerB, false, 100, P::Jump, 0},
    {"exactly 5 m is far", 5, 100, P::Move, L::LayerB, false, 56, P::Escape, 2},
    {"assist roll 10 rampage", 10, 100, P::Move, L::LayerB, true, 10, P::Rampage, 0},
    {"assist roll 11 move", 10, 100, P::Move, L::LayerB, true, 11, P::Move, 0},
    {"assist roll 55 move", 10, 100, P::Move, L::LayerB, true, 55, P::Move, 0},
    {"assist roll 56 escape", 10, 100, P::Move, L::LayerB, true, 56, P::Escape, 2},
    {"close 90% roll 20 rampage", 4, 90, P::Move, L::LayerB, false, 20, P::Rampage, 0},
    {"close 90% roll 40 move", 4, 90, P::Move, L::LayerB, false, 40, P::Move, 0},
    {"close 90% roll 41 escape", 4, 90, P::Move, L::LayerB, false, 41, P::Escape, 3},
    {"close 90% roll 80 escape", 4, 90, P::Move, L::LayerB, false, 80, P::Escape, 3},
    {"close 90% roll 81 jump", 4, 90, P::Move, L::LayerB, false, 81, P::Jump, 0},
    {"close 50% roll 50 move", 4, 50, P::Move, L::LayerB, false, 50, P::Move, 0},
    {"close 50% roll 51 escape", 4, 50, P::Move, L::LayerB, false, 51, P::Escape, 3},
    {"2.5 m 50% roll 1 forced escape", 2.5f, 50, P::Move, L::LayerB, false, 1, P::Escape, 3},
    {"2.5 m 50% roll 100 forced escape", 2.5f, 50, P::Move, L::LayerB, false, 100, P::Escape, 3},
    {"2.5 m 30% roll 21 move", 2.5f, 30, P::Move, L::LayerB, false, 21, P::Move, 0},
    {"2.5 m 30% roll 56 escape", 2.5f, 30, P::Move, L::LayerB, false, 56, P::Escape, 3},
    {"2.5 m 30% roll 76 jump", 2.5f, 30, P::Move, L::LayerB, false, 76, P::Jump, 0},
    {"layer C roll 1 move", 10, 100, P::Move, L::LayerC, false, 1, P::Move, 0},
    {"layer C roll 100 move", 10, 100, P::Rampage, L::LayerC, false, 100, P::Move, 0},
    {"after rampage roll 55 move", 10, 100, P::Rampage, L::LayerB, false, 55, P::Move, 0},
    {"after rampage roll 56 escape", 10, 100, P::Rampage, L::LayerB, false, 56, P::Escape, 2},
    {"after escape always move", 10, 100, P::Escape, L::LayerB, false, 100, P::Move, 0},
    {"no life roll 56 escape", 10, 0, P::Move, L::LayerB, false, 56, P::Escape, 2},
    {"no life roll 100 escape", 10, 0, P::Move, L::LayerB, false, 100, P::Escape, 2},
};

// A row's weights are summed in the order rampage, move, escape, jump, and the first sum that
// reaches the roll wins. The far row 20, 35, 20, 25 sums to 20, 55, 75, 100, so roll 55 is still a
// move and 56 an escape. The rolls sit on both sides of such borders.
TEST_F(FishFightTest, BehaviourDecisionTable) {
    for (const DecisionCase& c : kDecisions) {
        SCOPED_TRACE(c.name);
        // Both branches set the mode and the mission row, so an assist flag from an earlier case
        // cannot carry over.
        if (c.assist) {
            Mode(GameManager::GameStatusNum::Mission);
            MissionInfoTbl::MissionInfo row;
            row.AssistFlag = true;
            MissionRow(row);
        } else {
            Mode(GameManager::GameStatusNum::FreeFishing);
            MissionRow(MissionInfoTbl::MissionInfo{});
        }
        Fish* f = Hooked();
        Line(c.line);
        f->FishCurrentLife(c.life);
        f->CurrentBehaviorPattern(c.current);
        f->CurrentLayer(c.layer);
        // Reeling in and a speed of 0.4 are set beforehand so that both outcomes show: an escape
        // that takes line must clear them, and the other decisions must leave them as they are.
        player->ReelIn = true;
        PlayerManager::Instance()->CastingInfo().retrieveSpeed = 0.4f;
        Ints({c.roll});
        f->nextBehaviorDecide();
        EXPECT_EQ(f->CurrentBehaviorPattern(), c.expected);
        EXPECT_FLOAT_EQ(f->AddFishLine(), c.lineTaken);
        const bool took = c.lineTaken > 0.0f;
        EXPECT_EQ(player->ReelOut, took);
        EXPECT_EQ(player->ReelIn, !took);
        EXPECT_FLOAT_EQ(fm()->ReelOutSpd(), c.lineTaken);
        EXPECT_FLOAT_EQ(PlayerManager::Instance()->CastingInfo().retrieveSpeed, took ? 0.0f : 0.4f);
        // The player and the fight manager outlive the fish, so a reel-out left by this case would
        // spoil the next one.
        player->ReelOut = false;
        fm()->ReelOutSpd(0.0f);
        eng::Destroy(f->gameObject());
        Step();
    }
}

TEST_F(FishFightTest, EveryFourthMoveOfASmallFishIsFollowedByAPause) {
    Fish* f = Hooked(S::Small);
    for (int i = 1; i <= 3; ++i) {
        Ints({30});
        f->nextBehaviorDecide();
        // Roll 30 is a move, so the count climbs 1, 2, 3 with no pause yet. The fourth move sets
        // it back to 0 and draws the pause.
        EXPECT_EQ(f->WaitCount(), i);
        EXPECT_FLOAT_EQ(f->PatternChangeWaitTimer(), 0.0f);
    }
    // The fourth move's pause is drawn from 30 to 45 frame units: 1 to 1.5 s.
    Ints({30});
    // Only the roll is scripted here. The length of the pause is left to chance, so the checks
    // below test its range.
    f->nextBehaviorDecide();
    EXPECT_EQ(f->WaitCount(), 0);
    EXPECT_GE(f->PatternChangeWaitTimer(), 1.0f);
    EXPECT_LE(f->PatternChangeWaitTimer(), 1.5f);
    // A rampage clears the count and the pause.
    Ints({1});
    // Roll 1 falls in the rampage share of the row.
    f->nextBehaviorDecide();
    EXPECT_EQ(f->CurrentBehaviorPattern(), Pattern::Rampage);
    EXPECT_EQ(f->WaitCount(), 0);
    EXPECT_FLOAT_EQ(f->PatternChangeWaitTimer(), 0.0f);
}

TEST_F(FishFightTest, TheSmallestPauseOfEachSizeClass) {
    // The same scripted draw of the pause bounds each class: frames / 30 seconds.
    struct Case {
        S size;
        int frames;
        float seconds;
    } cases[] = {
        {S::Monster, 10, 10.0f / 30.0f}, {S::Big, 15, 0.5f}, {S::Middle, 30, 1.0f}, {S::Small, 45, 1.5f}};
    for (const Case& c : cases) {
        Fish* f = Hooked(c.size);
        // Three moves bring the count to 3, so that the next one is the move with the pause.
        for (int i = 0; i < 3; ++i) {
            Ints({30});
            f->nextBehaviorDecide();
        }
        // The roll is drawn first and the pause second. For the small class 45 frames give 45 / 30
        // = 1.5 s.
        Ints({30, c.frames});
        f->nextBehaviorDecide();
        EXPECT_FLOAT_EQ(f->PatternChangeWaitTimer(), c.seconds);
        eng::Destroy(f->gameObject());
        Step();
    }
}

TEST_F(FishFightTest, LayerCMovesUseTheAfterEscapeTable) {
    Fish* f = Hooked();
    f->CurrentLayer(Fish::Layer::LayerC);
    f->CurrentPoint(0);
    // Row 0 of a half: 0, 0, 0, 5, 5, 5, 10, 15, 10 (running 40 at column 7, 50 at 8): roll 50 lands
    // on the layer-B half's last column.
    Floats({1.0f});  // the move's speed draw; the grid has no jitter
    Ints({50});
    f->EscapeDecideTargetPoint();
    // The row has 18 columns, nine for layer B and then nine for layer C. A column below 9 is the
    // point itself in layer B; from 9 on, 9 is taken off, so column 12 is point 3 of layer C.
    EXPECT_EQ(f->CurrentLayer(), Fish::Layer::LayerB);
    EXPECT_EQ(f->CurrentPoint(), 8);
    ASSERT_NE(f->TargetPointGameObject(), nullptr);
    EXPECT_EQ(f->TargetPointGameObject()->name(), "Block_B8");
    // Roll 51 falls into the layer-C half: column 9 + 3 (running sum 55).
    f->CurrentLayer(Fish::Layer::LayerC);
    // The first call has written its result into the layer and the point, so both go back to the
    // same start before the second roll.
    f->CurrentPoint(0);
    Ints({51});
    f->EscapeDecideTargetPoint();
    EXPECT_EQ(f->CurrentLayer(), Fish::Layer::LayerC);
    EXPECT_EQ(f->CurrentPoint(), 3);
    EXPECT_EQ(f->TargetPointGameObject()->name(), "Block_C3");
}

TEST_F(FishFightTest, AnEscapeFromLayerAGoesToLayerCAsFromLayerB) {
    Fish* f = Hooked();
    f->CurrentLayer(Fish::Layer::LayerA);
    f->CurrentPoint(4);
    // Row 4 of the escape table: 20, 10, 20, 0, 0, 0, 20, 10, 20; roll 31 gives point 2.
    Ints({31});
    // The running sums are 20, 30, 50, so roll 31 is just past the second column and lands on
    // index 2.
    f->EscapeDecideTargetPoint();
    EXPECT_EQ(f->CurrentLayer(), Fish::Layer::LayerC);
    EXPECT_EQ(f->CurrentPoint(), 2);
    ASSERT_NE(f->TargetPointGameObject(), nullptr);
    EXPECT_EQ(f->TargetPointGameObject()->name(), "Block_C2");
}

TEST_F(FishFightTest, LayerBMovesFollowTheMovingTable) {
    struct Case {
        // The rolls test the borders of the ranges. From point 4, roll 10 still gives 0 and 11
        // gives 1; from point 0, roll 27 gives 4, rolls 28 to 30 give 5 and 31 gives 6.
        int from, roll, to;
    } cases[] = {{4, 1, 0},  {4, 10, 0}, {4, 11, 1}, {4, 40, 1}, {4, 100, 8},
                 {0, 20, 3}, {0, 27, 4}, {0, 28, 5}, {0, 30, 5}, {0, 31, 6}};
    Fish* f = Hooked();
    for (const Case& c : cases) {
        // The decision overwrites the current point, so the starting point is set again for each
        // roll.
        f->CurrentPoint(c.from);
        Ints({c.roll});
        f->DecideTargetPoint();
        EXPECT_EQ(f->CurrentPoint(), c.to) << c.from << " " << c.roll;
        EXPECT_EQ(f->CurrentLayer(), Fish::Layer::LayerB);
        // The point the fish left is kept as the previous one.
        EXPECT_EQ(f->PreviewPoint(), c.from);
    }
}

TEST_F(FishFightTest, TheMoveSpeedFollowsTheLife) {
    struct Case {
        float life;
        // Half the life still gives full speed, 49 is the first value slowed to 0.8, and 10 the
        // first slowed to a half.
        float factor;
    } cases[] = {{100, 1.0f}, {50, 1.0f}, {49, 0.8f}, {11, 0.8f}, {10, 0.5f}, {0, 0.5f}};
    Fish* f = Hooked();
    for (const Case& c : cases) {
        f->FishCurrentLife(c.life);
        // A draw of 1 gives the base speed of 1.8, so a life of 49 is expected to give 1.44 and a
        // life of 10 to give 0.9.
        Floats({1.0f});
        f->FishSpeedRandom();
        EXPECT_NEAR(f->FishMoveSpeed(), 1.8f * c.factor, 1e-5f) << c.life;
    }
}

TEST_F(FishFightTest, AMoveThatCannotReachItsPointEndsAfterTwoSeconds) {
    Fish* f = Hooked();
    f->transform()->set_position({0, -1, 1.5f});  // 4 m short of the start point, at 1 m/s
    f->NowFightStatus(Sub::Init);
    Step();
    ASSERT_EQ(f->NowFightStatus(), Sub::MoveInitPosition);
    int frames = 0;
    // The limit of 200 frames makes a move that never ends fail the check below instead of hanging
    // the run.
    while (f->NowFightStatus() == Sub::MoveInitPosition && frames < 200) {
        Step();
        ++frames;
    }
    // The tolerance of one and a half frames accepts 59 to 61 frames. Swimming the whole 4 m would
    // take about 120, so the time limit must have ended the move.
    EXPECT_NEAR(float(frames) / 30.0f, 2.0f, 1.5f / 30.0f);
    EXPECT_EQ(f->PreSubPhase(), Sub::MoveInitPosition);
}

TEST_F(FishFightTest, TheStartPointIsReachedAndTheFishDecides) {
    Fish* f = Hooked();
    // This start is 3.5 m further along than in the test above, which leaves about half a metre,
    // so 20 frames are enough to arrive and decide.
    f->transform()->set_position({0, -1, 5.0f});
    f->NowFightStatus(Sub::Init);
    Step(20);
    EXPECT_NE(f->NowFightStatus(), Sub::Init);
    // The roll is not scripted, so the test only rules out the two starting phases and does not
    // name the one that follows.
    EXPECT_NE(f->NowFightStatus(), Sub::MoveInitPosition);
    EXPECT_EQ(f->CurrentPoint() >= 0 && f->CurrentPoint() <= 8, true);
}

TEST_F(FishFightTest, LineIsTakenAtTwoUnitsASecondUntilTwelveMetres) {
    Fish* f = Hooked();
    f->NowFightStatus(Sub::End);  // nothing else moves
    f->AddFishLine(2.0f);
    player->ReelOut = true;
    Line(8.0f);
    Step(15);
    // Fifteen frames are half a second, which at two units a second takes 1 off the 2.
    EXPECT_NEAR(f->AddFishLine(), 1.0f, 1e-3f);
    EXPECT_TRUE(player->ReelOut);
    // Together with the first 15 this makes 31 frames, one more than the 30 that use up the line,
    // which allows for float rounding.
    Step(16);
    EXPECT_LE(f->AddFishLine(), 0.0f);
    // One more frame is stepped before the flag is checked, so it may fall in the frame after the
    // line has run out.
    Step();
    EXPECT_FALSE(player->ReelOut);
    // At 12 m the line stops at once.
    f->AddFishLine(3.0f);
    player->ReelOut = true;
    Line(12.0f);
    Step();
    EXPECT_FLOAT_EQ(f->AddFishLine(), 0.0f);
    EXPECT_FALSE(player->ReelOut);
}

TEST_F(FishFightTest, ARampageLastsItsTimeAndThenTheFishDecidesAgain) {
    Fish* f = Hooked();
    // A move is set as the last pattern because its row has a rampage share, while after an escape
    // the fish could only move.
    f->CurrentBehaviorPattern(Pattern::Move);
    Ints({1, 3});    // roll: rampage; motion Abare00
    Floats({0.5f});  // rampage time 1.5 s
    f->NowFightStatus(Sub::NextBehaviorDecide);
    Step();
    EXPECT_EQ(f->NowFightStatus(), Sub::Rampage);
    EXPECT_TRUE(f->RampageFlag());
    EXPECT_TRUE(fm()->IsRampageFlag());
    // The count starts at 1 because the step above was already the first frame.
    int frames = 1;
    while (f->RampageFlag() && frames < 200) {
        Step();
        ++frames;
    }
    // The tick ends it once 45 frames have taken 1.5 s off: on the 46th (47th by float rounding).
    EXPECT_GE(frames, 46);
    EXPECT_LE(frames, 47);
    EXPECT_EQ(f->PreSubPhase(), Sub::Rampage);
}

TEST_F(FishFightTest, BadValuesNeverGiveANaNPosition) {
    Fish* f = Hooked();
    f->FishMaxtLife(0.0f);  // a broken record: no maximum life
    // With both values at zero, a plain share of life would be 0 / 0, which is not a number and
    // would spread into speed and position.
    f->FishCurrentLife(0.0f);
    f->NowFightStatus(Sub::Init);
    // Ten seconds of frames carry the fish through the start move and into decisions with
    // unscripted draws.
    for (int i = 0; i < 300; ++i) {
        Step();
        const eng::Vector3 p = f->transform()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
        // A gauge that is not a number fails this comparison too, so the two bounds also catch a
        // broken value.
        ASSERT_GE(f->TensionGaugeValue(), 0.0f);
        ASSERT_LE(f->TensionGaugeValue(), 1000.0f);
    }
}

}  // namespace
}  // namespace tarn
