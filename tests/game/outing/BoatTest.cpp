// The boat's physics step: the engine curve from rest, the throttle's decay, a hard turn at low
// throttle, steering by direction, coasting on a stopped clock, the reset, the bow's bobbing with its
// vibrations and the contacts with obstacles. The step is 1/32 s here, so every rate gives an exact
// number per step (210/s is 6.5625, 60/s is 1.875, 7°/s is 0.21875°).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageFlow.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/StickSupport.h"

namespace tarn {
namespace {

constexpr float kBoatStep = 1.0f / 32.0f;

class BoatModelTest : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        host.vibrator->hasVibrator = true;
        auto table = std::make_shared<BoatInfoTbl>();
        table->m_BoatInfo[1] = {1.5f, 2.0f, 9.0f};
        gm()->m_BoatInfoTbl = table;
        gm()->GameStatus(GameManager::GameStatusNum::FreeFishing);
        eng::GameObject* go = eng::GameObject::Create("Boat");
        go->AddComponent<BoatManager>();
        boat = go->AddComponent<Boat>();
        pad = test::MakeStick();
        flow = eng::GameObject::Create("StageFlow")->AddComponent<StageFlow>();
        Step();
        eng::Time::set_fixedDeltaTime(kBoatStep);
    }
    void TearDown() override {
        eng::Time::set_fixedDeltaTime(0.02f);
        GameSceneFixture::TearDown();
    }
    // One physics step with the stick at (x, y), as the engine's fixed step calls it.
    void BoatStep(float x, float y) {
        pad->SetAxes(x, y);
        boat->FixedUpdate();
    }
    float Yaw() const { return boat->transform()->eulerAngles().y; }
    float Pitch() const { return eng::Mathf::DeltaAngle(0.0f, boat->transform()->eulerAngles().x); }
    std::vector<int> Vibrations() const { return host.vibrator->calls; }

    Boat* boat = nullptr;
    VirtualPad* pad = nullptr;
    StageFlow* flow = nullptr;
};

TEST_F(BoatModelTest, FullForwardFromRestClimbsTheEngineCurveToTwelveHundred) {
    // Throttle +6.5625 − 1.875 a step; the first two steps it lies within ±5, so the engine waits.
    std::vector<int> rpm;
    std::vector<float> speed;
    for (int i = 0; i < 400; ++i) {
        BoatStep(0.0f, 1.0f);
        rpm.push_back(boat->RotationalSpeed());
        speed.push_back(boat->getSpeed());
    }
    EXPECT_EQ(rpm[0], 0);
    EXPECT_EQ(rpm[1], 0);
    EXPECT_EQ(rpm[2], 20);
    EXPECT_FLOAT_EQ(speed[2], 0.5f);  // 20 × 4 / 160
    // Each step's rise is the curve's value of the band the step started in.
    const int kCurve[9] = {20, 20, 20, 15, 10, 8, 2, 1, 0};
    for (size_t i = 3; i < rpm.size(); ++i) {
        const int band = std::min(rpm[i - 1] / 150, 8);
        EXPECT_EQ(rpm[i] - rpm[i - 1], kCurve[band]) << "step " << i << " from " << rpm[i - 1];
        EXPECT_LE(speed[i] - speed[i - 1], 0.5f + 1e-5f);
    }
    // 2 idle steps, then 8 + 7 + 8 + 10 + 14 + 19 + 74 + 150 steps through the bands: 1200 at step 292.
    EXPECT_EQ(rpm[290], 1199);
    EXPECT_EQ(rpm[291], 1200);
    EXPECT_EQ(rpm.back(), 1200);
    EXPECT_FLOAT_EQ(speed.back(), Boat::BOAT_SPEED_MAX);
    // Held at 150 by the input, then the step's decay of 1.875.
    EXPECT_FLOAT_EQ(boat->Accel(), Boat::BOAT_ACCEL_FORNT_MAX - 1.875f);
    EXPECT_EQ(boat->State(), Boat::BoatState::Advance);
    // The bow is the boat's -z: a boat heading 0 went toward -z.
    EXPECT_LT(boat->transform()->position().z, -10.0f);
    EXPECT_NEAR(boat->transform()->position().x, 0.0f, 1e-3f);
}

