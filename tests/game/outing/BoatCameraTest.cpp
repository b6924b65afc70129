// The boat camera's follow step: a fast spin stops the turn and a slow one is followed at the full
// rate, the lagged move toward the boat, the roll that follows the boat's up unless it is ignored.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/outing/BoatCamera.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

class BoatCameraTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target = eng::GameObject::Create("Boat")->transform();
        camera = eng::GameObject::Create("BoatCamera")->AddComponent<BoatCamera>();
        camera->m_Target = target;
        camera->SetRig({}, eng::Quaternion::identity());
    }
    float RigHeading() const {
        const eng::Vector3 f = camera->RigRotation() * eng::Vector3::forward();
        return std::atan2(f.x, f.z) * eng::Mathf::Rad2Deg;
    }
    // Spins the boat at `rate` degrees a second for `seconds` in steps of 0.02 s.
    void Spin(float rate, float seconds) {
        for (int i = 0; i < int(std::lround(seconds / 0.02f)); ++i) {
            target->set_eulerAngles({0.0f, target->eulerAngles().y + rate * 0.02f, 0.0f});
            camera->FollowTarget(0.02f);
        }
    }

    eng::Transform* target = nullptr;
    BoatCamera* camera = nullptr;
};

TEST_F(BoatCameraTest, SpinAboveTheLimitStopsTheTurnAndASlowOneIsFollowed) {
    struct Case {
        float rate;
        float turnAmount;  // after two seconds
        bool follows;
    };
    const Case kCases[] = {
        {120.0f, 0.0f, false}, {95.0f, 0.0f, false}, {60.0f, 1.0f, true}, {30.0f, 1.0f, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rate);
        target->set_eulerAngles({});
        camera = eng::GameObject::Create("BoatCamera")->AddComponent<BoatCamera>();
        camera->m_Target = target;
        camera->FollowTarget(0.02f);  // the last heading is the boat's
        Spin(c.rate, 2.0f);
        EXPECT_NEAR(camera->CurrentTurnAmount(), c.turnAmount, 0.02f);
        const float before = RigHeading();
        Spin(c.rate, 0.5f);
        const float turned = std::fabs(eng::Mathf::DeltaAngle(before, RigHeading()));
        if (c.follows)
            EXPECT_GT(turned, 5.0f);
        else
            EXPECT_LT(turned, 0.5f);
        // Once the spin stops the camera turns to the boat again.
        Spin(0.0f, 3.0f);
        EXPECT_NEAR(camera->CurrentTurnAmount(), 1.0f, 0.05f);
    }
}

TEST_F(BoatCameraTest, RigMovesTowardTheBoatByItsRateAndTheViewSitsAstern) {
    target->set_position({10, 0, 0});
    camera->FollowTarget(0.1f);  // 3 a second: 30 % of the way
    EXPECT_NEAR(camera->RigPosition().x, 3.0f, 1e-4f);
    // Heading 0: the view sits 8 m toward +z (astern), 3.2 m up, looking toward -z.
    const eng::Vector3 view = camera->transform()->position();
    EXPECT_NEAR(view.z - camera->RigPosition().z, 8.0f, 0.1f);
    EXPECT_NEAR(view.y, 3.2f, 0.1f);
    EXPECT_LT(camera->transform()->forward().z, -0.9f);
    // Nothing moves on a zero or negative step.
    const eng::Vector3 rig = camera->RigPosition();
    camera->FollowTarget(0.0f);
    camera->FollowTarget(-1.0f);
    EXPECT_EQ(camera->RigPosition(), rig);
}

TEST_F(BoatCameraTest, RollFollowsTheBoatsUpUnlessIgnored) {
    struct Case {
        bool ignore;
        bool rolls;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.ignore);
        camera->m_IgnoredRotationXZ = c.ignore;
        camera->SetRig({}, eng::Quaternion::identity());
        target->set_eulerAngles({0, 0, 20});
        for (int i = 0; i < 200; ++i) camera->FollowTarget(0.05f);
        const eng::Vector3 up = camera->RollUp();
        if (c.rolls) {
            EXPECT_GT(std::fabs(up.x), 0.2f);
        } else {
            EXPECT_FLOAT_EQ(up.x, 0.0f);
            EXPECT_FLOAT_EQ(up.z, 0.0f);
            const eng::Vector3 rigUp = camera->RigRotation() * eng::Vector3::up();
            EXPECT_NEAR(rigUp.x, 0.0f, 1e-3f);
        }
        target->set_eulerAngles({});
    }
}

}  // namespace
}  // namespace tarn
