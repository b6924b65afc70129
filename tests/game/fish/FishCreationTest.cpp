// A fish's creation: registration, and the draws of weight, life, thresholds, length and scale in
// their order (r, then k, then j), worked out by hand from the rules.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishModel.h"
#include "game/fish/FishTemplates.h"
#include "game/fish/SchoolChild.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "tests/game/fish/FishTestSupport.h"

namespace tarn {
namespace {

// Names what the fish's trigger meets.
class TouchLog : public eng::Behaviour {
  public:
    std::vector<std::string> met;
    void OnTriggerEnter(eng::Collider* other) override { met.push_back(other->gameObject()->name()); }
};

class FishCreationTest : public test::FishFixture {
  protected:
    Fish* MakeFish(const char* kind, SchoolChild::SizeType size) {
        eng::GameObject* go = FishTemplates::Instantiate(kind);
        go->GetComponent<SchoolChild>()->setSizeType(size);
        return go->GetComponent<Fish>();
    }
};

TEST_F(FishCreationTest, DrawsFollowTheRulesInOrder) {
    // Every kind: 1000 ± 200 g, 30 ± 5 cm, reference scale 1, scale range 0.1.
    FishAssetCache<FishInfoTbl::Table>::Provide(FishInfoTbl::AssetPath,
                                                test::UniformFishInfo(1000, 200, 30, 5));
    using S = SchoolChild::SizeType;
    struct Case {
        const char* kind;
        S size;
        float r, k, j;
        float weight, life, noticed, interest, over, length, scale;
    };
    const Case cases[] = {
        // 0.75·400 − 200 = +100 g → 1100 g, band [1000, 2000): 300 × 1.0; thresholds × 1.25; j = 0 → 32.5 cm.
        {"LargeMouthBass", S::Middle, 0.75f, 1.0f, 0.5f, 1100, 300, 62.5f, 100, 162.5f, 32.5f, 1.05f},
        // r = 0 with j = −0.1: the length falls to average − 1.2 × range (24 cm).
        {"LargeMouthBass", S::Middle, 0.0f, 1.0f, 0.0f, 800, 150, 62.5f, 100, 162.5f, 24.0f, 0.88f},
        // r = 1 with j = +0.1: q is capped at 1, the length at average + range.
        {"BlueGill", S::Small, 1.0f, 0.8f, 1.0f, 1200, 300 * 0.8f, 20 * 0.8f, 50 * 0.8f, 130 * 0.8f, 35.0f,
         1.1f},
        // A monster walleye: life × 1.5, thresholds × 2 × k, over-appeal from 1350.
        {"Walleye", S::Monster, 0.5f, 1.2f, 0.5f, 1000, 300 * 1.5f, 50 * 2.4f, 80 * 2.4f, 1350 * 2.4f, 30.0f,
         1.0f},
    };
    for (const Case& c : cases) {
        Floats({c.r, c.k, c.j});
        Fish* fish = MakeFish(c.kind, c.size);
        Step();  // the creation step runs before the first frame's update
        SCOPED_TRACE(c.kind);
        EXPECT_FALSE(fish->enabled());
        EXPECT_EQ(fish->SizeType(), c.size);
        EXPECT_FLOAT_EQ(fish->Weight(), c.weight);
        EXPECT_FLOAT_EQ(fish->AverageWeight(), 1000.0f);
        EXPECT_FLOAT_EQ(fish->FishMaxtLife(), c.life);
        EXPECT_FLOAT_EQ(fish->FishCurrentLife(), c.life);
        EXPECT_FLOAT_EQ(fish->NoticedValue(), c.noticed);
        EXPECT_FLOAT_EQ(fish->InterestDecisionValue(), c.interest);
        EXPECT_FLOAT_EQ(fish->OverAppealValue(), c.over);
        EXPECT_NEAR(fish->CentimeterSize(), c.length, 1e-4f);
        EXPECT_NEAR(fish->transform()->localScale().x, c.scale, 1e-5f);
    }
    EXPECT_EQ(FishManager::Instance()->FishCount(), 4);
    EXPECT_EQ(random().PendingFloats(), 0u);
}

TEST_F(FishCreationTest, LifeAndGaugeBandsAtTheirEdges) {
    // 600 ± 100 g: r = 0 gives exactly 500 g, which is in life band [500, 1000) and gauge band [0, 500].
    FishAssetCache<FishInfoTbl::Table>::Provide(FishInfoTbl::AssetPath,
                                                test::UniformFishInfo(600, 100, 30, 5));
    Floats({0.0f, 1.0f, 0.5f});
    Fish* fish = MakeFish("Carp", SchoolChild::SizeType::Big);
    Step();
    EXPECT_FLOAT_EQ(fish->Weight(), 500.0f);
    EXPECT_FLOAT_EQ(fish->FishMaxtLife(), 150.0f * 1.2f);
    EXPECT_FLOAT_EQ(fish->getTensionRate(), 15.0f);
    fish->FishCurrentLife(-5.0f);
    EXPECT_FLOAT_EQ(fish->FishCurrentLife(), 0.0f);

    // At or above the top edge the fish keeps the placeholder life of 250.
    FishAssetCache<FishInfoTbl::Table>::Provide(FishInfoTbl::AssetPath,
                                                test::UniformFishInfo(99999.9f, 0, 30, 5));
    FishInfoTbl::Instance()->m_FishInfo = nullptr;
    Floats({0.5f, 1.0f, 0.5f});
    Fish* heavy = MakeFish("Carp", SchoolChild::SizeType::Big);
    Step();
    EXPECT_FLOAT_EQ(heavy->FishMaxtLife(), 250.0f);
    EXPECT_FLOAT_EQ(heavy->getTensionRate(), 45.0f);
}

TEST_F(FishCreationTest, MissionAssistReplacesTheThresholdsLastEntryWins) {
    FishAssetCache<FishInfoTbl::Table>::Provide(FishInfoTbl::AssetPath,
                                                test::UniformFishInfo(1000, 200, 30, 5));
    Mode(GameManager::GameStatusNum::Mission);
    using F = FishManager::FishType;
    MissionInfoTbl::MissionInfo mission;
    mission.AssistFlag = true;
    mission.missionAssistInfo = {
        {F::LargeMouthBass, 10, 20, 30}, {F::BlueGill, 1, 1, 1}, {F::LargeMouthBass, 40, 60, 80}};
    MissionRow(mission);
    Floats({0.5f, 1.0f, 0.5f, 0.5f, 1.0f, 0.5f});
    Fish* bass = MakeFish("LargeMouthBass", SchoolChild::SizeType::Small);
    Fish* carp = MakeFish("Carp", SchoolChild::SizeType::Small);
    Step();
    EXPECT_FLOAT_EQ(bass->NoticedValue(), 40.0f);
    EXPECT_FLOAT_EQ(bass->InterestDecisionValue(), 60.0f);
    EXPECT_FLOAT_EQ(bass->OverAppealValue(), 80.0f);
    EXPECT_FLOAT_EQ(carp->NoticedValue(), 50.0f);  // no entry for its kind
}

TEST_F(FishCreationTest, RegistersAtCreationAndTakesTheFightGrid) {
    FishAssetCache<FishInfoTbl::Table>::Provide(FishInfoTbl::AssetPath,
                                                test::UniformFishInfo(1000, 200, 30, 5));
    GameManager::Instance()->TutorialForcedFishFlag = true;
    UnderwaterFightCamera::Create();
    Fish* fish = MakeFish("Pike", SchoolChild::SizeType::Big);
    EXPECT_EQ(FishManager::Instance()->FishCount(), 1);
    EXPECT_TRUE(fish->TutorialForcedFishFlag());
    EXPECT_NE(fish->AnimController(), nullptr);
    Step();
    ASSERT_NE(fish->BlockA(0), nullptr);
    EXPECT_EQ(fish->BlockA(8)->name(), "Block_A8");
    EXPECT_EQ(fish->BlockB3()->name(), "Block_B3");
    EXPECT_EQ(fish->UnderFightCamera()->transform()->childCount(), 27);
    EXPECT_EQ(Fish::getBlockType(2), Fish::BlockType::Left);
    EXPECT_EQ(Fish::getBlockType(3), Fish::BlockType::Center);
    EXPECT_EQ(Fish::getBlockType(9), Fish::BlockType::Right);
    // A small fish has no Fish and registers nothing.
    eng::GameObject* small = FishTemplates::Instantiate("SmallFish");
    EXPECT_EQ(small->GetComponent<Fish>(), nullptr);
    EXPECT_NE(small->GetComponent<SchoolChild>(), nullptr);
    EXPECT_EQ(FishManager::Instance()->FishCount(), 1);
}

TEST_F(FishCreationTest, AFishsTriggerMeetsTheRangeBoxAndNotTheBottomOrItsSchool) {
    auto place = [](eng::GameObject* go, int layer, bool trigger) {
        go->set_layer(layer);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->set_size({4.0f, 4.0f, 4.0f});
        box->set_isTrigger(trigger);
    };
    place(eng::GameObject::Create("bottom"), eng::LayerMask::NameToLayer("Ground"), false);
    place(eng::GameObject::Create("rangeBox"), eng::LayerMask::NameToLayer("FishBox"), true);
    eng::GameObject* fish = FishTemplates::Instantiate("LargeMouthBass");
    auto* log = fish->AddComponent<TouchLog>();
    FishTemplates::Instantiate("LargeMouthBass");  // a school mate at the same spot
    Step(3);
    EXPECT_EQ(log->met, std::vector<std::string>{"rangeBox"});
    EXPECT_TRUE(fish->GetComponent<Fish>()->IsBoxFish());
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

// Every template wears its kind's model: the nodes the lure and the motions use, a drawn body and
// the motions' clips on the model's animator.
TEST_F(FishCreationTest, EachTemplateWearsItsKindsModel) {
    std::vector<std::string> names(std::begin(Tarn3Define::InitPosFishName),
                                   std::end(Tarn3Define::InitPosFishName));
    names.push_back(FishTemplates::SmallFishName);
    for (const std::string& name : names) {
        eng::GameObject* go = FishTemplates::Instantiate(name);
        ASSERT_NE(go, nullptr) << name;
        eng::Transform* model = go->transform()->Find("Model");
        ASSERT_NE(model, nullptr) << name;
        EXPECT_NE(model->gameObject()->GetComponent<FishModel>(), nullptr) << name;
        EXPECT_NE(go->transform()->Find("Model/Root/head"), nullptr) << name;
        EXPECT_NE(go->transform()->Find("Model/Root/body/tail"), nullptr) << name;
        eng::Transform* body = go->transform()->Find("Model/Root/body");
        ASSERT_NE(body, nullptr) << name;
        const auto* filter = body->gameObject()->GetComponent<eng::MeshFilter>();
        ASSERT_NE(filter, nullptr) << name;
        EXPECT_NE(filter->sharedMesh(), nullptr) << name;
        const auto* animator = model->gameObject()->GetComponent<eng::Animator>();
        ASSERT_NE(animator, nullptr) << name;
        EXPECT_NE(animator->FindClip("Swim00"), nullptr) << name;
        if (Fish* fish = go->GetComponent<Fish>()) {
            // The material swaps of the surface views act on the drawn body.
            EXPECT_EQ(fish->m_Renderer.Get(), body->gameObject()->GetComponent<eng::MeshRenderer>()) << name;
            EXPECT_NE(animator->runtimeAnimatorController(), nullptr) << name;
            // Each motion state plays the model's clip of its name: the fish swims from the start.
            EXPECT_NE(animator->currentClip(), nullptr) << name;
        }
    }
}

}  // namespace
}  // namespace tarn
