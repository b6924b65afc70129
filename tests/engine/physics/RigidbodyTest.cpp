// Rigid bodies: gravity, forces, drag, constraints, sleep and wake, kinematic bodies and moves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {
namespace {

using eng::ForceMode;
using eng::Physics;
using eng::Rigidbody;
using eng::RigidbodyConstraints;
using eng::Vector3;

class RigidbodyTest : public EngineFixture {
  protected:
    // A ball with a body, far from everything else.
    Rigidbody* Ball(const Vector3& pos, bool gravity = true) {
        eng::GameObject* go = MakeSphere("ball", pos, 0.5f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->set_useGravity(gravity);
        return rb;
    }
    StepCounter* counter = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        counter = eng::GameObject::Create("counter")->AddComponent<StepCounter>();
    }
};

TEST_F(RigidbodyTest, FallsUnderGravity) {
    Rigidbody* rb = Ball({0, 10, 0});
    Step(3);  // 5 steps of 0.02 s
    ASSERT_EQ(counter->steps, 5);
    // Each step: v += g dt, then y += v dt. After n steps v = g n dt, y = y0 + g dt² n(n+1)/2.
    // n = 5: v = -0.981, y = 10 - 9.81 × 0.0004 × 15 = 9.94114.
    EXPECT_NEAR(rb->velocity().y, -0.981f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().y, 9.94114f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 9.94114f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, GravityCanBeChangedOrSwitchedOff) {
    Physics::set_gravity({0, 0, 2});
    Rigidbody* rb = Ball({0, 10, 0});
    Rigidbody* floating = Ball({50, 10, 0}, false);
    Step(3);
    EXPECT_NEAR(rb->velocity().z, 0.2f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
    EXPECT_EQ(floating->velocity(), Vector3::zero());
    EXPECT_NEAR(floating->transform()->position().y, 10.0f, 1e-6f);
}

TEST_F(RigidbodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        Vector3 push;
        float mass;
        float velocityZ;  // after one step
    };
    // dt 0.02: Force 10 on 2 kg → 10/2 × 0.02 = 0.1; Acceleration 10 → 0.2 whatever the mass;
    // Impulse 5 on 2 kg → 2.5; VelocityChange 5 → 5.
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 10}, 2, 0.1f},      {ForceMode::Acceleration, {0, 0, 10}, 2, 0.2f},
        {ForceMode::Impulse, {0, 0, 5}, 2, 2.5f},     {ForceMode::VelocityChange, {0, 0, 5}, 2, 5.0f},
        {ForceMode::Impulse, {0, 0, 5}, 0.5f, 10.0f},
    };
    float x = 0;
    for (const Case& c : cases) {
        Rigidbody* rb = Ball({x += 20, 0, 0}, false);
        rb->set_mass(c.mass);
        Step(1);  // in the world, at rest (one step)
        rb->AddForce(c.push, c.mode);
        EXPECT_EQ(rb->velocity(), Vector3::zero());  // pushes act at the step
        const int before = counter->steps;
        Step(1);  // frame 2: two steps; the push counts once
        ASSERT_EQ(counter->steps - before, 2);
        EXPECT_NEAR(rb->velocity().z, c.velocityZ, 1e-4f) << int(c.mode);
        eng::DestroyImmediate(rb->gameObject());
        // Back to a frame pattern starting with one step.
        while (counter->steps % 5 != 0) Step(1);
    }
}

