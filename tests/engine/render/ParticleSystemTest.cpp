/*
 * Follows a particle system from emission through ageing to its end, and checks what pausing,
 * stopping and child systems do to it. MakeSystem builds a quiet system whose particles live one
 * second; a test then adds particles with Emit or Play and reads back the count and the playing
 * state. Time moves in two ways: Simulate takes seconds directly, while Step and RunUntil run
 * whole engine frames of 1/30 s, which follow the global time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::ParticleSystem;

class ParticleSystemTest : public tarn::test::EngineFixture {
  protected:
    // A system that does not start by itself, with particles that live one second.
    ParticleSystem* MakeSystem(const std::string& name = "fx") {
        // The scope has to be open before AddComponent. Without it a system is already playing
        // when AddComponent returns, as the parent in PlayOnAwakeAndChildren shows, and
        // playOnAwake = false would come too late.
        eng::BuildScope scope;
        auto* ps = eng::GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = 1.0f;
        ps->main().startSpeed = 0.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmittedParticlesDieWhenTheirLifetimeIsSpent) {
    ParticleSystem* ps = MakeSystem();
    EXPECT_FALSE(ps->IsAlive());
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    // Emit alone makes the system count as playing, without Play; the state falls back by itself
    // once the last particle is gone.
    EXPECT_TRUE(ps->isPlaying());
    // Quarter seconds are exact in binary: 1 - 3 * 0.25 = 0.25 left, then 0.
    for (int i = 0; i < 3; ++i) ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FLOAT_EQ(ps->particles()[0].remainingLifetime, 0.25f);
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, TheFrameStepsParticlesWithScaledTime) {
    ParticleSystem* ps = MakeSystem();
    ps->Emit(2);
    eng::Time::set_timeScale(0);
    // 60 frames are two seconds, twice the lifetime, so the particles would be gone if they aged
    // in unscaled time.
    Step(60);
    EXPECT_EQ(ps->particleCount(), 2);
    eng::Time::set_timeScale(1);
    Step(29);  // 29 / 30 s of the 1 s lifetime
    EXPECT_EQ(ps->particleCount(), 2);
    EXPECT_TRUE(RunUntil([&] { return !ps->IsAlive(); }, 0.1f));
}

TEST_F(ParticleSystemTest, EmitAtAPositionWithTheStartSize) {
    ParticleSystem* ps = MakeSystem();
    // Both ends of the range are set alike, so a size picked between them can only be 3.
    ps->main().startSize.constantMax = 3.0f;
    ps->main().startSize.constantMin = 3.0f;
    EXPECT_EQ(ps->main().startSize.constantMax, 3.0f);
    ParticleSystem::EmitParams at;
    at.applyPosition = true;
    at.position = {1, -2, 3};
    ps->Emit(at, 4);
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->particles()[3].position, eng::Vector3(1, -2, 3));
    EXPECT_EQ(ps->particles()[3].startSize, 3.0f);
    // The cap: room for 6 more of 10.
    ps->main().maxParticles = 10;
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, PlayEmitsOverTimeAndAOneShotEndsAfterItsDuration) {
    ParticleSystem* ps = MakeSystem();
    ps->main().startLifetime = 5.0f;
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->emission().rateOverTime = 10.0f;
    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);  // 10 per second for half a second
    ps->Simulate(0.75f);                // only 0.5 s of it lies inside the duration
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());  // the particles live on
    // The last particle is born by second 1 and ends by second 6; the clock now stands at 1.25 + 5
    // = 6.25. With loop off nothing follows it, so the system stops without a call to Stop.
    ps->Simulate(5.0f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopAndPause) {
    ParticleSystem* ps = MakeSystem();
    ps->main().startLifetime = 5.0f;
    // The rate is not set here, so the count of 10 after one second also fixes the default at 10
    // per second.
    ps->Play();
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Pause();
    EXPECT_FALSE(ps->isPlaying());
    // A paused system ignores even a direct Simulate; a running one would have 20 particles now.
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Play();  // resumes
    ps->Stop();
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);  // no more emitted, none died yet
    ps->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndChildren) {
    auto* root = eng::GameObject::Create("effect");
    auto* parent = root->AddComponent<ParticleSystem>();  // plays on awake
    EXPECT_TRUE(parent->isPlaying());
    ParticleSystem* child = MakeSystem("bubbles");
    child->transform()->SetParent(root->transform());
    parent->Stop();
    EXPECT_FALSE(child->IsAlive());
    child->Emit(1);
    EXPECT_TRUE(parent->IsAlive());  // a child with particles keeps the effect alive
    // No time has passed since the parent began, so it has no particles of its own. The argument
    // false leaves the children out of the answer.
    EXPECT_FALSE(parent->IsAlive(false));
}

}  // namespace
