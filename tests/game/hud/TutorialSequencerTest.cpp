// The lesson's sequencer in the fishing scene: the window counter and its taps, the boat stop before
// the fishing button, the lure display, the freezes of the fight steps, the reel button kept out of
// reach, an early jump fall, and the end that stops the sequencer with the state left at 30.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/hud/CommonGUI.h"
#include "tests/support/TutorialFixture.h"

namespace tarn {
namespace {

class TutorialSequencerTest : public test::TutorialFixture {};

TEST_F(TutorialSequencerTest, ATapCountedBeforeAStepOpensItsWindowDoesNotEndIt) {
    EnterLesson();
    ASSERT_TRUE(ReachWaiting(0));
    // Two taps in one frame: the first ends step 0, the second comes before step 1 opens.
    hud()->TouchFilter();
    hud()->TouchFilter();
    ASSERT_TRUE(ReachWaiting(1));
    EXPECT_EQ(hud()->TutorialStateNum(), 2);
    EXPECT_EQ(hud()->TutorialStateNumOld(), 2);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(Waiting(1)) << "step " << StepNow();
    hud()->TouchFilter();
    Frame();
    Frame();
    EXPECT_TRUE(ReachWaiting(2));
}

TEST_F(TutorialSequencerTest, TapsWhileNotCountedChangeNothing) {
    EnterLesson();
    ASSERT_TRUE(PlayLesson(1, 2));
    ASSERT_TRUE(ReachWaiting(3));
    EXPECT_FALSE(hud()->TouchFilterFlag());
    const int counter = hud()->TutorialStateNum();
    for (int i = 0; i < 5; ++i) hud()->TouchFilter();
    EXPECT_EQ(hud()->TutorialStateNum(), counter);
    EXPECT_FALSE(hud()->TutorialTapSinceWindow());
    Frame();
    EXPECT_EQ(StepNow(), 3);
}

TEST_F(TutorialSequencerTest, TheCounterSaturatesAtItsLastEntry) {
    EnterLesson();
    ASSERT_TRUE(ReachWaiting(0));
    const struct {
        int taps;
        int counter;
    } cases[] = {{1, 1}, {29, 30}, {1, 31}, {5, 31}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.taps; ++i) hud()->TouchFilter();
        EXPECT_EQ(hud()->TutorialStateNum(), c.counter) << c.taps;
    }
    EXPECT_EQ(InGameGUIManager::TutorialWindowCounterMax + 1,
              int(std::size(Tarn3Define::IsTutorialActiveWindow)));
}

TEST_F(TutorialSequencerTest, TheFishingButtonComesFifteenFramesAfterTheBoatFirstSlowsBelowHalf) {
    EnterLesson();
    ASSERT_TRUE(PlayLesson(1, 3));
    ASSERT_TRUE(ReachWaiting(4, 60.0f));
    Boat* boat = BoatManager::Instance()->getBoat();
    ASSERT_TRUE(boat);
    EXPECT_FALSE(Shown(hud()->mFishingButton));
    int slowFrame = -1, shownFrame = -1;
    const float midX = float(eng::Screen::width()) * 0.5f, midY = float(eng::Screen::height()) * 0.5f;
    for (int frame = 0; frame < 900 && shownFrame < 0; ++frame) {
        // A tap before the button is there stands nobody up.
        if (frame == 2) feed->Down(3, midX, midY);
        if (frame == 3) feed->Up(3);
        const bool updating = Waiting(4);
        Frame();
        if (updating && slowFrame < 0 && boat->getSpeed() < 0.5f) slowFrame = frame;
        if (Shown(hud()->mFishingButton)) shownFrame = frame;
    }
    EXPECT_EQ(StepNow(), 4);
    ASSERT_GE(slowFrame, 0);
    EXPECT_EQ(shownFrame - slowFrame, 15);
    ASSERT_TRUE(Shown(hud()->mArrow0));
    // The arrow bounces at the place the step gave its parent.
    const eng::Vector3 place = hud()->ArrowParent0->transform()->localPosition();
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 24; ++i) {
        Frame();
        const float y = hud()->mArrow0->transform()->localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_EQ(hud()->ArrowParent0->transform()->localPosition(), place);
    EXPECT_GT(high - low, 8.0f);
}

TEST_F(TutorialSequencerTest, TheLureDisplayShowsANewLureEachSecondAtOneEntryASecond) {
    ASSERT_TRUE(gm()->TutorialInit());
    TutorialInitTbl::TutorialInit record = gm()->TutorialInit()->getTutorialInit();
    record.LureIconMoveTime = 1.0f;
    record.StartLureIconPoint = 0;
    EnterLesson(true, &record);
    ASSERT_TRUE(PlayLesson(1, 5));
    ASSERT_TRUE(ReachWaiting(6));
    Player* player = PlayerManager::Instance()->Player();
    // From entry 0: types 0, 2, 4, 6, 8 a second each, then 0 again.
    const struct {
        float at;
        int lure;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 4}, {3.5f, 6}, {4.5f, 8}, {5.5f, 0}};
    const double start = Now();
    for (const auto& c : cases) {
        while (Now() - start < c.at) Frame();
        EXPECT_EQ(player->CurrentEquipBassLure, c.lure) << c.at;
    }
    // Leaving the step equips the floating minnow.
    Tap();
    ASSERT_TRUE(ReachWaiting(7));
    EXPECT_EQ(player->CurrentEquipBassLure, 2);
}