TEST_F(BoatModelTest, FullReverseStopsAtFifteen) {
    // Throttle −3.75 + 1.875 a step, down to −75 (then +1.875 at the step's end); the same curve to 1200
    // gives 1200 × 2 / 160.
    for (int i = 0; i < 400; ++i) BoatStep(0.0f, -1.0f);
    EXPECT_EQ(boat->RotationalSpeed(), 1200);
    EXPECT_FLOAT_EQ(boat->getSpeed(), 15.0f);
    EXPECT_FLOAT_EQ(boat->Accel(), -Boat::BOAT_ACCEL_BACK_MAX + 1.875f);
    EXPECT_EQ(boat->State(), Boat::BoatState::Backward);
    EXPECT_GT(boat->transform()->position().z, 5.0f);  // astern
}

TEST_F(BoatModelTest, CentredStickLetsTheThrottleDecaySixtyASecond) {
    for (int i = 0; i < 40; ++i) BoatStep(0.0f, 1.0f);
    ASSERT_FLOAT_EQ(boat->Accel(), 148.125f);
    for (int i = 1; i <= 8; ++i) {
        BoatStep(0.0f, 0.0f);
        EXPECT_FLOAT_EQ(boat->Accel(), 148.125f - 1.875f * float(i)) << i;
        EXPECT_EQ(boat->State(), Boat::BoatState::Idle);
    }
}

TEST_F(BoatModelTest, StoppedClockIgnoresTheStickAndCoastsDownTheEngineCurve) {
    for (int i = 0; i < 320; ++i) BoatStep(0.0f, 1.0f);
    ASSERT_EQ(boat->RotationalSpeed(), 1200);
    flow->IsTimeTimer(false);
    // The throttle (148.125) drains 7.5 + 1.875 a step: its target of 20 × throttle passes below the
    // engine speed at the 11th step (1087.5); from there the engine loses 50 + step/2 a step.
    const std::vector<int> kFall = {1150, 1100, 1050, 1000, 949, 898, 844, 790, 736, 681, 626,
                                    571,  514,  457,  400,  340, 280, 220, 160, 100, 50,  0};
    std::vector<int> rpm;
    float lastZ = boat->transform()->position().z;
    bool coasted = true;
    for (int i = 0; i < 32; ++i) {
        BoatStep(1.0f, 1.0f);  // held hard over and forward: ignored
        if (i < 20 && boat->transform()->position().z >= lastZ) coasted = false;
        lastZ = boat->transform()->position().z;
        if (i >= 10) rpm.push_back(boat->RotationalSpeed());
    }
    EXPECT_EQ(rpm, kFall);
    EXPECT_TRUE(coasted);  // still moving forward while the engine runs down
    EXPECT_FLOAT_EQ(boat->Accel(), 0.0f);
    EXPECT_FLOAT_EQ(boat->Handle(), 0.0f);
    EXPECT_FLOAT_EQ(boat->getSpeed(), 0.0f);
    EXPECT_NEAR(eng::Mathf::DeltaAngle(0.0f, Yaw()), 0.0f, 1e-3f);  // never turned
    EXPECT_EQ(boat->State(), Boat::BoatState::Idle);
}

TEST_F(BoatModelTest, HardTurnAtLowThrottleKeepsTheThrottleWithinThirty) {
    // The steering reaches 37.5 (beyond 30) after four steps; from the fifth the throttle gains
    // 3.75 − 1.875 a step up to 30.
    std::vector<float> accel;
    for (int i = 0; i < 60; ++i) {
        BoatStep(1.0f, 0.0f);
        accel.push_back(boat->Accel());
    }
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(accel[size_t(i)], 0.0f) << i;
    EXPECT_FLOAT_EQ(accel[4], 1.875f);
    EXPECT_FLOAT_EQ(accel[18], 28.125f);
    for (size_t i = 19; i < accel.size(); ++i) EXPECT_FLOAT_EQ(accel[i], 30.0f) << i;
    EXPECT_FLOAT_EQ(boat->Handle(), Boat::BOAT_HANDLE_MAX);
    EXPECT_GT(boat->RotationalSpeed(), 0);  // creeping as it turns
}

