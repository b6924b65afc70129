// The lure's height and attitude: floating back up, the minnow near the boat, the deep crank's
// knocking, the fall target, the swing and its power.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/game/angler/LureActionTestSupport.h"

namespace tarn {
namespace {

class LureDepthTest : public test::LureActionFixture {
  protected:
    // Reeling with reel-and-pause: the state machine stays in InputButtonMove.
    void Reel() {
        action->setIsReelInButton(true);
        action->setLureActionType(Action::LeeRingAndPause);
        Step();
        ASSERT_EQ(action->mBassLureState, State::InputButtonMove);
    }
};

TEST_F(LureDepthTest, ARestingTopWaterLureFloatsBackBySixteenthsWhileItBobs) {
    ASSERT_TRUE(Land(0));
    LureAt({0.0f, -0.1f, 20.0f});
    float h = -0.1f;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // 1/16 of its depth a frame, give or take a bob of at most 0.00075.
        EXPECT_NEAR(Height(), h * 0.9375f, 0.00075f) << frame;
        h = Height();
    }
}

TEST_F(LureDepthTest, AMinnowNearTheBoatStopsSinkingAndLevelsOut) {
    struct Case {
        float z;  // the lure's distance from the boat
        bool sinks;
        float xChange;  // degrees in one frame
    };
    // Within 8 m: no sinking, the tilt comes back at 20 a second. Farther: it sinks toward its
    // target (below it) and, with the motion counter past 30, tilts down at its 10 a second.
    const Case cases[] = {{5.0f, false, 20.0f / 30.0f}, {20.0f, true, -10.0f / 30.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Land(2, {0.0f, 0.0f, c.z}));
        // The angler measures the boat-to-lure distance while it retrieves; this scene's angler stands still.
        player->mLureDist = c.z;
        action->setLureActionType(Action::Twitch);
        Step();  // the action start sets the target -0.5; the lure is at -0.1, so it is reeled down
        ASSERT_EQ(action->mBassLureState, State::DepthDivingWait);
        action->SetLureCount(50.0f);
        holder->transform()->set_eulerAngles({-10.0f, 0.0f, 0.0f});
        const float before = Height();
        const float x = XAngle();
        Step();
        EXPECT_EQ(Height() < before - 1e-5f, c.sinks) << c.z;
        if (c.sinks) {
            EXPECT_NEAR(Height(), before - 0.2f / 30.0f, 1e-4f) << c.z;
        }
        EXPECT_NEAR(XAngle() - x, c.xChange, 0.02f) << c.z;
        action->resetLureAction();
        Step(2);
    }
}

TEST_F(LureDepthTest, TheDeepCrankKnocksAlongTheBottom) {
    Bottom(-0.8f);
    ASSERT_TRUE(Land(6));
    action->setLureActionType(Action::Twitch);  // reeled down toward -0.95 in the dive wait
    Step();
    ASSERT_EQ(action->mBassLureState, State::DepthDivingWait);
    // The lure measures the bottom along its own down axis, which tilts as it dives: what the probe
    // sees at the start of a frame decides that frame.
    const auto probe = [&] {
        eng::RaycastHit hit;
        const bool found = eng::Physics::Raycast(holder->transform()->position(), -holder->transform()->up(),
                                                 hit, eng::Mathf::Infinity, 1 << LakeBottom::GroundLayer);
        return found ? hit.distance : eng::Mathf::Infinity;
    };
    float d = probe();
    while (!action->IsDeepCrankKnockStart()) {
        ASSERT_GT(d, 0.1f);  // sinking at 0.2 a second until 0.1 above the bottom
        const float before = Height();
        d = probe();
        Step();
        if (!action->IsDeepCrankKnockStart()) {
            EXPECT_NEAR(Height(), before - 0.2f / 30.0f, 1e-4f);
        }
        ASSERT_LT(eng::Time::time(), 10.0f);
    }
    EXPECT_LE(d, 0.1f);
    // Then down to 0.05, up to 0.2 and so on, at 0.2 a second.
    int turns = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const bool up = action->IsDeepCrankKnockUp();
        const float before = Height();
        d = probe();
        Step();
        const bool nowUp = action->IsDeepCrankKnockUp();
        if (nowUp && !up) {
            EXPECT_LE(d, 0.05f) << frame;
        } else if (!nowUp && up) {
            EXPECT_GE(d, 0.2f) << frame;
        } else {
            EXPECT_TRUE(up ? d < 0.2f : d > 0.05f) << frame;
        }
        turns += nowUp != up;
        EXPECT_NEAR(Height() - before, (nowUp ? 0.2f : -0.2f) / 30.0f, 1e-4f) << frame;
        EXPECT_GT(d, 0.0f);
    }
    EXPECT_GE(turns, 4);
    EXPECT_EQ(action->mBassLureState, State::DepthDivingWait);
    // Until the next lure reset.
    action->resetLureAction();
    Step();
    EXPECT_FALSE(action->IsDeepCrankKnockStart());
}

