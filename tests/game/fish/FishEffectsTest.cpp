// The fight's world effects: a jump's splashes on the water (with the vibration only before the
// finish), the bubbles on the lure, and the effect holders that remove themselves.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/DestroyEffectParentTimer.h"
#include "game/fish/DestroyEffects.h"
#include "game/fish/EffectManager.h"
#include "game/fish/UVScroller.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

// Runs a hooked fish and small effect objects frame by frame and checks what they spawn, whether
// they vibrate and when they go away. The recording subclass notes the type and position of a
// request and then passes it to the real manager, so effects are still made as usual. The fixture
// builds on the fight fixture, swaps the host for recorders and adds the recording manager before
// a test hooks its fish. The removal tests watch objects through handles that read false once the
// object is destroyed, and they count frames at 30 a second.
class RecordingEffects : public EffectManager {
  public:
    eng::GameObject* callEffect_2(EffectType type, const eng::Vector3& position) override {
        calls.push_back({type, position});
        return EffectManager::callEffect_2(type, position);
    }
    eng::GameObject* callEffect(EffectType type, eng::GameObject* parent) override {
        // The parent's position is copied before the effect is made, so a later move of the parent
        // does not change the entry. A null parent is logged with a default vector instead of
        // being dereferenced.
        calls.push_back({type, parent ? parent->transform()->position() : eng::Vector3()});
        return EffectManager::callEffect(type, parent);
    }
    // Entries stand in call order. Tests clear the list between phases so that index 0 is the
    // first request of the current one.
    std::vector<std::pair<EffectType, eng::Vector3>> calls;
};

class FishEffectsTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        host = eng::Host::InstallRecorders();
        // The device has a vibrator and the game's option is on, so a count of zero in a test
        // comes from the fight's state and not from a switched-off setting.
        host.vibrator->hasVibrator = true;
        GameManager::Instance()->IsVibration(true);
        effects = eng::GameObject::Create("EffectManager")->AddComponent<RecordingEffects>();
    }
    eng::Host::Recorders host{};
    // Not owned: the component belongs to the "EffectManager" object made in SetUp.
    RecordingEffects* effects = nullptr;
};

TEST_F(FishEffectsTest, ASplashVibratesInAFightBeforeTheFinishOnly) {
    Fish* f = Hooked();
    eng::Transform* model = f->transform()->Find("Model");
    auto* events = model->gameObject()->AddComponent<AnimationKeyFrameEffect>();
    events->m_FishRoot = model->Find("Root")->gameObject();
    // The fish is put 0.4 above the water. The splash is expected at (1, 0, 6), so it must take x
    // and z from the fish but not its height.
    f->transform()->set_position({1, 0.4f, 6});
    struct Case {
        Fish::MoveSelectSubPhase sub;
        bool fighting;
        // Only a jump during a fight vibrates. The splash itself is expected once in all four
        // cases.
        size_t vibrations;
    } cases[] = {{Fish::MoveSelectSubPhase::Jump, true, 1},
                 {Fish::MoveSelectSubPhase::Finish, true, 0},
                 {Fish::MoveSelectSubPhase::FinishMove, true, 0},
                 {Fish::MoveSelectSubPhase::Jump, false, 0}};
    for (const Case& c : cases) {
        // Both logs are emptied so that the counts belong to this case alone.
        host.vibrator->calls.clear();
        effects->calls.clear();
        f->NowFightStatus(c.sub);
        fm()->IsFighting(c.fighting);
        events->callEffectSplash00();
        EXPECT_EQ(host.vibrator->calls.size(), c.vibrations) << int(c.sub) << " " << c.fighting;
        // An assertion and not an expectation, because the lines below index entry 0.
        ASSERT_EQ(effects->calls.size(), 1u);
        EXPECT_EQ(effects->calls[0].first, EffectManager::EffectType::Splash00);
        EXPECT_EQ(effects->calls[0].second, eng::Vector3(1, 0, 6));  // on the water
    }
}