TEST_F(RigidbodyTest, DragSlowsByOnePlusDragTimesStep) {
    Rigidbody* rb = Ball({0, 0, 0}, false);
    rb->set_drag(1);
    rb->set_angularDrag(0);
    rb->set_velocity({10, 0, 0});
    Step(1);  // one step: 10 / (1 + 1 × 0.02) = 9.80392
    ASSERT_EQ(counter->steps, 1);
    EXPECT_NEAR(rb->velocity().x, 9.80392f, 1e-3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes) {
    Rigidbody* rb = Ball({0, 10, 0});
    rb->set_constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->set_velocity({1, 3, 0});
    rb->set_angularVelocity({0, 2, 0});
    Step(3);  // 0.1 s
    EXPECT_NEAR(rb->transform()->position().y, 10.0f, 1e-5f);
    EXPECT_NEAR(rb->transform()->position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
    // Removing all constraints lets it fall again.
    rb->set_constraints(RigidbodyConstraints::None);
    Step(3);
    EXPECT_LT(rb->transform()->position().y, 10.0f);
}

TEST_F(RigidbodyTest, SleepStopsTheBodyAndWakeUpResumesIt) {
    Rigidbody* rb = Ball({0, 10, 0});
    Step(3);
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    const float y = rb->transform()->position().y;
    Step(10);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->transform()->position().y, y);
    // Woken, it takes back saved velocities (the pause service does this) and moves on.
    rb->WakeUp();
    rb->set_velocity({0, -2, 0});
    rb->set_angularVelocity({0, 1, 0});
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(rb->velocity().y, -2.0f, 1e-6f);
    Step(1);
    EXPECT_LT(rb->transform()->position().y, y - 0.04f);
}

TEST_F(RigidbodyTest, BodyAtRestOnTheGroundFallsAsleepAndAPushWakesIt) {
    MakeBox("ground", {0, -1, 0}, {10, 2, 10});
    Rigidbody* rb = Ball({0, 0.5f, 0});
    Step(120);  // 4 s at rest
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    Step(3);
    EXPECT_GT(rb->transform()->position().z, 0.05f);
}

TEST_F(RigidbodyTest, SleepBeforeTheFirstStepHolds) {
    Rigidbody* rb = Ball({0, 10, 0});
    rb->Sleep();
    Step(3);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->transform()->position().y, 10.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransform) {
    Rigidbody* rb = Ball({0, 10, 0});
    rb->set_isKinematic(true);
    Step(3);
    EXPECT_EQ(rb->transform()->position().y, 10.0f);  // no gravity for a kinematic body
    rb->transform()->set_position({5, 5, 5});
    eng::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 20, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    EXPECT_EQ(hit.rigidbody(), rb);
    Step(1);
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-5f);
    EXPECT_EQ(rb->transform()->position(), Vector3(5, 5, 5));
    // Made dynamic again it falls from where it is, keeping its velocity.
    rb->set_isKinematic(false);
    Step(3);
    EXPECT_LT(rb->transform()->position().y, 5.0f);
    EXPECT_NEAR(rb->transform()->position().x, 5.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne) {
    Rigidbody* pusher = Ball({0, 0, 0}, false);
    pusher->set_isKinematic(true);
    Rigidbody* ball = Ball({1.2f, 0, 0}, false);
    Step(1);
    for (int i = 0; i < 10; ++i) {
        pusher->MovePosition(pusher->transform()->position() + Vector3(0.1f, 0, 0));
        Step(1);
    }
    EXPECT_GT(ball->transform()->position().x, 1.5f);
    EXPECT_GT(ball->velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, MovePositionTakesEffectAtTheStep) {
    Rigidbody* rb = Ball({0, 0, 0}, false);
    rb->set_isKinematic(true);
    rb->MovePosition({3, 0, 0});
    rb->MoveRotation(eng::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 0, 0));
    Step(1);
    EXPECT_EQ(rb->transform()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(rb->transform()->rotation(), eng::Quaternion::Euler(0, 90, 0));
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyMovesIt) {
    Rigidbody* rb = Ball({0, 10, 0});
    Step(3);
    rb->transform()->set_position({7, 20, 0});
    Step(1);
    EXPECT_NEAR(rb->transform()->position().x, 7.0f, 1e-4f);
    EXPECT_GT(rb->transform()->position().y, 19.0f);
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheBodyAndReportToIt) {
    // A body whose only collider is on a child object 2 above it lands on that child (hanging
    // below its foot, so it stays upright).
    MakeBox("ground", {0, -1, 0}, {10, 2, 10});
    eng::GameObject* root = eng::GameObject::Create("root");
    root->transform()->set_position({0, 4, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    eng::GameObject* foot = eng::GameObject::Create("foot", root->transform());
    foot->transform()->set_localPosition({0, 2, 0});
    foot->AddComponent<eng::SphereCollider>()->set_radius(0.5f);
    std::vector<std::string> log;
    root->AddComponent<ContactLog>()->log = &log;
    Step(60);
    EXPECT_NEAR(root->transform()->position().y, -1.5f, 0.05f);
    EXPECT_EQ(foot->GetComponent<eng::SphereCollider>()->attachedRigidbody(), rb);
    EXPECT_EQ(CountOf(log, "root collide-enter ground"), 1u);
}

TEST_F(RigidbodyTest, RaysAndContactsNameTheColliderOfTheBodyThatWasHit) {
    // One body, two boxes: one on its own object, one on a child 3 to the right.
    eng::GameObject* root = MakeBox("root", {0, 5, 0}, {1, 1, 1});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->set_useGravity(false);
    eng::GameObject* arm = eng::GameObject::Create("arm", root->transform());
    arm->transform()->set_localPosition({3, 0, 0});
    auto* armBox = arm->AddComponent<eng::BoxCollider>();
    Step(1);
    eng::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, armBox);
    EXPECT_EQ(hit.rigidbody(), rb);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, root->GetComponent<eng::BoxCollider>());
    // A trigger under the arm hears the arm's collider; the body's object hears it too.
    eng::GameObject* zone = MakeSphere("zone", {3, 4.5f, 0}, 0.2f, true);
    std::vector<std::string> log;
    zone->AddComponent<ContactLog>()->log = &log;
    root->AddComponent<ContactLog>()->log = &log;
    Step(1);
    EXPECT_EQ(CountOf(log, "zone enter arm"), 1u);
    EXPECT_EQ(CountOf(log, "root enter zone"), 1u);
}

TEST_F(RigidbodyTest, CollidersStayWhenTheirBodyIsRemoved) {
    Rigidbody* rb = Ball({0, 10, 0});
    Step(3);
    const float y = rb->transform()->position().y;
    eng::GameObject* go = rb->gameObject();
    eng::Destroy(rb);
    Step(10);
    EXPECT_EQ(go->transform()->position().y, y);  // no longer falls
    eng::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), go);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_NEAR(hit.distance, 20 - (y + 0.5f), 1e-3f);
}

