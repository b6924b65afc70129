// The registry itself: indices in registration order, absent entries, the purge, the resets and the
// hooked-fish accessors.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

// These tests call the fish manager directly on a small registry and check what it answers or what
// it does to the fish. They mostly create fish, step the scene, then call the manager and read
// back indices, phases, flags or positions. Creation order matters because it becomes index order,
// and draws queued with Floats must be in place before the step or call that uses them.
class FishRegistryTest : public test::RegistryFixture {};

TEST_F(FishRegistryTest, IndicesAndAbsentEntries) {
    std::vector<Fish*> fish;
    for (int i = 0; i < 5; ++i) fish.push_back(Bass({float(i), 0, 0}));
    Step();
    struct Case {
        int index;
        eng::GameObject* object;
    };
    const Case cases[] = {
        {-1, nullptr}, {0, fish[0]->gameObject()}, {4, fish[4]->gameObject()}, {5, nullptr}, {1000, nullptr}};
    // Capture opens ahead of the first bad lookup; opened any later, it could miss the single
    // report and count none.
    eng::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(fm()->getFishGameObject(c.index), c.object) << c.index;
    EXPECT_FALSE(fm()->checkFishBox(7));
    // Two indices past the end and one more query: one report; -1 means none and is not one.
    EXPECT_EQ(log.Count("outside the 5 fish"), 1u);

    // Two destroyed neighbours: both go in one purge, and the later fish move down by two.
    eng::Destroy(fish[1]->gameObject());
    eng::Destroy(fish[2]->gameObject());
    // A destroyed fish leaves a hole: index 1 answers null while the count stays 5, so the other
    // indices still name the same fish until the purge. After it, old index 3 is 1 and old index 4
    // is 2, so no index may be kept across NoneFishClear.
    EXPECT_EQ(fm()->getFishGameObject(1), nullptr);
    EXPECT_EQ(fm()->getRegisterFishCount(), 5);
    fm()->NoneFishClear();
    EXPECT_EQ(fm()->getRegisterFishCount(), 3);
    EXPECT_EQ(fm()->getFishGameObject(0), fish[0]->gameObject());
    EXPECT_EQ(fm()->getFishGameObject(1), fish[3]->gameObject());
    EXPECT_EQ(fm()->getFishGameObject(2), fish[4]->gameObject());
}

TEST_F(FishRegistryTest, ResetAppealPoint) {
    fm();
    Step();  // no fish: the choice moves on to scanning
    ASSERT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::CheckAppealPoint);
    // On an empty registry the reset leaves the phase alone; with two fish, at the end of this
    // test, it goes back to Init.
    fm()->resetAppealPoint();
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::CheckAppealPoint);

    Fish* a = Bass({1, 0, 0});
    Fish* b = Bass({2, 0, 0});
    Step();
    // The two fish differ in points and state, so a reset that reached only the leading one would
    // fail.
    a->AppealPoint(70);
    a->FishStateType(State::Noticed);
    b->AppealPoint(20);
    b->FishStateType(State::LossInterest);
    fm()->resetAppealPoint();
    EXPECT_FLOAT_EQ(a->AppealPoint(), 0.0f);
    EXPECT_FLOAT_EQ(b->AppealPoint(), 0.0f);
    EXPECT_EQ(a->FishStateType(), State::Normal);
    EXPECT_EQ(b->FishStateType(), State::Normal);
    EXPECT_EQ(fm()->SelectPhase(), FishManager::FishSelectPhase::Init);
}

