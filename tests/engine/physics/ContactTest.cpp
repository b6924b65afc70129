// Trigger and collision reports: enter, stay every fixed step, exit, the order of delivery, the layer
// matrix, handlers that destroy things, and a fresh world per engine.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {
namespace {

using eng::Physics;
using eng::Vector3;

class ContactTest : public EngineFixture {
  protected:
    std::vector<std::string> log;
    ContactLog* Listen(eng::GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
};

TEST_F(ContactTest, TriggerStaysEveryFixedStepAndEntersAndExitsOnce) {
    eng::GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<eng::BoxCollider>()->set_isTrigger(true);
    Listen(zone);
    eng::GameObject* ball = MakeSphere("ball", {0, 0, 0}, 0.25f);
    Listen(ball);
    auto* counter = eng::GameObject::Create("counter")->AddComponent<StepCounter>();

    Step(6);  // 1/30 s frames and 0.02 s steps: 10 steps in 6 frames
    const int inside = counter->steps;
    ASSERT_EQ(inside, 10);
    // Enter on the first step, stay on each one after it, on both sides.
    EXPECT_EQ(CountOf(log, "zone enter ball"), 1u);
    EXPECT_EQ(CountOf(log, "ball enter zone"), 1u);
    EXPECT_EQ(CountOf(log, "zone stay ball"), size_t(inside - 1));
    EXPECT_EQ(CountOf(log, "ball stay zone"), size_t(inside - 1));
    EXPECT_EQ(log[0], "zone enter ball");
    EXPECT_EQ(log[1], "ball enter zone");

    log.clear();
    ball->transform()->set_position({5, 0, 0});
    Step(3);
    EXPECT_EQ(CountOf(log, "zone exit ball"), 1u);
    EXPECT_EQ(CountOf(log, "ball exit zone"), 1u);
    EXPECT_EQ(log.size(), 2u);

    // Time scale 0: no steps, so nothing at all, even back inside.
    log.clear();
    ball->transform()->set_position({0, 0, 0});
    eng::Time::set_timeScale(0);
    Step(5);
    EXPECT_TRUE(log.empty());
    eng::Time::set_timeScale(1);
    Step(1);
    EXPECT_EQ(CountOf(log, "zone enter ball"), 1u);
}

// Triggers that nobody hears are not worked out; a handler added later hears the contact from the
// next step on, on its own object or on its body's.
TEST_F(ContactTest, UnheardTriggerIsHeardOnceAHandlerArrives) {
    eng::GameObject* ground = MakeBox("ground", {0, 0, 0}, {10, 1, 10}, 8);
    eng::GameObject* fish = MakeSphere("fish", {0, 0.5f, 0}, 0.3f, true);
    Step(3);
    EXPECT_TRUE(log.empty());
    Listen(fish);
    Step(1);
    EXPECT_EQ(CountOf(log, "fish enter ground"), 1u);

    log.clear();
    eng::GameObject* boat = eng::GameObject::Create("boat");
    boat->transform()->set_position({3, 0.5f, 0});
    boat->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
    eng::GameObject* hull = MakeSphere("hull", {3, 0.5f, 0}, 0.3f, true);
    hull->transform()->SetParent(boat->transform());
    Step(2);
    EXPECT_EQ(CountOf(log, "boat enter ground"), 0u);
    Listen(boat);
    Step(1);
    EXPECT_EQ(CountOf(log, "boat enter ground"), 1u) << "the body's object hears its child trigger";
    EXPECT_EQ(CountOf(log, "ground enter fish"), 0u);
    (void)ground;
}

TEST_F(ContactTest, DisabledOrDeactivatedColliderGivesItsExit) {
    eng::GameObject* zone = MakeSphere("zone", {0, 0, 0}, 1, true);
    Listen(zone);
    eng::GameObject* ball = MakeSphere("ball", {0.5f, 0, 0}, 0.25f);
    Listen(ball);
    Step(1);
    ASSERT_EQ(CountOf(log, "zone enter ball"), 1u);
    log.clear();
    ball->GetComponent<eng::SphereCollider>()->set_enabled(false);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone exit ball", "ball exit zone"}));
    log.clear();
    ball->GetComponent<eng::SphereCollider>()->set_enabled(true);
    Step(1);
    EXPECT_EQ(CountOf(log, "zone enter ball"), 1u);
    log.clear();
    // An inactive object hears nothing; the other side hears the exit.
    ball->SetActive(false);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone exit ball"}));
}

TEST_F(ContactTest, DisabledBehaviourStillHearsContacts) {
    eng::GameObject* zone = MakeSphere("zone", {0, 0, 0}, 1, true);
    Listen(zone)->set_enabled(false);
    MakeSphere("ball", {0.5f, 0, 0}, 0.25f);
    Step(1);
    EXPECT_EQ(CountOf(log, "zone enter ball"), 1u);
}

TEST_F(ContactTest, DeliveryFollowsTheCreationOrderOfEachPair) {
    // All overlap at the origin; created in the order c, a, b, d. Pairs go out by (first created,
    // second created): (c,a) (c,b) (c,d) (a,b) (a,d) (b,d), each side in that order.
    auto build = [&] {
        for (const char* name : {"c", "a", "b", "d"}) Listen(MakeSphere(name, {0, 0, 0}, 0.5f, true));
    };
    const std::vector<std::string> expected = {"c enter a", "a enter c", "c enter b", "b enter c",
                                               "c enter d", "d enter c", "a enter b", "b enter a",
                                               "a enter d", "d enter a", "b enter d", "d enter b"};
    build();
    Step(1);
    EXPECT_EQ(log, expected);

    // The same in a fresh engine, with the objects spread differently in space.
    log.clear();
    {
        eng::Engine second;
        build();
        second.Step();
    }
    EXPECT_EQ(log, expected);
}

class Collector : public eng::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    bool immediate = false;
    void OnTriggerEnter(eng::Collider* other) override {
        if (other->gameObject()->name() != "coin") return;
        log->push_back(gameObject()->name() + " takes " + other->gameObject()->name());
        if (immediate)
            eng::DestroyImmediate(other->gameObject());
        else
            eng::Destroy(other->gameObject());
    }
};

TEST_F(ContactTest, HandlerMayDestroyTheOtherObject) {
    for (bool immediate : {false, true}) {
        log.clear();
        // Order: keeper (1), coin (2), watcher (3). The keeper's enter with the coin comes first and
        // destroys it: the coin's own report and the coin-watcher pair are dropped, and no exit
        // follows later.
        eng::GameObject* keeper = MakeSphere("keeper", {0, 0, 0}, 1, true);
        auto* collector = keeper->AddComponent<Collector>();
        collector->log = &log;
        collector->immediate = immediate;
        eng::GameObject* coin = MakeSphere("coin", {0.5f, 0, 0}, 0.25f);
        Listen(coin);
        eng::GameObject* watcher = MakeSphere("watcher", {0.5f, 0, 0}, 1, true);
        Listen(watcher);
        Step(3);
        EXPECT_EQ(CountOf(log, "keeper takes coin"), 1u) << immediate;
        EXPECT_EQ(CountOf(log, "coin enter keeper"), 0u) << immediate;
        EXPECT_EQ(CountOf(log, "watcher enter coin"), 0u) << immediate;
        EXPECT_EQ(CountOf(log, "watcher exit coin"), 0u) << immediate;
        EXPECT_EQ(CountOf(log, "watcher enter keeper"), 1u) << immediate;
        EXPECT_GE(CountOf(log, "watcher stay keeper"), 1u) << immediate;
        eng::DestroyImmediate(keeper);
        eng::DestroyImmediate(watcher);
    }
}

class SelfDestroyer : public eng::Behaviour {
  public:
    int* calls = nullptr;
    void OnTriggerStay(eng::Collider*) override {
        ++*calls;
        eng::Destroy(gameObject());
    }
};

TEST_F(ContactTest, HandlerMayDestroyItsOwnObject) {
    int calls = 0;
    eng::GameObject* zone = MakeSphere("zone", {0, 0, 0}, 1, true);
    eng::Ref<eng::GameObject> ref(zone);
    // Two on the same object: once the first has destroyed it, neither hears anything more.
    zone->AddComponent<SelfDestroyer>()->calls = &calls;
    zone->AddComponent<SelfDestroyer>()->calls = &calls;
    Listen(MakeSphere("ball", {0, 0, 0}, 0.25f));
    Listen(MakeSphere("ball2", {0, 0, 0}, 0.25f));
    Step(1);  // one step: enters only
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountOf(log, "ball enter zone"), 1u);
    log.clear();
    Step(1);  // two steps: the first stay destroys the zone
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
    // The balls heard nothing of the dying zone, and no exit follows.
    Step(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, LayerMatrixKeepsLayersApart) {
    // Layers 9 and 10 ignore each other; 9 and 11 do not.
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 10));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 11));
    Listen(MakeSphere("zone", {0, 0, 0}, 1, true, 9));
    MakeSphere("ignored", {0, 0, 0}, 0.25f, false, 10);
    MakeSphere("seen", {0, 0, 0}, 0.25f, false, 11);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter seen"}));

    // Falling bodies: one passes through the ground of an ignored layer, the other lands.
    Physics::IgnoreLayerCollision(8, 10);
    MakeBox("ground", {0, -1, 20}, {20, 2, 20}, 8);
    auto drop = [](const char* name, float x, int layer) {
        eng::GameObject* go = MakeSphere(name, {x, 1, 20}, 0.5f, false, layer);
        go->AddComponent<eng::Rigidbody>();
        return go;
    };
    eng::GameObject* through = drop("through", -3, 10);
    eng::GameObject* lands = drop("lands", 3, 0);
    Step(45);
    EXPECT_LT(through->transform()->position().y, -1.0f);
    EXPECT_NEAR(lands->transform()->position().y, 0.5f, 0.05f);
    // Matrix changes take effect on pairs already in contact.
    log.clear();
    Physics::IgnoreLayerCollision(9, 10, false);
    Physics::IgnoreLayerCollision(9, 11, true);
    Step(1);
    EXPECT_EQ(CountOf(log, "zone enter ignored"), 1u);
    EXPECT_EQ(CountOf(log, "zone exit seen"), 1u);
}