TEST_F(RigidbodyTest, CapsuleStandsOnItsEnd) {
    // A capsule 2 high along y with radius 0.5 falls onto the ground and rests with its centre at 1.
    MakeBox("ground", {0, -1, 0}, {10, 2, 10});
    eng::GameObject* go = eng::GameObject::Create("capsule");
    go->transform()->set_position({0, 3, 0});
    auto* cap = go->AddComponent<eng::CapsuleCollider>();
    cap->set_height(2);
    cap->set_radius(0.5f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->set_constraints(RigidbodyConstraints::FreezeRotation);
    Step(60);
    EXPECT_NEAR(go->transform()->position().y, 1.0f, 0.05f);
    // Lying along x, a ray from the side meets its rounded end.
    cap->set_direction(0);
    eng::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(go->transform()->position() + Vector3(10, 0, 0), {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SecondBodyOnAnObjectIsIgnoredWithALogLine) {
    eng::LogCapture log;
    Rigidbody* first = Ball({0, 10, 0});
    Rigidbody* second = first->gameObject()->AddComponent<Rigidbody>();
    second->set_useGravity(false);
    second->set_velocity({100, 0, 0});
    Step(3);
    EXPECT_NEAR(first->transform()->position().y, 9.94114f, 1e-4f);  // as FallsUnderGravity
    EXPECT_NEAR(first->transform()->position().x, 0.0f, 1e-6f);
    EXPECT_EQ(log.Count("more than one Rigidbody"), 1u);
}

TEST_F(RigidbodyTest, BadValuesAreRefused) {
    eng::LogCapture log;
    Rigidbody* rb = Ball({0, 0, 0});
    rb->set_mass(0);
    rb->set_mass(-3);
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
    rb->set_drag(-1);
    EXPECT_FLOAT_EQ(rb->drag(), 0.0f);
    rb->set_velocity({NAN, 0, 0});
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    EXPECT_EQ(log.Count("Rigidbody"), 4u);
}

}  // namespace
}  // namespace tarn::test