TEST_F(TutorialSequencerTest, TheFightStepsFreezeWidenAndKeepTheReelOutOfReach) {
    EnterLesson();
    ASSERT_TRUE(PlayLesson(1, 15));
    // A hooked fish for the freeze.
    eng::GameObject* fish = eng::GameObject::Create("TutorialFightFish");
    FishManager::Instance()->FightFish(fish);
    ASSERT_TRUE(PlayLesson(1, 16));
    ASSERT_TRUE(ReachWaiting(17));
    PauseManager* pause = PauseManager::Instance();
    auto rooted = [&](eng::GameObject* go) {
        for (const auto& root : pause->Roots())
            if (root.m_serchParentObject.Get() == go) return true;
        return false;
    };
    EXPECT_TRUE(pause->IsPause());
    EXPECT_TRUE(rooted(fish));
    EXPECT_EQ(hud()->GetRodEffectFlag(), InGameGUIManager::RodEffectFlag::RodEffectOff);
    EXPECT_FALSE(Shown(hud()->mReelButton));
    EXPECT_FALSE(eng::Input::multiTouchEnabled());

    ASSERT_TRUE(PlayLesson(1, 18));
    eng::BoxCollider* reel = hud()->mReelButton->GetComponent<eng::BoxCollider>();
    ASSERT_TRUE(reel);
    // From the end of step 18 to step 27 the reel button takes no touch.
    for (int step = 19; step <= 26; ++step) {
        ASSERT_TRUE(PlayLesson(1, step - 1)) << step;
        FramesUntil([&] { return StepNow() >= step; }, 5.0f);
        EXPECT_FALSE(reel->enabled()) << "step " << step;
        if (step == 20) {
            // Step 19 widened the freeze to the shown HUD parts.
            EXPECT_TRUE(rooted(hud()->mReelRotation.Get()));
            EXPECT_TRUE(rooted(CommonGUI::Instance()->gameObject()));
            EXPECT_TRUE(pause->IsPause());
        }
        if (step == 24) {
            EXPECT_FALSE(pause->IsPause()) << "the fish jumps";
        }
    }
    ASSERT_TRUE(PlayLesson(1, 26));
    ASSERT_TRUE(ReachWaiting(27, 5.0f));
    EXPECT_TRUE(reel->enabled());
    EXPECT_TRUE(eng::Input::multiTouchEnabled());
    EXPECT_FALSE(hud()->IsTutorialFishing);
    Tap();
    Frame();  // the filter's button answers after the sequencer's turn in the frame
    EXPECT_TRUE(hud()->IsTutorialFishing);
    EXPECT_TRUE(hud()->IsActionStart1);
    EXPECT_EQ(hud()->GetRodEffectFlag(), InGameGUIManager::RodEffectFlag::RodEffectDefault);
    EXPECT_FALSE(pause->IsPause());
}

TEST_F(TutorialSequencerTest, AJumpThatFellBeforeStepTwentyFourEndsItInItsFirstUpdate) {
    EnterLesson();
    ASSERT_TRUE(PlayLesson(1, 22));
    ASSERT_TRUE(ReachWaiting(23));
    hud()->TutorialJumpPause = true;
    Tap();  // ends step 23 and lets the fish jump
    FramesUntil([&] { return StepNow() == 24; }, 1.0f);
    ASSERT_EQ(StepNow(), 24);
    // Its opening frame, its first update, its tidy-up: then step 25.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(StepNow(), 25);
    EXPECT_FALSE(hud()->TutorialJump);
    EXPECT_TRUE(PauseManager::Instance()->IsPause());
}

TEST_F(TutorialSequencerTest, AfterTheEndTheSequencerStopsWithTheStateAtThirty) {
    for (bool fromTitle : {true, false}) {
        SCOPED_TRACE(fromTitle);
        host.analytics->events.clear();
        EnterLesson(fromTitle);
        ASSERT_TRUE(PlayLesson(1, 29));
        ASSERT_TRUE(ReachWaiting(30));
        Tap();
        FramesUntil([&] { return !gm()->IsTutorialStartFlag; }, 1.0f);
        ASSERT_TRUE(InGameGUIManager::IsCreateAlive());
        EXPECT_EQ(StepNow(), 30);
        EXPECT_TRUE(hud()->TutorialFinished());
        // Ran again, the sequencer does nothing.
        const int counter = hud()->TutorialStateNum();
        hud()->TouchFilter();
        hud()->TutorialUpDate();
        hud()->TutorialUpDate();
        EXPECT_EQ(hud()->TutorialStateNum(), counter);
        EXPECT_FALSE(hud()->TouchFilterFlag());
        int complete = 0;
        for (const auto& e : host.analytics->events) complete += e.action == "TutorialComplete";
        EXPECT_EQ(complete, fromTitle ? 1 : 0);
        EXPECT_TRUE(gm()->PlayerData().FirstStart());
        ASSERT_TRUE(ArriveAt("MainMenu", 8.0f));
    }
}

TEST_F(TutorialSequencerTest, OutsideTheLessonTheSequencerDoesNotRun) {
    Record(Status::Tutorial, 9, 0, Weather::Sunny);
    gm()->IsTutorialStartFlag = false;
    Enter();
    RunFor(1.0f);
    EXPECT_EQ(StepNow(), 0);
    EXPECT_EQ(hud()->TutorialStateNumOld(), -1);
}

}  // namespace
}  // namespace tarn
