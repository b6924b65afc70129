// The fish's motions on its animator, the jump-end test and the material swap above the water.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishTemplates.h"
#include "tests/game/fish/FishTestSupport.h"

namespace tarn {
namespace {

class FishAnimControllerTest : public test::FishFixture {
  protected:
    Fish* MakeFish() {
        Fish* fish = FishTemplates::Instantiate("Pike")->GetComponent<Fish>();
        Step();
        return fish;
    }
};

TEST_F(FishAnimControllerTest, MotionsByIndex) {
    FishAnimController* anim = MakeFish()->AnimController();
    ASSERT_NE(anim, nullptr);
    anim->changeMotion(4);
    anim->m_Animator->SetBool("TurnLeft", true);  // a rampage and a turn at once: the later in the list
    EXPECT_EQ(anim->GetNowMotion(), "TurnLeft");
    EXPECT_TRUE(anim->GetIsRampageMotion());
    EXPECT_EQ(anim->NowMotion(), "Abare01");
    anim->Play(11);
    EXPECT_EQ(anim->OldMotion(), "Abare01");
    EXPECT_EQ(anim->NowMotion(), "Landing00");
    EXPECT_EQ(anim->GetNowMotion(), "");  // Play clears every bool
    Step();
    EXPECT_TRUE(anim->m_Animator->GetCurrentAnimatorStateInfo(0).IsName("Landing00"));
    anim->setAnimSpeed(0.5f);
    EXPECT_FLOAT_EQ(anim->GetSpeed(), 0.5f);
}

TEST_F(FishAnimControllerTest, TurnEndsBackInTheSwimMotion) {
    FishAnimController* anim = MakeFish()->AnimController();
    anim->changeMotion(10);
    Step(20);  // the turn's end event runs within two thirds of a second
    EXPECT_EQ(anim->NowMotion(), "Swim00");
    EXPECT_EQ(anim->OldMotion(), "TurnRight");
}

TEST_F(FishAnimControllerTest, WithoutAnAnimatorTheNamesStillChange) {
    eng::GameObject* go = eng::GameObject::Create("Model");
    auto* anim = go->AddComponent<FishAnimController>();
    EXPECT_FLOAT_EQ(anim->GetSpeed(), -1.0f);
    anim->setAnimSpeed(2.0f);
    EXPECT_FLOAT_EQ(anim->GetSpeed(), -1.0f);
    anim->changeMotion(6);
    EXPECT_EQ(anim->NowMotion(), "Jump00");
    EXPECT_FALSE(anim->GetBool("Jump00"));
    EXPECT_FALSE(anim->isEndJumpAnimation());
}

TEST_F(FishAnimControllerTest, JumpEndsAfterItsStatePlayedThrough) {
    FishAnimController* anim = MakeFish()->AnimController();
    anim->Play(6);
    float t = 0.0f;
    bool ended = false;
    while (!ended && t < 5.0f) {
        Step();
        t += 1.0f / 30.0f;
        ended = anim->isEndJumpAnimation();
        if (t <= 0.5f) {
            EXPECT_FALSE(ended) << t;
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_NEAR(t, 1.6f, 0.05f);  // Jump00 lasts 1.6 s
    EXPECT_FLOAT_EQ(anim->mDelayTime, 0.0f);
    // A long frame that steps past 1.5 of the state still ends the jump.
    anim->m_Animator->Play("Jump01", -1, 1.7f);
    anim->mDelayTime = 0.6f;
    EXPECT_TRUE(anim->isEndJumpAnimation());
}

TEST_F(FishAnimControllerTest, AquaticMaterialAboveTheWater) {
    Fish* fish = MakeFish();
    eng::Renderer* r = fish->m_Renderer.Get();
    ASSERT_NE(r, nullptr);
    auto under = r->sharedMaterials();
    under[0]->set_mainTexture("pike_skin");
    fish->ChangeAquaticMaterial();
    EXPECT_EQ(r->sharedMaterial(), fish->m_AquaticMaterial);
    EXPECT_EQ(fish->m_AquaticMaterial->mainTexture(), "pike_skin");
    fish->ChangeUnderWaterMaterial();
    EXPECT_EQ(r->sharedMaterials(), under);
    // Without an aquatic material the fish keeps its underwater look.
    fish->m_AquaticMaterial = nullptr;
    fish->ChangeAquaticMaterial();
    EXPECT_EQ(r->sharedMaterials(), under);
}

}  // namespace
}  // namespace tarn