TEST_F(FishEffectsTest, AMoveAndARampageBlowBubblesOnTheLure) {
    Fish* f = Hooked();
    f->NowFightStatus(Fish::MoveSelectSubPhase::NextBehaviorDecide);
    // Roll 30 lies past the first 20, which mean a rampage, and inside the range for a move.
    Ints({30});  // Move
    Step();
    ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::DuringMove);
    ASSERT_EQ(effects->calls.size(), 1u);
    EXPECT_EQ(effects->calls[0].first, EffectManager::EffectType::Bubble_fish);
    // The bubble must sit exactly at the lure, not at the fish.
    EXPECT_EQ(effects->calls[0].second, lure->transform()->position());
    // A rampage: one bubble at its decision, then the rampage kind every 0.3 s.
    effects->calls.clear();
    f->NowFightStatus(Fish::MoveSelectSubPhase::NextBehaviorDecide);
    Ints({1, 3});
    // This draw sets a rampage of 1.5 s, so the 0.4 s stepped below ends while it is still
    // running.
    Floats({0.5f});
    Step();
    Step(12);  // 0.4 s of rampage: the next bubble after 0.3 s
    // Only the first two entries matter, so a further bubble does not fail the test.
    ASSERT_GE(effects->calls.size(), 2u);
    EXPECT_EQ(effects->calls[0].first, EffectManager::EffectType::Bubble_fish);
    EXPECT_EQ(effects->calls[1].first, EffectManager::EffectType::Bubble_fish_00);
}

TEST_F(FishEffectsTest, AnEffectHolderIsRemovedAfterHalfASecondOrWhenSwitchedOff) {
    // Held by handle: the holder's memory goes at the end of the frame it is removed in.
    eng::Ref<eng::GameObject> holder = eng::GameObject::Create("Holder");
    eng::GameObject* effect = eng::GameObject::Create("Splash", holder->transform());
    // The timer sits on the child, yet the object it removes is the parent, and the child goes
    // with it.
    effect->AddComponent<DestroyEffectParentTimer>();
    Step(15);  // 0.5 s of timer used up
    EXPECT_TRUE(holder);
    // The two extra frames leave room for the timer to run out just after the 15th.
    Step(2);
    EXPECT_FALSE(holder);

    eng::Ref<eng::GameObject> other = eng::GameObject::Create("Holder2");
    eng::GameObject* effect2 = eng::GameObject::Create("Spray", other->transform());
    auto* timer = effect2->AddComponent<DestroyEffectParentTimer>();
    Step();
    // One frame has used only about 0.03 s of the timer, so the removal must come from switching
    // off. It is checked without another step, so it has to take effect at once.
    timer->set_enabled(false);
    EXPECT_FALSE(other);
}

// Lit and PlayingEmpty pull apart two notions of a finished effect: the first has particles
// without playing, the second plays with a particle count of zero.
enum class EffectsParticleState { None, Spent, Lit, PlayingEmpty };

// A particle system in the given state on obj: none at all; stopped and cleared; not playing but
// with live particles; playing with nothing emitted yet.
void EffectsMakeParticles(eng::GameObject* obj, EffectsParticleState state) {
    if (state == EffectsParticleState::None) return;
    auto* ps = obj->AddComponent<eng::ParticleSystem>();
    // With no emission of its own the system keeps the count the state asks for, zero or three.
    ps->emission().rateOverTime = 0.0f;
    if (state == EffectsParticleState::PlayingEmpty) {
        ps->Play();
        return;
    }
    // Spent and Lit share this starting point, stopped with no particles. Lit then puts three back
    // by hand.
    ps->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (state == EffectsParticleState::Lit) ps->Emit(3);
}