TEST_F(LureDepthTest, AFallLureHoldsAtItsTargetUntilHalfAMetreAway) {
    Bottom(-2.0f);
    ASSERT_TRUE(Land(8));  // the rubber jig: target -0.85 x 2 = -1.7 while reeled
    Reel();
    struct Case {
        float height;
        float expected;  // after one frame
    };
    const float step = 0.25f / 30.0f;
    const Case cases[] = {
        {-1.66f, -1.66f},       // within 0.05: arrived, stays
        {-1.4f, -1.4f},         // 0.3 away: still arrived
        {-1.1f, -1.1f - step},  // 0.6 away: moves again, 0.25 a second
        {-1.4f, -1.4f - step},  // and keeps moving until it arrives
    };
    for (const Case& c : cases) {
        LureAt({0.0f, c.height, 20.0f});
        Step();
        EXPECT_NEAR(Height(), c.expected, 1e-4f) << c.height;
    }
}

TEST_F(LureDepthTest, TheDeepCrankSwingsFortyFiveDegreesOfYawAndTwentyOfRollAtFullPower) {
    Equip(6);
    action->BassLureType(6);
    struct Case {
        float power;
        float yaw, roll;  // the largest swing over a few periods
    };
    const Case cases[] = {{1.0f, 45.0f, 20.0f}, {0.5f, 22.5f, 10.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        action->SetRotationAxisYZPower(c.power);  // the lure waits: nothing changes the power
        float yaw = 0.0f, roll = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const eng::Vector3 e = holder->transform()->localEulerAngles();
            yaw = std::max(yaw, std::fabs(Wrap(e.y)));
            roll = std::max(roll, std::fabs(Wrap(e.z)));
        }
        // Sampled every third of a radian, the peak of the sine is met within 1 %.
        EXPECT_NEAR(yaw, c.yaw, c.yaw * 0.01f + 0.01f) << c.power;
        EXPECT_NEAR(roll, c.roll, c.roll * 0.01f + 0.01f) << c.power;
    }
}

TEST_F(LureDepthTest, WhileAnActionPlaysTheSwingPowerFallsAndTheCounterStands) {
    ASSERT_TRUE(Land(3));
    Reel();
    action->SetRotationAxisYZPower(1.0f);
    action->SetLureCount(50.0f);
    pm->getLureStateInfo().IsAction = true;
    action->setLureActionType(Action::Slow);  // moving, no change of state
    Step();
    EXPECT_NEAR(action->RotationAxisYZPower(), 1.0f - 1.2f / 30.0f, 1e-5f);
    EXPECT_FLOAT_EQ(action->LureCount(), 50.0f);
    // Without an action both grow again: 0.4 and 150 a second.
    pm->getLureStateInfo().IsAction = false;
    Step();
    EXPECT_NEAR(action->RotationAxisYZPower(), 1.0f - 1.2f / 30.0f + 0.4f / 30.0f, 1e-5f);
    EXPECT_NEAR(action->LureCount(), 55.0f, 1e-4f);
}

TEST_F(LureDepthTest, ADoubleSwishersPropellersSpinUpWhileReeledAndRunDownAtRest) {
    eng::GameObject* prop = eng::GameObject::Create("prop_back");
    action->DoubleSwisher0(prop);
    ASSERT_TRUE(Land(1));
    Reel();
    Step(59);  // 1000 degrees a second a second for two seconds, held at 1440
    EXPECT_FLOAT_EQ(action->PropellerAccelNow(), 1440.0f);
    action->setIsReelInButton(false);  // the toggle off: back to rest
    Step(3);
    ASSERT_EQ(action->mBassLureState, State::InputButtonWait);
    EXPECT_LT(action->PropellerAccelNow(), 1440.0f);
    Step(60);
    EXPECT_FLOAT_EQ(action->PropellerAccelNow(), 0.0f);
}

}  // namespace
}  // namespace tarn