TEST_F(ContactTest, CollisionReportsTheOtherObjectsTagAndLayer) {
    eng::GameObject* ground = MakeBox("obstacle", {0, -1, 0}, {20, 2, 20}, 28);
    ground->set_tag("Boat");
    ContactLog* groundLog = Listen(ground);
    eng::GameObject* ball = MakeSphere("ball", {0, 2, 0}, 0.5f);
    ball->set_tag("Lure");
    ball->AddComponent<eng::Rigidbody>();
    ContactLog* ballLog = Listen(ball);
    Step(60);
    EXPECT_EQ(CountOf(log, "ball collide-enter obstacle"), 1u);
    EXPECT_EQ(CountOf(log, "obstacle collide-enter ball"), 1u);
    EXPECT_GT(CountOf(log, "ball collide-stay obstacle"), 10u);
    EXPECT_EQ(CountOf(log, "ball collide-exit obstacle"), 0u);
    EXPECT_EQ(ballLog->tagSeen, "Boat");
    EXPECT_EQ(ballLog->layerSeen, 28);
    EXPECT_EQ(eng::LayerMask::LayerToName(ballLog->layerSeen), "Obstacle");
    EXPECT_EQ(groundLog->tagSeen, "Lure");
    EXPECT_TRUE(groundLog->lastHadRigidbody);
    EXPECT_FALSE(ballLog->lastHadRigidbody);
    // The normal points from the other collider towards the receiver.
    ASSERT_FALSE(ballLog->lastContacts.empty());
    EXPECT_NEAR(ballLog->lastContacts[0].normal.y, 1.0f, 1e-3f);
    ASSERT_FALSE(groundLog->lastContacts.empty());
    EXPECT_NEAR(groundLog->lastContacts[0].normal.y, -1.0f, 1e-3f);
    // Once the ball has fallen asleep on the ground, the stays go on every step.
    Step(120);
    ASSERT_TRUE(ball->GetComponent<eng::Rigidbody>()->IsSleeping());
    auto* counter = eng::GameObject::Create("counter")->AddComponent<StepCounter>();
    Step(1);  // the counter starts
    const int before = counter->steps;
    log.clear();
    Step(3);
    EXPECT_EQ(CountOf(log, "ball collide-stay obstacle"), size_t(counter->steps - before));
    // Lifted off: one exit each.
    log.clear();
    ball->transform()->set_position({0, 5, 0});
    ball->GetComponent<eng::Rigidbody>()->set_useGravity(false);
    ball->GetComponent<eng::Rigidbody>()->set_velocity(Vector3::zero());
    Step(2);
    EXPECT_EQ(CountOf(log, "ball collide-exit obstacle"), 1u);
    EXPECT_EQ(CountOf(log, "obstacle collide-exit ball"), 1u);
}

