// The rivals' catch logs and their standings queries, the mission-failed sign of a rival's speed
// fishing, and the catch icons' queue in front of the logs.
#include <gtest/gtest.h>

#include "game/hud/NpcGetFishIconGUI.h"
#include "game/modes/MissionMoveGUI.h"
#include "tests/support/RivalsFixture.h"

namespace {

using F = tarn::FishType;
using Fish = tarn::NPCGetFishList;

// SetGetFish puts a catch into a log at once, while startAnimation takes it through the icon queue
// first; the tests below pick one path or the other.
class RivalLog : public tarn::test::RivalsFixture {
  protected:
    // Overwrites any entries the caller set in m, so only the mission's conditions carry over.
    // Row(0) is a bite chance of 0: the rivals hook nothing themselves, and the logs hold only
    // what a test puts in.
    void EnterTwoRivals(MissionSetUp m = {}) {
        m.entries = {{0, 0, 30, 0}, {0, 20, 30, 0}};
        EnterMission(m, {Row(0)});
    }
    static tarn::NPCManager* manager() { return tarn::NPCManager::Instance(); }
    static tarn::NpcGetFishIconGUI* icons() { return tarn::NpcGetFishIconGUI::Instance(); }
    static bool FailedShown() { return manager()->mMissionFailed->activeSelf(); }
};

TEST_F(RivalLog, StandingsQueries) {
    EnterTwoRivals();
    for (const Fish& f : {Fish{F::LargeMouthBass, 0, 300, 30}, Fish{F::BlueGill, 1, 500, 25},
                          Fish{F::LargeMouthBass, 2, 700, 30}, Fish{F::LargeMouthBass, 3, 200, 40}})
        manager()->SetGetFish(0, f);
    manager()->SetGetFish(1, {F::LargeMouthBass, 0, 300, 30});
    manager()->SetGetFish(1, {F::LargeMouthBass, 0, 800, 30});
    auto* m = manager();
    EXPECT_EQ(m->getFishNum(0), 4);
    EXPECT_EQ(m->getFishNum(0, F::LargeMouthBass), 3);
    // The weight floor is inclusive: of the bass at 300, 700 and 200 g, the one at exactly 300 g
    // counts too, which makes 2.
    EXPECT_EQ(m->getFishNum(0, F::LargeMouthBass, 300.0f), 2);
    EXPECT_EQ(m->getFishNum(0, 500.0f), 2);
    EXPECT_FLOAT_EQ(m->getTotalWeight(0), 1700.0f);
    EXPECT_FLOAT_EQ(m->getTotalWeight(0, F::LargeMouthBass), 1200.0f);
    EXPECT_FLOAT_EQ(m->getTotalWeightTop3(0), 1500.0f);                     // the first three in log order
    EXPECT_FLOAT_EQ(m->getTotalWeightTop3(0, F::LargeMouthBass), 1200.0f);  // 300 + 700 + 200
    EXPECT_FLOAT_EQ(m->getMaxWeight(0), 700.0f);
    EXPECT_FLOAT_EQ(m->getMaxWeight(0, F::BlueGill), 500.0f);
    EXPECT_FLOAT_EQ(m->getMaxLength(0), 40.0f);
    EXPECT_FLOAT_EQ(m->getMaxLength(0, F::BlueGill), 25.0f);
    // This is the weight of the longest fish, not the greatest weight: the 40 cm bass weighs 200
    // g, although a shorter one weighs 700 g.
    EXPECT_FLOAT_EQ(m->getMaxWeightOfLength(0), 200.0f);
    EXPECT_FLOAT_EQ(m->getMaxWeightOfLength(1), 300.0f) << "the first of two equally long fish";
    // A kind the rival has not caught yields 0 from the maximum queries, so callers need no check
    // for an empty result.
    EXPECT_FLOAT_EQ(m->getMaxWeight(0, F::Pike), 0.0f);
    EXPECT_FLOAT_EQ(m->getMaxLength(0, F::Pike), 0.0f);
    EXPECT_FLOAT_EQ(m->getMaxWeightOfLength(0, F::Pike), 0.0f);
    // The tournament's top three sorts the log itself, heaviest first.
    EXPECT_FLOAT_EQ(m->getTournamentTotalWeightTop3(0), 1500.0f);  // 700 + 500 + 300
    EXPECT_FLOAT_EQ(m->getTournamentTotalWeightTop3(0, F::LargeMouthBass), 1200.0f);
    // The 300 g fish was logged first. After the sort the 700 g one leads, so code that reads the
    // list later no longer sees the order of the catches.
    EXPECT_FLOAT_EQ(m->GetFishList(0).front().weight, 700.0f);
    EXPECT_FLOAT_EQ(m->getTotalWeightTop3(0), 1500.0f);
    EXPECT_EQ(m->getFishNum(2), 0) << "no third rival";
}

// The goal is checked while a catch is being logged, so the sign is up as soon as SetGetFish
// returns and no frame has to pass.
TEST_F(RivalLog, ARivalsSpeedFishingGoalShowsMissionFailed) {
    struct Case {
        const char* name;
        tarn::GameManager::MissionType type;
        Condition condition;
        F target;
        // num and gross are the goals to reach; weight is what a single fish must weigh to count
        // towards them.
        int num, gross, weight;
        std::vector<Fish> catches;
        bool shown;
    };
    const auto VS = tarn::GameManager::MissionType::VS_Mission;
    const auto Solo = tarn::GameManager::MissionType::Solo_Mission;
    // Both weigh 500 g, so the pair reaches a gross goal of 1000 exactly, while the blue gill
    // alone stops at 500 and misses it.
    const Fish lmb{F::LargeMouthBass, 0, 500, 30}, gill{F::BlueGill, 0, 500, 30};
    const Case kCases[] = {
        {"count of any kind", VS, Condition::VS_SpeedFishingNum, F::Any, 2, 0, 0, {lmb, gill}, true},
        {"one short", VS, Condition::VS_SpeedFishingNum, F::Any, 3, 0, 0, {lmb, gill}, false},
        {"length goal counts fish", VS, Condition::VS_SpeedFishingLength, F::Any, 1, 0, 0, {lmb}, true},
        {"total weight", VS, Condition::VS_SpeedFishingWeight, F::Any, 0, 1000, 0, {lmb, gill}, true},
        {"weight of the target only",
         VS,
         Condition::VS_SpeedFishingWeight,
         F::BlueGill,
         0,
         1000,
         0,
         {lmb, gill},
         false},
        {"count of the target", VS, Condition::VS_SpeedFishingNum, F::BlueGill, 1, 0, 0, {gill}, true},
        {"lighter than the mission's weight",
         VS,
         Condition::VS_SpeedFishingNum,
         F::Any,
         1,
         0,
         501,
         {lmb},
         false},
        {"not a speed goal", VS, Condition::VS_FishNum, F::Any, 1, 0, 0, {lmb}, false},
        {"solo mission", Solo, Condition::VS_SpeedFishingNum, F::Any, 1, 0, 0, {lmb}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MissionSetUp m;
        m.type = c.type;
        m.condition = c.condition;
        m.target = c.target;
        m.necessaryFishNum = c.num;
        m.fishGrossWeight = c.gross;
        m.necessaryFishWeight = c.weight;
        EnterTwoRivals(m);
        // The sign must start hidden in each case, or one left showing by the case before would
        // pass for this case's result.
        ASSERT_FALSE(FailedShown());
        for (const Fish& f : c.catches) manager()->SetGetFish(1, f);
        EXPECT_EQ(FailedShown(), c.shown);
    }
}

// The same SetGetFish calls fill the log in a tournament, but the sign stays hidden. The count of
// 5 shows that the catches did arrive.
TEST_F(RivalLog, NeverInATournament) {
    EnterTournament(Entry({}), Entry({}));
    auto* m = manager();
    for (int i = 0; i < 5; ++i) m->SetGetFish(0, {F::LargeMouthBass, 0, 5000, 50});
    EXPECT_FALSE(m->mMissionFailed->activeSelf());
    EXPECT_EQ(m->getFishNum(0), 5);
}

TEST_F(RivalLog, IconQueueReplaysOnePerCallInSlotOrder) {
    MissionSetUp m;
    // Fish of 500 g and 30 cm clear both limits, so each of them earns an icon rather than going
    // straight to the log.
    m.necessaryFishWeight = 100;
    m.necessaryFishLength = 20;
    EnterTwoRivals(m);
    // The third argument picks the rival whose log gets the fish. With nothing playing, the catch
    // is logged and its icon starts within this call.
    icons()->startAnimation(0, 0, 0, {F::LargeMouthBass, 0, 500, 30});
    EXPECT_TRUE(icons()->AnimationFlag());
    for (float w : {501.0f, 502.0f, 503.0f}) icons()->startAnimation(1, 1, 0, {F::LargeMouthBass, 1, w, 30});
    EXPECT_EQ(icons()->QueuedCount(), 3);
    EXPECT_EQ(manager()->getFishNum(0), 1) << "a queued catch reaches the log when it is replayed";
    // Each replay plays its notice (2 s); the first one also moves the rival past the player, and the
    // next notice waits for that swap (1.5 s).
    for (int logged = 2; logged <= 4; ++logged) {
        // The 4 s limit covers the longest wait, a 2 s notice plus the 1.5 s swap.
        ASSERT_TRUE(RunUntil([&] { return manager()->getFishNum(0) == logged; }, 4.0f)) << logged;
        // Replay keeps the order of arrival: the second logged fish is 499 + 2 = 501 g, the fourth
        // 503 g.
        EXPECT_FLOAT_EQ(manager()->GetFishList(0).back().weight, 499.0f + float(logged));
    }
    EXPECT_EQ(icons()->QueuedCount(), 0);
}

TEST_F(RivalLog, IconAnimationTimingAndTheFullQueue) {
    MissionSetUp m;
    m.necessaryFishWeight = 100;
    m.necessaryFishLength = 20;
    EnterTwoRivals(m);
    auto* gui = icons();
    gui->startAnimation(0, 2, 1, {F::LargeMouthBass, 2, 500, 30});
    EXPECT_TRUE(gui->animationIcon->gameObject()->activeSelf());
    EXPECT_FALSE(gui->sizeIcon->gameObject()->activeSelf());
    Step(14);
    EXPECT_FALSE(gui->sizeIcon->gameObject()->activeSelf());
    Step(1);  // 15 frames: five sprite changes
    EXPECT_TRUE(gui->sizeIcon->gameObject()->activeSelf());
    // Ten wait; the eleventh is logged at once without an icon.
    for (int i = 0; i < 10; ++i) gui->startAnimation(1, 0, 1, {F::LargeMouthBass, 0, 600, 30});
    EXPECT_EQ(gui->QueuedCount(), 10);
    EXPECT_EQ(manager()->getFishNum(1), 1);
    // This catch enters the log ahead of the ten still waiting, so with a full queue the log order
    // differs from the order of the calls.
    gui->startAnimation(1, 0, 1, {F::LargeMouthBass, 0, 700, 30});
    EXPECT_EQ(gui->QueuedCount(), 10);
    EXPECT_EQ(manager()->getFishNum(1), 2);
    // 15 + 44 = 59 frames have now run. At three frames a sprite change that is 19 full changes,
    // one frame short of the notice's 2 s at 30 frames a second.
    Step(44);
    EXPECT_TRUE(gui->AnimationFlag());
    EXPECT_EQ(gui->LoopNum(), 19);
}

// An icon needs the target kind and a length strictly above the mission's: 20 cm against 20 is
// logged without one. A reordering board is considered before either, so even a fish that earns no
// icon has to queue.
TEST_F(RivalLog, WhatAnIconShowsAndWhatOnlyReachesTheLog) {
    struct Case {
        const char* name;
        Fish fish;
        bool reordering;
        bool animates;
        int loggedAtOnce;
    };
    const Case kCases[] = {
        {"counts", {F::LargeMouthBass, 0, 500, 30}, false, true, 1},
        {"another kind than the target", {F::BlueGill, 0, 500, 30}, false, false, 1},
        {"exactly as long as the mission's length", {F::LargeMouthBass, 0, 500, 20}, false, false, 1},
        {"waits while the board reorders, even if it does not count",
         {F::BlueGill, 0, 500, 30},
         true,
         false,
         0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MissionSetUp m;
        m.target = F::LargeMouthBass;
        m.necessaryFishWeight = 100;
        m.necessaryFishLength = 20;
        EnterTwoRivals(m);
        tarn::MissionMoveGUI::Instance()->IsAnimetion(c.reordering);
        icons()->startAnimation(0, 0, 0, c.fish);
        EXPECT_EQ(icons()->AnimationFlag(), c.animates);
        EXPECT_EQ(manager()->getFishNum(0), c.loggedAtOnce);
        if (c.reordering) {
            EXPECT_EQ(icons()->QueuedCount(), 1);
            tarn::MissionMoveGUI::Instance()->IsAnimetion(false);
            // One frame after the board settles the queued fish is replayed. The blue gill is not
            // the target, so it goes to the log and no icon starts.
            Step();
            EXPECT_EQ(manager()->getFishNum(0), 1);
            EXPECT_FALSE(icons()->AnimationFlag());
        }
    }
}

TEST(RivalIconRows, TheRowHeightFollowsTheNativeHeight) {
    struct Case {
        int place;
        float height, y;
    };
    // The expected values follow (182 - 60 * place) * height / 540: place 1 at 1080 gives 122 * 2
    // = 244, and place 2 at 720 gives 62 * 4 / 3, about 82.67.
    const Case kCases[] = {
        {0, 1080, 364}, {1, 1080, 244}, {2, 1080, 124}, {0, 540, 182}, {2, 720, 62 * 720 / 540.0f}};
    for (const Case& c : kCases) EXPECT_FLOAT_EQ(tarn::NpcGetFishIconGUI::RowHeight(c.place, c.height), c.y);
}

}  // namespace
