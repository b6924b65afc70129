// A mission rival's casts in a real outing: how many bite rolls a cast gets by where its lure lands,
// what a landed fish must weigh and measure to be reported, and when the boat relocates.
#include <gtest/gtest.h>

#include "game/outing/StageFlow.h"
#include "game/rivals/NPCInformation.h"
#include "tests/support/RivalsFixture.h"

namespace {

using State = tarn::NonPlayerCharacter::StateType;

class RivalCast : public tarn::test::RivalsFixture {};

TEST_F(RivalCast, BiteRollsByWhereTheLureLands) {
    // The rolls are made once each when the lure comes within 20, 15 and 10 m of the boat top; at
    // 5 m the cast ends. A wall 4 m beyond the cast point stops the cast point's search there.
    struct Case {
        float wall;  // near face of a wall ahead of the rival; 0 = open water (a 25 m cast)
        int checks;
    };
    const Case kCases[] = {{0.0f, 3}, {15.5f, 2}, {8.5f, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.wall);
        EnterMission({}, {Row(0)});
        auto rivals = Rivals();
        ASSERT_EQ(rivals.size(), 1u);
        tarn::NonPlayerCharacter* npc = rivals[0];
        if (c.wall > 0) Wall(npc, c.wall);
        // The first cast may have started before the wall stood: judge the second.
        ASSERT_TRUE(RunUntilState(npc, State::Move, 30.0f));
        ASSERT_TRUE(RunUntilState(npc, State::Retrieve, 30.0f));
        ASSERT_TRUE(RunUntilState(npc, State::Move, 30.0f));
        EXPECT_EQ(npc->CastCheckCount(), c.checks);
    }
}

TEST_F(RivalCast, ChanceZeroNeverHooksAndAHundredHooksOnTheFirstRoll) {
    struct Case {
        int chance;
        bool hooks;
    };
    for (const Case& c : {Case{0, false}, Case{100, true}}) {
        SCOPED_TRACE(c.chance);
        EnterMission({}, {Row(c.chance)});
        tarn::NonPlayerCharacter* npc = Rivals().at(0);
        bool fought = false;
        int checksAtBite = -1;
        for (int cast = 0; cast < 3; ++cast) {
            ASSERT_TRUE(RunUntil(
                [&] {
                    if (npc->State() == State::Fight && checksAtBite < 0)
                        checksAtBite = npc->CastCheckCount();
                    fought |= npc->State() == State::Fight;
                    return npc->State() == State::Move;
                },
                30.0f));
            Step();
        }
        EXPECT_EQ(fought, c.hooks);
        if (c.hooks) {
            EXPECT_EQ(checksAtBite, 1);
        }
    }
}

TEST_F(RivalCast, ALandedFishIsReportedOnlyAboveTheWeightAndAtTheKeeperSize) {
    // The fish table gives every catch exactly 500 g and 30 cm.
    struct Case {
        int necessaryWeight;
        float keeperCm;
        bool logged;
    };
    const Case kCases[] = {{499, 30.0f, true}, {500, 30.0f, false}, {0, 30.5f, false}, {0, 0.0f, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.necessaryWeight);
        MissionSetUp m;
        m.necessaryFishWeight = c.necessaryWeight;
        m.keeperCm = c.keeperCm;
        EnterMission(m, {Row(100)});
        SetFish(500.0f, 30.0f);
        tarn::NonPlayerCharacter* npc = Rivals().at(0);
        ASSERT_TRUE(RunUntilState(npc, State::Fight, 30.0f));
        ASSERT_TRUE(RunUntilState(npc, State::Move, 30.0f));
        EXPECT_FLOAT_EQ(npc->FishWeight(), 500.0f);
        EXPECT_EQ(tarn::NPCManager::Instance()->getFishNum(0), c.logged ? 1 : 0);
    }
}

TEST_F(RivalCast, RelocationOnlyOutOfThePlayersView) {
    // The angler sits at the origin facing the bow, along -z. A boat astern is out of view.
    struct Case {
        int move;
        float z;  // the rival's start
        bool moves;
    };
    const Case kCases[] = {{1, 40.0f, false}, {101, 40.0f, true}, {101, -40.0f, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.move);
        SCOPED_TRACE(c.z);
        MissionSetUp m;
        m.entries = {{0, 0.0f, c.z, 0.0f}};
        EnterMission(m, {Row(0, c.move)});
        tarn::NonPlayerCharacter* npc = Rivals().at(0);
        eng::Transform* boat = npc->m_NpcBoat->transform();
        const eng::Vector3 start = boat->position();
        ASSERT_NEAR(start.z, c.z, 1e-3f);
        ASSERT_TRUE(RunUntilState(npc, State::Move, 30.0f));
        Step();
        EXPECT_EQ(eng::Vector3::Distance(boat->position(), start) > 1.0f, c.moves);
    }
}

TEST_F(RivalCast, AStoppedClockFreezesTheFlightFrameExactly) {
    EnterMission({}, {Row(0)});
    tarn::NonPlayerCharacter* npc = Rivals().at(0);
    ASSERT_TRUE(RunUntilState(npc, State::Casting, 5.0f));
    Step(20);  // past the throw
    tarn::CastingInfo& cast = npc->m_NPCInformation->CastingInfo();
    const eng::Vector3 held = cast.lurePos;
    const float counter = cast.castCnt3;
    flow()->IsTimeTimer(false);
    Step(45);
    EXPECT_EQ(cast.lurePos, held);
    EXPECT_EQ(cast.castCnt3, counter);
    EXPECT_EQ(npc->State(), State::Casting);
    flow()->IsTimeTimer(true);
    Step();
    EXPECT_FLOAT_EQ(cast.castCnt3, std::min(counter + 1.5f, 42.0f));
}

TEST_F(RivalCast, TheLureHoldsStillWhileThePlayerFightsAndCatchesUpAfter) {
    EnterMission({}, {Row(0, 0, 1.0f)});
    tarn::NonPlayerCharacter* npc = Rivals().at(0);
    ASSERT_TRUE(RunUntilState(npc, State::Retrieve, 10.0f));
    eng::Transform* lure = npc->m_NPCInformation->CurrentEquipLureRoot()->transform();
    // A fight needs its fish, or the fish manager ends it at once.
    tarn::FishManager::Instance()->FightFish(eng::GameObject::Create("RivalCastFightFish"));
    tarn::FishManager::Instance()->IsFighting(true);
    Step();
    const eng::Vector3 held = lure->position();
    Step(30);
    EXPECT_EQ(lure->position(), held);
    const eng::Vector3 reeled = npc->m_NPCInformation->CastingInfo().lurePos;
    EXPECT_GT(eng::Vector3::Distance(reeled, held), 0.5f) << "the rival reels on meanwhile";
    tarn::FishManager::Instance()->IsFighting(false);
    Step();
    EXPECT_LT(eng::Vector3::Distance(lure->position(), npc->m_NPCInformation->CastingInfo().lurePos), 0.1f);
}

}  // namespace