TEST_F(ContactTest, TwoStaticCollidersNeverTouch) {
    Listen(MakeBox("a", {0, 0, 0}, {1, 1, 1}));
    Listen(MakeBox("b", {0.5f, 0, 0}, {1, 1, 1}));
    Step(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, KinematicBodyTouchingStaticWaterIsReported) {
    eng::GameObject* water = MakeBox("water", {0, -1, 0}, {10, 2, 10}, 4);
    water->set_tag("Water");
    eng::GameObject* lure = MakeSphere("lure", {0, 3, 0}, 0.1f);
    lure->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
    ContactLog* l = Listen(lure);
    Step(3);
    EXPECT_TRUE(log.empty());
    lure->transform()->set_position({0, 0.05f, 0});
    Step(1);
    EXPECT_EQ(CountOf(log, "lure collide-enter water"), 1u);
    EXPECT_EQ(l->tagSeen, "Water");
}

TEST_F(ContactTest, NewEngineStartsWithAnEmptyWorldAndDefaults) {
    MakeBox("box", {0, 0, 10}, {2, 2, 2});
    Physics::set_gravity({0, -1, 0});
    eng::LayerMask::SetLayerName(20, "Twenty");
    Physics::IgnoreLayerCollision(0, 0);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    {
        eng::Engine second;
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
        EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-5f);
        EXPECT_EQ(eng::LayerMask::NameToLayer("Twenty"), -1);
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
        // And it steps: its hook was added to this engine.
        eng::GameObject* ball = MakeSphere("ball", {0, 0, 0}, 0.5f);
        ball->AddComponent<eng::Rigidbody>();
        second.Step();
        EXPECT_LT(ball->transform()->position().y, 0.0f);
    }
}

}  // namespace
}  // namespace tarn::test
