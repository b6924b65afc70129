// The lure animator: the rest step after a motion change, the end test's blackout, the periodic
// appeal by lure and toggle, and the clips' appeal events.
#include <gtest/gtest.h>

#include "tests/game/angler/LureActionTestSupport.h"

namespace tarn {
namespace {

class LureAnimControllerTest : public test::LureActionFixture {};

TEST_F(LureAnimControllerTest, ATwitchAndBackWithinAQuarterSecondRestsTwice) {
    ASSERT_TRUE(Land(2));
    auto& info = pm->getLureStateInfo();
    info.IsAction = true;
    action->setIsActionButtonLock(true);
    anim->changeMotion(Motion::twitch, nullptr);
    Step(3);  // 0.1 s
    anim->changeMotion(Motion::wait, nullptr);
    Step(5);  // the first rest step, 0.25 s after the twitch: the motion asked for is wait by then
    EXPECT_FALSE(info.IsAction);
    EXPECT_FALSE(action->getIsActiongButtonLock());
    EXPECT_FALSE(anim->IsAnimatorEnabled());
    info.IsAction = true;
    action->setIsActionButtonLock(true);
    Step(3);  // the second one, 0.25 s after the change back
    EXPECT_FALSE(info.IsAction);
    EXPECT_FALSE(action->getIsActiongButtonLock());
    EXPECT_FALSE(anim->IsAnimatorEnabled());
}

TEST_F(LureAnimControllerTest, AnActionMotionKeepsTheLureLockedOnlyAQuarterSecond) {
    ASSERT_TRUE(Land(2));
    auto& info = pm->getLureStateInfo();
    info.IsAction = true;
    action->setIsActionButtonLock(true);
    anim->changeMotion(Motion::jerking, nullptr);
    Step(8);
    EXPECT_FALSE(action->getIsActiongButtonLock());
    EXPECT_TRUE(info.IsAction) << "only a rest step of wait ends the action";
    EXPECT_TRUE(anim->IsAnimatorEnabled());
    // A fight holds the rest step back.
    fm->FightFish(eng::GameObject::Create("FightFish"));
    fm->IsFighting(true);
    action->setIsActionButtonLock(true);
    anim->changeMotion(Motion::wait, nullptr);
    Step(10);
    EXPECT_TRUE(action->getIsActiongButtonLock());
}

TEST_F(LureAnimControllerTest, TheEndTestAnswersNothingForTheFirstTenthsAndThenOnce) {
    ASSERT_TRUE(Land(2));
    anim->changeMotion(Motion::twitch, nullptr);
    anim->setMotionSpeed(4.0f);  // the 0.4 s twitch plays in a tenth
    int first = -1, count = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        const bool end = anim->isEndAnimation();
        if (frame <= 4) {
            EXPECT_FALSE(end) << frame;  // 0.033 .. 0.133 s
        }
        if (end) {
            ++count;
            if (first < 0) first = frame;
        }
    }
    EXPECT_EQ(count, 1);
    EXPECT_GE(first, 5);
    // A reeling motion never ends by itself.
    anim->changeMotion(Motion::reeling, nullptr);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_FALSE(anim->isEndAnimation()) << frame;
    }
}

TEST_F(LureAnimControllerTest, ThePeriodicAppealByLureToggleAndReel) {
    struct Case {
        int lure;
        bool toggle, reelIn;
        float expected;  // over 100 frames: three ticks of 1 s with the toggle on, one of 2 s without
    };
    const Case cases[] = {
        {2, true, true, 9.0f},                             // a reeled minnow: 3 a second
        {0, true, true, 9.0f},                             // a reeled pencil bait
        {6, false, true, 3.0f},                            // reeled without the toggle: every 2 s
        {2, false, false, 0.0f},                           // resting: the wait column, 0
        {9, true, true, 0.0f},                             // reeled fall lures add 0
        {5, true, true, 0.0f},   {8, false, false, 0.0f},  // a resting fall lure: 0 through its fall appeal
    };
    for (const Case& c : cases) {
        Equip(c.lure);
        action->BassLureType(c.lure);
        action->mBassLureState = State::InputButtonWait;
        action->setIsReelInButton(c.toggle);
        player->ReelIn = c.reelIn;
        player->AppealPoint = 0.0f;
        for (int i = 0; i < 100; ++i) {
            player->ReelIn = c.reelIn;  // the resting fall lures would be reeled by their own rule
            Step();
        }
        EXPECT_FLOAT_EQ(player->AppealPoint, c.expected) << c.lure << " toggle " << c.toggle;
    }
}

TEST_F(LureAnimControllerTest, NoPeriodicAppealWhileAnotherMotionIsAskedFor) {
    Equip(2);
    action->mBassLureState = State::InputButtonMove;
    action->setIsReelInButton(true);
    player->ReelIn = true;
    anim->changeMotion(Motion::twitch, nullptr);
    player->AppealPoint = 0.0f;
    for (int i = 0; i < 100; ++i) {
        player->ReelIn = true;
        Step();
    }
    // Only the twitch clip's one marked moment (5 for the minnow); no tick of 3 a second.
    EXPECT_FLOAT_EQ(player->AppealPoint, 5.0f);
}

TEST_F(LureAnimControllerTest, TheClipsAppealEventsAddTheMotionsAppeal) {
    struct Case {
        int lure;
        Motion motion;
        float expected;  // one event of the clip (twitch and jerking mark one moment each)
    };
    const Case cases[] = {{2, Motion::twitch, 5.0f}, {6, Motion::jerking, 10.0f}, {0, Motion::jerking, 7.5f}};
    for (const Case& c : cases) {
        Equip(c.lure);
        action->mBassLureState = State::InputButtonMove;
        anim->changeMotion(c.motion, nullptr);
        player->AppealPoint = 0.0f;
        Step(10);
        EXPECT_FLOAT_EQ(player->AppealPoint, c.expected) << c.lure;
    }
}

}  // namespace
}  // namespace tarn