TEST_F(BoatModelTest, SteeringTurnsByDirectionAndBoatType) {
    struct Case {
        float x, y;
        int boatType;
        float yawStep;  // degrees in one step
    };
    // Boat 0 turns 45°/s (1.40625° a step), boat 1 90°/s; in reverse the bow swings the other way.
    const Case kCases[] = {
        {1.0f, 0.5f, 0, 1.40625f},   {-1.0f, 0.5f, 0, -1.40625f}, {1.0f, -0.5f, 0, -1.40625f},
        {-1.0f, -0.5f, 0, 1.40625f}, {1.0f, 0.0f, 0, 1.40625f},   {0.2f, 1.0f, 0, 0.0f},  // dead zone
        {0.21f, 1.0f, 0, 1.40625f},  {1.0f, 0.5f, 1, 2.8125f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " boat " << c.boatType);
        gm()->PlayerData().setEquipBoat(BoatType(c.boatType));
        boat->transform()->set_eulerAngles({0.0f, 0.0f, 0.0f});
        const float before = Yaw();
        BoatStep(c.x, c.y);
        EXPECT_NEAR(eng::Mathf::DeltaAngle(before, Yaw()), c.yawStep, 1e-3f);
        boat->resetParam();
    }
}

TEST_F(BoatModelTest, ResetLevelsAndStopsTheBoatButKeepsTheSteering) {
    boat->AccelAnalogRate(1.0f);
    for (int i = 0; i < 80; ++i) BoatStep(1.0f, 1.0f);
    ASSERT_GT(Pitch(), 1.0f);
    const float yaw = Yaw();
    const float handle = boat->Handle();
    boat->resetParam();
    const eng::Vector3 e = boat->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-4f);
    EXPECT_NEAR(e.z, 0.0f, 1e-4f);
    EXPECT_NEAR(e.y, yaw, 1e-3f);
    EXPECT_FLOAT_EQ(boat->getSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(boat->Accel(), 0.0f);
    EXPECT_EQ(boat->RotationalSpeed(), 0);
    EXPECT_FLOAT_EQ(boat->Handle(), handle);
    EXPECT_FLOAT_EQ(boat->AccelAnalogRate(), 1.0f);
}

TEST_F(BoatModelTest, CastingFreezesTheWholeStep) {
    for (int i = 0; i < 10; ++i) BoatStep(1.0f, 1.0f);
    BoatManager::Instance()->setCasting(true);
    const eng::Vector3 at = boat->transform()->position();
    const float accel = boat->Accel();
    for (int i = 0; i < 10; ++i) BoatStep(1.0f, 1.0f);
    EXPECT_EQ(boat->transform()->position(), at);
    EXPECT_FLOAT_EQ(boat->Accel(), accel);
    BoatManager::Instance()->setCasting(false);
    BoatStep(1.0f, 1.0f);
    EXPECT_GT(boat->Accel(), accel);
}