TEST_F(FishEffectsTest, SpentEffectsRemoveThemselvesOrTheirHolder) {
    using PS = EffectsParticleState;
    // The alive checks and the counts differ in one state, playing with nothing emitted: the alive
    // check keeps the effect, while the count takes zero particles as spent and removes it.
    enum class Kind { AliveSelf, AliveParent, CountSelf, CountParent, Timer };
    struct Case {
        const char* name;
        Kind kind;
        PS state;
        // The parent kinds set both flags together, because destroying the holder takes its child
        // along. The self kinds leave the holder standing.
        bool selfGone, holderGone;
    } cases[] = {
        {"alive check, no system", Kind::AliveSelf, PS::None, false, false},
        {"alive check, spent", Kind::AliveSelf, PS::Spent, true, false},
        {"alive check, live particles", Kind::AliveSelf, PS::Lit, false, false},
        {"alive check, playing with none yet", Kind::AliveSelf, PS::PlayingEmpty, false, false},
        {"alive check parent, no system", Kind::AliveParent, PS::None, false, false},
        {"alive check parent, spent", Kind::AliveParent, PS::Spent, true, true},
        {"alive check parent, live particles", Kind::AliveParent, PS::Lit, false, false},
        {"alive check parent, playing with none yet", Kind::AliveParent, PS::PlayingEmpty, false, false},
        {"count, no system", Kind::CountSelf, PS::None, false, false},
        {"count, spent", Kind::CountSelf, PS::Spent, true, false},
        {"count, live particles", Kind::CountSelf, PS::Lit, false, false},
        {"count, playing with none yet", Kind::CountSelf, PS::PlayingEmpty, true, false},
        {"count parent, no system", Kind::CountParent, PS::None, false, false},
        {"count parent, spent", Kind::CountParent, PS::Spent, true, true},
        {"count parent, live particles", Kind::CountParent, PS::Lit, false, false},
        {"count parent, playing with none yet", Kind::CountParent, PS::PlayingEmpty, true, true},
        {"timer not yet run out", Kind::Timer, PS::Spent, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Ref<eng::GameObject> holder = eng::GameObject::Create("Holder");
        eng::Ref<eng::GameObject> effect = eng::GameObject::Create("Effect", holder->transform());
        // The particle system is in place before the destroyer is added, so the destroyer can find
        // it from its first frame.
        EffectsMakeParticles(effect.Get(), c.state);
        switch (c.kind) {
            case Kind::AliveSelf:
                effect->AddComponent<DestroyAliveCheckEffect>();
                break;
            case Kind::AliveParent:
                effect->AddComponent<DestroyAliveCheckEffectParent>();
                break;
            case Kind::CountSelf:
                effect->AddComponent<destroyEffect>();
                break;
            case Kind::CountParent:
                effect->AddComponent<destroyEffectParent>();
                break;
            case Kind::Timer:
                effect->AddComponent<DestroyEffectTimer>();
                break;
        }
        // Two frames are about 0.07 s, well short of the timer's 0.5 s, so the timer row survives
        // even with a spent system.
        Step(2);
        EXPECT_EQ(!effect, c.selfGone);
        EXPECT_EQ(!holder, c.holderGone);
        // The holder is left over in the cases that did not remove it. The step after this
        // finishes the removal before the next case builds objects of the same names.
        if (holder) eng::Destroy(holder.Get());
        Step();
    }
}

TEST_F(FishEffectsTest, ATimedEffectGoesAfterHalfASecondOnlyWithItsParticleSystem) {
    // 30 frames a second: the timer reads 0.5 s for the first frame and runs out on the 16th.
    eng::Ref<eng::GameObject> timed = eng::GameObject::Create("Timed");
    EffectsMakeParticles(timed.Get(), EffectsParticleState::Lit);
    timed->AddComponent<DestroyEffectTimer>();
    eng::Ref<eng::GameObject> bare = eng::GameObject::Create("Bare");
    bare->AddComponent<DestroyEffectTimer>();
    // Fourteen frames and then three more lie on both sides of the 16th, so the test does not hang
    // on the exact frame.
    Step(14);
    EXPECT_TRUE(timed);
    Step(3);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(bare);
}

TEST_F(FishEffectsTest, ASwitchedOffCountingEffectRemovesItself) {
    eng::Ref<eng::GameObject> effect = eng::GameObject::Create("Effect");
    EffectsMakeParticles(effect.Get(), EffectsParticleState::Lit);
    auto* destroyer = effect->AddComponent<destroyEffect>();
    // Three live particles keep the effect through this frame, which shows that the later removal
    // comes from switching off.
    Step();
    ASSERT_TRUE(effect);
    destroyer->set_enabled(false);
    Step();
    EXPECT_FALSE(effect);
}

TEST_F(FishEffectsTest, ASimpleEffectGoesOnTheFirstFrameWithoutAPlayingAnimation) {
    eng::Ref<eng::GameObject> unset = eng::GameObject::Create("Unset");
    unset->AddComponent<SimpleEffect>();
    eng::Ref<eng::GameObject> still = eng::GameObject::Create("Still");
    // The two objects cover both ways of having nothing to play: no animation assigned, and one
    // assigned but never started.
    still->AddComponent<SimpleEffect>()->targetAnimation = still->AddComponent<eng::Animation>();
    Step();
    EXPECT_FALSE(unset);
    EXPECT_FALSE(still);
}

TEST_F(FishEffectsTest, TheTextureScrollCycleRunsByItsPeriodAndSign) {
    // Steps of 0.3 s on a two-second cycle: the offset rises by 0.15 a step to 0.9, then the
    // running time passes 2 and starts again; a negative period runs the same cycle down from 1.
    struct Case {
        float period;
        float expected[8];
    } cases[] = {
        {2.0f, {0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 0.0f}},
        {-2.0f, {1.0f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f, 1.0f}},
        {0.0f, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        float t = 0.0f;
        // The call returns the offset for the current t and then advances t. With a period of 2
        // the seventh call sees 1.8, returns 0.9 and leaves 2.1, so the eighth starts from 0. The
        // excess of 0.1 is dropped; carried over, it would give 0.05 and fail.
        for (float want : c.expected) EXPECT_NEAR(UVScroller::Step(t, c.period, 0.3f), want, 1e-4f);
        // A zero period must leave the running time alone as well as return 0, so t does not grow
        // unseen.
        if (c.period == 0.0f) {
            EXPECT_EQ(t, 0.0f);
        }
    }
}

TEST_F(FishEffectsTest, TheTextureScrollerMovesEveryMaterialsOffsetEachPhysicsStep) {
    eng::GameObject* water = eng::GameObject::Create("Water");
    auto* renderer = water->AddComponent<eng::MeshRenderer>();
    renderer->set_sharedMaterials({std::make_shared<eng::Material>(), std::make_shared<eng::Material>()});
    auto* scroller = water->AddComponent<UVScroller>();
    // A cycle of 20 s is far longer than ten frames, so no restart can blur the comparison below.
    // The opposite signs test both directions at once.
    scroller->scrollFrameU = 20.0f;
    scroller->scrollFrameV = -20.0f;
    Step(10);
    const float dt = eng::Time::fixedDeltaTime();
    // More than one step's time means that the offset below is above zero, so materials left
    // untouched would fail.
    ASSERT_GT(scroller->mNowFrameU, dt);  // some steps ran, none past the cycle
    ASSERT_LT(scroller->mNowFrameU, 20.0f);
    // The offset is the running time before the last step's advance.
    const float before = scroller->mNowFrameU - dt;
    for (const auto& material : renderer->materials()) {
        // With a running time of 0.3 before the last advance, x would be 0.015 and y 0.985.
        EXPECT_NEAR(material->mainTextureOffset().x, before / 20.0f, 1e-4f);
        EXPECT_NEAR(material->mainTextureOffset().y, 1.0f - before / 20.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace tarn
