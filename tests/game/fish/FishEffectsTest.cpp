// The fight's world effects: a jump's splashes on the water (with the vibration only before the
// finish), the bubbles on the lure, and the effect holders that remove themselves.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "game/fish/AnimationKeyFrameEffect.h"
#include "game/fish/DestroyEffectParentTimer.h"
#include "game/fish/EffectManager.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

class RecordingEffects : public EffectManager {
  public:
    eng::GameObject* callEffect_2(EffectType type, const eng::Vector3& position) override {
        calls.push_back({type, position});
        return EffectManager::callEffect_2(type, position);
    }
    eng::GameObject* callEffect(EffectType type, eng::GameObject* parent) override {
        calls.push_back({type, parent ? parent->transform()->position() : eng::Vector3()});
        return EffectManager::callEffect(type, parent);
    }
    std::vector<std::pair<EffectType, eng::Vector3>> calls;
};

class FishEffectsTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        host = eng::Host::InstallRecorders();
        host.vibrator->hasVibrator = true;
        GameManager::Instance()->IsVibration(true);
        effects = eng::GameObject::Create("EffectManager")->AddComponent<RecordingEffects>();
    }
    eng::Host::Recorders host{};
    RecordingEffects* effects = nullptr;
};

TEST_F(FishEffectsTest, ASplashVibratesInAFightBeforeTheFinishOnly) {
    Fish* f = Hooked();
    eng::Transform* model = f->transform()->Find("Model");
    auto* events = model->gameObject()->AddComponent<AnimationKeyFrameEffect>();
    events->m_FishRoot = model->Find("Root")->gameObject();
    f->transform()->set_position({1, 0.4f, 6});
    struct Case {
        Fish::MoveSelectSubPhase sub;
        bool fighting;
        size_t vibrations;
    } cases[] = {{Fish::MoveSelectSubPhase::Jump, true, 1},
                 {Fish::MoveSelectSubPhase::Finish, true, 0},
                 {Fish::MoveSelectSubPhase::FinishMove, true, 0},
                 {Fish::MoveSelectSubPhase::Jump, false, 0}};
    for (const Case& c : cases) {
        host.vibrator->calls.clear();
        effects->calls.clear();
        f->NowFightStatus(c.sub);
        fm()->IsFighting(c.fighting);
        events->callEffectSplash00();
        EXPECT_EQ(host.vibrator->calls.size(), c.vibrations) << int(c.sub) << " " << c.fighting;
        ASSERT_EQ(effects->calls.size(), 1u);
        EXPECT_EQ(effects->calls[0].first, EffectManager::EffectType::Splash00);
        EXPECT_EQ(effects->calls[0].second, eng::Vector3(1, 0, 6));  // on the water
    }
}

TEST_F(FishEffectsTest, AMoveAndARampageBlowBubblesOnTheLure) {
    Fish* f = Hooked();
    f->NowFightStatus(Fish::MoveSelectSubPhase::NextBehaviorDecide);
    Ints({30});  // Move
    Step();
    ASSERT_EQ(f->NowFightStatus(), Fish::MoveSelectSubPhase::DuringMove);
    ASSERT_EQ(effects->calls.size(), 1u);
    EXPECT_EQ(effects->calls[0].first, EffectManager::EffectType::Bubble_fish);
    EXPECT_EQ(effects->calls[0].second, lure->transform()->position());
    // A rampage: one bubble at its decision, then the rampage kind every 0.3 s.
    effects->calls.clear();
    f->NowFightStatus(Fish::MoveSelectSubPhase::NextBehaviorDecide);
    Ints({1, 3});
    Floats({0.5f});
    Step();
    Step(12);  // 0.4 s of rampage: the next bubble after 0.3 s
    ASSERT_GE(effects->calls.size(), 2u);
    EXPECT_EQ(effects->calls[0].first, EffectManager::EffectType::Bubble_fish);
    EXPECT_EQ(effects->calls[1].first, EffectManager::EffectType::Bubble_fish_00);
}

TEST_F(FishEffectsTest, AnEffectHolderIsRemovedAfterHalfASecondOrWhenSwitchedOff) {
    // Held by handle: the holder's memory goes at the end of the frame it is removed in.
    eng::Ref<eng::GameObject> holder = eng::GameObject::Create("Holder");
    eng::GameObject* effect = eng::GameObject::Create("Splash", holder->transform());
    effect->AddComponent<DestroyEffectParentTimer>();
    Step(15);  // 0.5 s of timer used up
    EXPECT_TRUE(holder);
    Step(2);
    EXPECT_FALSE(holder);

    eng::Ref<eng::GameObject> other = eng::GameObject::Create("Holder2");
    eng::GameObject* effect2 = eng::GameObject::Create("Spray", other->transform());
    auto* timer = effect2->AddComponent<DestroyEffectParentTimer>();
    Step();
    timer->set_enabled(false);
    EXPECT_FALSE(other);
}

}  // namespace
}  // namespace tarn
