/*
 * Puts a small scene under a PauseManager and checks what it freezes and what it gives back. The
 * fixture builds a root whose one child carries a rigid body, a script and an animator; the
 * manager sits on an object outside that root. A test registers the root with addParentObject, may
 * exempt a script with addNotObject, and then calls startPause and endPause around its checks.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/screen/PauseManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::PauseManager;

class Swimmer : public eng::Behaviour {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};
// The class name is the string handed to addNotObject, so renaming the class breaks the exclusion
// test.
class FogOnCamera : public eng::Behaviour {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class Pause : public tarn::test::EngineFixture {
  protected:
    eng::GameObject* root = nullptr;
    eng::GameObject* fish = nullptr;
    eng::Rigidbody* body = nullptr;
    Swimmer* swimmer = nullptr;
    eng::Animator* animator = nullptr;
    PauseManager* pause = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        // Without gravity the velocities set below are the only motion, so values read after a
        // pause can be compared with them.
        eng::Physics::set_gravity({0, 0, 0});
        root = eng::GameObject::Create("Summary");
        fish = eng::GameObject::Create("fish", root->transform());
        fish->AddComponent<eng::SphereCollider>();
        body = fish->AddComponent<eng::Rigidbody>();
        swimmer = fish->AddComponent<Swimmer>();
        animator = fish->AddComponent<eng::Animator>();
        pause = eng::GameObject::Create("pause")->AddComponent<PauseManager>();
        Step();
        body->set_velocity({1, 0, 2});
        body->set_angularVelocity({0, 0.5f, 0});
    }
};

TEST_F(Pause, FreezesAndRestoresBodiesScriptsAndAnimators) {
    pause->addParentObject(root, "");
    pause->startPause();
    EXPECT_TRUE(pause->IsPause());
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FALSE(swimmer->enabled());
    EXPECT_FALSE(animator->enabled());
    const eng::Vector3 frozenAt = fish->transform()->position();
    Step(10);
    // The body was moving at (1, 0, 2) when paused, so ten unfrozen frames would have shifted it.
    EXPECT_EQ(fish->transform()->position(), frozenAt);
    pause->endPause();
    EXPECT_FALSE(pause->IsPause());
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_TRUE(swimmer->enabled());
    EXPECT_TRUE(animator->enabled());
    EXPECT_NEAR(body->velocity().z, 2, 1e-4);
    EXPECT_NEAR(body->angularVelocity().y, 0.5f, 1e-4);
}

TEST_F(Pause, ExclusionsAndRepeatedCalls) {
    auto* fog = fish->AddComponent<FogOnCamera>();
    pause->addParentObject(root, "");
    pause->addParentObject(root, "");  // twice: frozen and restored once
    pause->addNotObject(fish, "FogOnCamera");
    pause->startPause();
    // The second start meets a frozen scene: if it recorded afresh, the swimmer would count as
    // disabled and stay off after endPause.
    pause->startPause();
    EXPECT_TRUE(fog->enabled()) << "the named script runs on";
    EXPECT_FALSE(swimmer->enabled());
    EXPECT_TRUE(pause->checkNotPause(fish, "FogOnCamera"));
    pause->endPause();
    pause->endPause();
    EXPECT_TRUE(swimmer->enabled());
    EXPECT_FALSE(pause->IsPause());
    EXPECT_NEAR(body->velocity().x, 1, 1e-4);
}

TEST_F(Pause, SleepingBodiesAndDisabledScriptsStayAsTheyWere) {
    body->Sleep();
    swimmer->set_enabled(false);
    pause->addParentObject(root, "");
    pause->startPause();
    pause->endPause();
    EXPECT_TRUE(body->IsSleeping()) << "an asleep body is neither recorded nor woken";
    EXPECT_FALSE(swimmer->enabled());
}

TEST_F(Pause, MissingRootsAreLoggedKeptAndSkipped) {
    eng::LogCapture log;
    pause->addParentObject(nullptr, "");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "addParentObject null object "));
    EXPECT_EQ(pause->Roots().size(), 1u);
    pause->addParentObject(root, "");
    eng::Destroy(fish);
    pause->startPause();
    pause->endPause();
    // Getting here is the check: both calls went past the null root and the destroyed child.
    SUCCEED();
}

TEST_F(Pause, EndPauseWithoutAPauseChangesNothing) {
    pause->addParentObject(root, "");
    // Switched off by hand with no pause recorded, so an endPause that simply enabled all scripts
    // would show here.
    swimmer->set_enabled(false);
    pause->endPause();
    EXPECT_FALSE(swimmer->enabled());
    EXPECT_FALSE(body->IsSleeping());
}

}  // namespace