TEST_F(BoatModelTest, BowBobsBetweenTheBandAndVibratesAtTheFirstTopAndEveryThirdAfter) {
    boat->AccelAnalogRate(1.0f);
    std::vector<float> pitch;
    std::vector<bool> vibrated;  // per top
    int tops = 0;
    bool wasMax = false;
    for (int i = 0; i < 600; ++i) {
        const size_t before = Vibrations().size();
        BoatStep(0.0f, 1.0f);
        const bool top = boat->IsBowRotationMax() && !wasMax;
        wasMax = boat->IsBowRotationMax();
        if (top) {
            ++tops;
            vibrated.push_back(Vibrations().size() > before);
        }
        if (tops > 0) pitch.push_back(Pitch());
    }
    ASSERT_GE(tops, 7);
    for (size_t t = 0; t < vibrated.size(); ++t) EXPECT_EQ(vibrated[t], t % 3 == 0) << "top " << t;
    // After the first top the bow stays near the band: at most 5°, and down to one rise and one fall
    // step below 4.5°.
    const float low = 4.5f - 7.0f * kBoatStep - 5.6f * kBoatStep;
    for (float p : pitch) {
        EXPECT_LE(p, 5.0f + 1e-4f);
        EXPECT_GE(p, low - 1e-4f);
    }
    const std::vector<int> calls = Vibrations();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], 30);  // the boat's vibration length
}

TEST_F(BoatModelTest, HalfHeldStickRestsTheBowBelowTheBandWithoutVibrating) {
    boat->AccelAnalogRate(0.6f);  // limit 3°
    for (int i = 0; i < 300; ++i) BoatStep(0.0f, 1.0f);
    EXPECT_NEAR(Pitch(), 3.0f, 1e-3f);
    EXPECT_TRUE(Vibrations().empty());
}

TEST_F(BoatModelTest, IdleRockingSwingsWithinItsWidth) {
    float lo = 0.0f, hi = 0.0f;
    bool sawLeft = false;
    for (int i = 0; i < 200; ++i) {
        BoatStep(0.0f, 0.0f);
        const float roll = eng::Mathf::DeltaAngle(0.0f, boat->transform()->eulerAngles().z);
        lo = std::min(lo, roll);
        hi = std::max(hi, roll);
        sawLeft = sawLeft || boat->RotateState() == Boat::BoatRotateState::RotateLeft;
    }
    // Turns when the roll before a step is at or past 1.5°, so it peaks one step beyond.
    EXPECT_TRUE(sawLeft);
    EXPECT_NEAR(hi, 1.5f + 1.5f * kBoatStep, 0.05f);
    EXPECT_NEAR(lo, -1.5f - 1.5f * kBoatStep, 0.05f);
}

TEST_F(BoatModelTest, ObstacleContactsVibrateAboveFiveAndMarkTheStep) {
    eng::GameObject* rock = eng::GameObject::Create("Rock");
    rock->set_tag(Boat::ObstacleTag);
    rock->set_layer(Boat::ObstacleLayer);
    eng::GameObject* reed = eng::GameObject::Create("Reed");  // untagged
    eng::Collision hitRock, hitReed;
    hitRock.gameObject = rock;
    hitReed.gameObject = reed;

    boat->OnCollisionEnter(hitRock);  // at rest: no vibration, but the step is marked
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_TRUE(boat->HitMap());
    BoatStep(0.0f, 0.0f);
    EXPECT_FALSE(boat->HitMap());  // cleared at the end of the step

    for (int i = 0; i < 60; ++i) BoatStep(0.0f, 1.0f);
    ASSERT_GT(boat->getSpeed(), 5.0f);
    boat->OnCollisionEnter(hitReed);
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_FALSE(boat->HitMap());
    boat->OnCollisionEnter(hitRock);
    EXPECT_EQ(Vibrations(), std::vector<int>{120});
    boat->OnCollisionStay(hitRock);
    EXPECT_TRUE(boat->HitMap());
}