TEST_F(FishRegistryTest, HookedFishAccessorsWithoutAFish) {
    // -1 stands for no hooked fish, which keeps 0 free as a real gauge reading, as the second half
    // checks.
    EXPECT_FLOAT_EQ(fm()->getFightFishCurrentLife(), -1.0f);
    EXPECT_FLOAT_EQ(fm()->getFightFishMaxLife(), -1.0f);
    EXPECT_FLOAT_EQ(fm()->getTensionGaugeValue(), -1.0f);
    // These three return nothing; getting past them without a hooked fish is the check.
    fm()->setTensionGaugeValue(10);
    fm()->ChangeFightFishAquaticMaterial();
    fm()->ChangeFightFishUnderWaterMaterial();
    EXPECT_EQ(fm()->getFightFishRoot(), nullptr);
    EXPECT_FALSE(fm()->IsRampageFlag());

    Fish* fish = Bass({1, 0, 0});
    Step();
    fm()->FightFish(fish->gameObject());
    fm()->setTensionGaugeValue(0);
    EXPECT_FLOAT_EQ(fm()->getTensionGaugeValue(), 0.0f);
    EXPECT_FLOAT_EQ(fm()->getFightFishMaxLife(), fish->FishMaxtLife());
    ASSERT_NE(fm()->getFightFishRoot(), nullptr);
    EXPECT_EQ(fm()->getFightFishRoot()->name(), "Root");
    // The camera going above the water swaps the hooked fish's looks, and back.
    auto* renderer = fish->m_Renderer.Get();
    // Taken before the first swap, as the reference for the way back.
    const auto underwater = renderer->sharedMaterial();
    fm()->ChangeFightFishAquaticMaterial();
    EXPECT_EQ(renderer->sharedMaterial(), fish->m_AquaticMaterial);
    fm()->ChangeFightFishUnderWaterMaterial();
    EXPECT_EQ(renderer->sharedMaterial(), underwater);
    // The manager still has this fish as the hooked one when it is destroyed, and must then answer
    // as if none were hooked.
    eng::Destroy(fish->gameObject());
    EXPECT_FLOAT_EQ(fm()->getFightFishCurrentLife(), -1.0f);
}

TEST_F(FishRegistryTest, RangeBoxFlagsGoDownTogether) {
    Fish* a = Bass({1, 0, 0});
    Fish* b = Bass({2, 0, 0});
    Step();
    a->IsBoxFish(true);
    b->IsBoxFish(true);
    fm()->StartFightFlagDownHitBox();
    EXPECT_FALSE(a->IsBoxFish());
    EXPECT_FALSE(b->IsBoxFish());
}

TEST_F(FishRegistryTest, TutorialForcedFishGoesNextToTheCastPoint) {
    // The flag is up only while the first fish is created. That alone marks it as the forced one,
    // since the flag is down again when the move is asked for.
    GameManager::Instance()->TutorialForcedFishFlag = true;
    Fish* forced = Bass({30, 0, 0});
    GameManager::Instance()->TutorialForcedFishFlag = false;
    Fish* other = Bass({31, 0, 0});
    Step();
    // Read after the step, with no frame in between, so the exact comparison below sees only what
    // the move itself did.
    const eng::Vector3 before = other->transform()->position();
    PlayerManager::Instance()->CastingInfo().castPoint = {10, 0, 20};
    Floats({0.25f, 0.75f});
    fm()->TutorialForcedMoveFish();
    const eng::Vector3 at = forced->transform()->position();
    // The fish lands 0.75 short of the cast point in x (10 - 0.75) and 0.25 short in z (20 -
    // 0.25), at height -0.5 instead of the cast point's 0.
    EXPECT_FLOAT_EQ(at.x, 9.25f);
    EXPECT_FLOAT_EQ(at.y, -0.5f);
    EXPECT_FLOAT_EQ(at.z, 19.75f);
    EXPECT_EQ(other->transform()->position(), before);
}

TEST_F(FishRegistryTest, TimeUpSendsSearchingFishBack) {
    Fish* fish = Bass({1, 0, 0});
    Step();
    fish->AppealPoint(60);
    Floats({0});
    Step(3);  // chosen, set going, in LureSearch
    ASSERT_EQ(fish->FishPhase(), Fish::Phase::LureSearch);
    // Not fighting: only the reset.
    fm()->timeUpInit(true);
    EXPECT_EQ(fish->FishPhase(), Fish::Phase::LureSearch);
    EXPECT_EQ(fish->FishStateType(), State::Normal);
    fm()->IsFighting(true);
    // During a fight the fish is also taken off the lure: its phase goes to Wait, and Fish is
    // disabled while SchoolChild is enabled.
    fm()->timeUpInit(false);
    EXPECT_EQ(fish->FishPhase(), Fish::Phase::Wait);
    EXPECT_FALSE(fish->enabled());
    EXPECT_TRUE(fish->GetComponent<SchoolChild>()->enabled());
}

}  // namespace
}  // namespace tarn