TEST_F(BoatModelTest, DrivingIntoAnObstacleShakesTheBoatThroughThePhysicsStep) {
    eng::Time::set_fixedDeltaTime(0.02f);
    eng::GameObject* go = boat->gameObject();
    go->AddComponent<eng::BoxCollider>()->set_size({1.8f, 0.8f, 4.5f});
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    eng::GameObject* rock = eng::GameObject::Create("Rock");
    rock->set_tag(Boat::ObstacleTag);
    rock->set_layer(Boat::ObstacleLayer);
    rock->transform()->set_position({0, 0, -25});
    rock->AddComponent<eng::BoxCollider>()->set_size({10, 4, 2});
    // Full ahead for as long as the run takes, held as a player holds it.
    const test::HeldKeys ahead{eng::KeyCode::UpArrow};
    float speedAtContact = -1.0f;
    bool marked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::vector<int> calls = Vibrations();
            if (speedAtContact < 0.0f && std::count(calls.begin(), calls.end(), 120) > 0)
                speedAtContact = boat->getSpeed();
            marked = marked || boat->HitMap();
            return boat->transform()->position().z < -30.0f;
        },
        20.0f));
    // The clash once, on the first contact (the bow's bobbing vibrates on its own at 30 ms); each
    // step in contact is marked.
    const std::vector<int> calls = Vibrations();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 120), 1);
    EXPECT_GT(speedAtContact, 5.0f);
    EXPECT_TRUE(marked);
}

TEST_F(BoatModelTest, TouchingTheBoatAtTheTopOfTheBandSkipsTheVibration) {
    boat->AccelAnalogRate(1.0f);
    eng::GameObject* rock = eng::GameObject::Create("Rock");
    rock->set_tag(Boat::ObstacleTag);
    rock->set_layer(Boat::ObstacleLayer);
    eng::Collision touch;
    touch.gameObject = rock;
    // In contact for every step: the first top neither vibrates nor counts.
    for (int i = 0; i < 200; ++i) {
        boat->OnCollisionStay(touch);
        BoatStep(0.0f, 1.0f);
    }
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(boat->VibrationState(), 0);
    // Free of the rock, the next top vibrates.
    for (int i = 0; i < 200 && Vibrations().empty(); ++i) BoatStep(0.0f, 1.0f);
    EXPECT_EQ(Vibrations().size(), 1u);
}

TEST_F(BoatModelTest, StickDepthFollowsHowFarTheStickIsHeld) {
    struct Case {
        float start, y, after;  // after one frame of 1/30 s
    };
    const Case kCases[] = {
        {0.0f, 1.0f, 1.0f / 30.0f},          // held far forward: +1 a second
        {0.5f, 0.4f, 0.5f - 0.5f / 30.0f},   // half way: −0.5 a second
        {0.1f, 0.4f, 0.2f},                  // but not below 0.2
        {0.5f, -1.0f, 0.5f - 0.5f / 30.0f},  // pulled back
        {0.0f, -1.0f, 0.0f},
        {1.0f, 1.0f, 1.0f},
    };
    eng::Time::set_fixedDeltaTime(0.02f);
    // The stick is held (by a key, as on the desktop); each case then sets how far.
    const test::HeldKeys held{eng::KeyCode::UpArrow};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << " at " << c.y);
        boat->AccelAnalogRate(c.start);
        pad->SetAxes(0.0f, c.y);
        boat->setCasting(true);  // the physics step stays out of it; the frame's update is frozen too
        Step();
        EXPECT_FLOAT_EQ(boat->AccelAnalogRate(), c.start);
        boat->setCasting(false);
        boat->AccelAnalogRate(c.start);
        pad->SetAxes(0.0f, c.y);  // the frame's own read of the knob put the stick back at rest
        boat->Update();
        EXPECT_NEAR(boat->AccelAnalogRate(), c.after, 1e-5f);
    }
}

TEST_F(BoatModelTest, TheKeysHoldTheStickForTheStickDepthAsAFingerDoes) {
    boat->AccelAnalogRate(0.0f);
    const test::HeldKeys ahead{eng::KeyCode::UpArrow};
    Step();  // the boat updates before the stick has read the key
    EXPECT_FLOAT_EQ(boat->AccelAnalogRate(), 0.0f);
    Step(3);  // then held far forward: +1 a second, 1/30 s a frame
    EXPECT_NEAR(boat->AccelAnalogRate(), 3.0f / 30.0f, 1e-5f);
}

}  // namespace
}  // namespace tarn
