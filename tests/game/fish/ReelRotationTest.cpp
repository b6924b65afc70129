// The reel: taps graded by where the fish stands in the underwater camera's view, the combo, the
// lock-out, the winding, damage and gauge arithmetic, the hold repeat, the exhausted fish, and the
// reeling area of the normal and the professional rod.
#include <gtest/gtest.h>

#include "game/fish/HitBoxCollision.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/RodUpCollision.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

using E = ReelRotation::Evaluation;

class ReelRotationTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        eng::GameObject* button = eng::GameObject::Create("ReelButton");
        reel = button->AddComponent<ReelRotation>();
        reel->m_UnderWaterFightCamera = camera->gameObject();
        reel->m_Emission = eng::GameObject::Create("Glow");
        reel->mIsTouchFlagTimeMax = 1000.0f;  // no hold repeat unless a test asks
        area = eng::GameObject::Create("HitBox")->AddComponent<HitBoxCollision>();
        area->m_UnderFightCamera = camera->GetComponent<eng::Camera>();
        area->mReelRotation = reel;
        reel->m_HitBoxCollision = area;
    }
    // The hooked fish held still at a point of the camera's view, 5 m in front of it.
    void At(Fish* f, float x, float y) {
        f->NowFightStatus(Fish::MoveSelectSubPhase::End);
        const eng::Vector3 p = camera->GetComponent<eng::Camera>()->ViewportToWorldPoint({x, y, 5.0f});
        f->transform()->set_position(p);
    }
    ReelRotation* reel = nullptr;
    HitBoxCollision* area = nullptr;
};

TEST_F(ReelRotationTest, GradingZones) {
    struct Case {
        float x, y;
        bool pro, rampage;
        E grade;
    } cases[] = {
        {0.5f, 0.5f, false, false, E::perfect},  {0.55f, 0.5f, false, false, E::perfect},
        {0.56f, 0.5f, false, false, E::perfect}, {0.57f, 0.5f, false, false, E::great},
        {0.6f, 0.4f, false, false, E::great},    {0.7f, 0.5f, false, false, E::good},
        {0.725f, 0.275f, false, false, E::good}, {0.73f, 0.5f, false, false, E::bad},
        {0.5f, 0.27f, false, false, E::bad},     {0.0f, 0.0f, false, false, E::bad},
        {0.5f, 0.5f, false, true, E::bad},       {0.8f, 0.5f, true, false, E::good},
        {0.8125f, 0.25f, true, false, E::good},  {0.5f, 0.24f, true, false, E::bad},
        {0.5f, 0.56f, true, false, E::great},    {0.575f, 0.5f, true, false, E::perfect},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReelRotation::Grade(c.x, c.y, c.pro, c.rampage), c.grade)
            << c.x << " " << c.y << " " << c.pro;
}

TEST_F(ReelRotationTest, ComboFactors) {
    const std::pair<int, float> cases[] = {{0, 1.0f}, {1, 1.0f},  {2, 3.0f},  {5, 3.0f},
                                           {6, 3.5f}, {10, 3.5f}, {11, 4.0f}, {99, 4.0f}};
    for (const auto& [n, f] : cases) EXPECT_FLOAT_EQ(ReelRotation::ComboFactor(n), f) << n;
}

TEST_F(ReelRotationTest, ACentredTapWindsLowersTheGaugeAndTakesLife) {
    Fish* f = Hooked(S::Small);  // 1000 g: weight factor 0.975
    At(f, 0.5f, 0.5f);
    f->FishCurrentLife(50.0f);  // ratio 0.5: stamina factor 0.3
    f->TensionGaugeValue(500.0f);
    Line(10.0f);
    Floats({1.0f});  // the damage draw
    reel->TouchDownEvent();
    EXPECT_EQ(panel->LastEvaluation(), "perfect");
    EXPECT_TRUE(player->ReelIn);
    EXPECT_TRUE(reel->IsReelInStart());
    EXPECT_EQ(PlayerManager::Instance()->ComboNum(), 1);
    // 2 x 0.3 x 0.975 x 2.0
    EXPECT_NEAR(reel->WindingDistance(), 1.17f, 1e-5f);
    // The first perfect has the combo factor 1: 50 off the gauge.
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 450.0f);
    // 1 x 1.0 (beginner) x 1.5 x 10 x 1.0
    EXPECT_FLOAT_EQ(f->FishCurrentLife(), 35.0f);
    EXPECT_FLOAT_EQ(reel->ReelInStartDist(), 10.0f);
}

TEST_F(ReelRotationTest, ABadTapRaisesTheGaugeBySeventyFiveAndDoesNoDamage) {
    Fish* f = Hooked();
    At(f, 0.9f, 0.5f);
    f->TensionGaugeValue(500.0f);
    PlayerManager::Instance()->AddCombo();
    PlayerManager::Instance()->AddCombo();
    Floats({1.0f});
    reel->TouchDownEvent();
    EXPECT_EQ(panel->LastEvaluation(), "bad");
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 575.0f);
    EXPECT_FLOAT_EQ(f->FishCurrentLife(), 100.0f);
    EXPECT_EQ(PlayerManager::Instance()->ComboNum(), 0);
    EXPECT_FLOAT_EQ(reel->WindingDistance(), 0.0f);
}

TEST_F(ReelRotationTest, ASecondTapWithinAQuarterSecondIsIgnored) {
    Fish* f = Hooked();
    At(f, 0.5f, 0.5f);
    reel->TouchDownEvent();
    EXPECT_EQ(PlayerManager::Instance()->ComboNum(), 1);
    Step(7);  // 7 frames of 30: 7 of the 7.5 lock-out units
    reel->TouchDownEvent();
    EXPECT_EQ(PlayerManager::Instance()->ComboNum(), 1);
    Step(1);
    reel->TouchDownEvent();
    EXPECT_EQ(PlayerManager::Instance()->ComboNum(), 2);
}

TEST_F(ReelRotationTest, TheComboFactorScalesTheGaugeDrop) {
    Fish* f = Hooked();
    At(f, 0.5f, 0.5f);
    StageFlow::Instance()->IsTimeTimer(false);  // the gauge holds between taps
    const float drops[] = {50, 150, 150, 150, 150, 175, 175, 175, 175, 175, 200};
    for (int n = 0; n < 11; ++n) {
        f->TensionGaugeValue(900.0f);
        f->FishCurrentLife(100.0f);
        reel->TouchDownEvent();
        EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 900.0f - drops[n]) << n + 1;
        Step(8);
    }
}

TEST_F(ReelRotationTest, TheHoldRepeatUsesThePhysicalReelTimesTheGaugeRate) {
    Fish* f = Hooked();  // 1000 g: rate 22.5
    At(f, 0.5f, 0.5f);
    f->TensionGaugeValue(500.0f);
    reel->TouchingDownEvent();  // perfect, combo 1: 2.0 x 22.5
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 455.0f);
    At(f, 0.9f, 0.5f);
    reel->TouchingDownEvent();  // bad: +100, then + 1 x -2.0 x 22.5
    EXPECT_FLOAT_EQ(f->TensionGaugeValue(), 510.0f);
}

TEST_F(ReelRotationTest, TheWindingEndsWhenTheFishCameInByItsDistance) {
    Fish* f = Hooked();
    At(f, 0.5f, 0.5f);
    f->FishCurrentLife(5.0f);  // ratio 0.05: stamina factor 1.0
    player->RodPower = 0.1f;   // the tap leaves it some life
    Line(10.0f);
    Floats({1.0f});
    reel->TouchDownEvent();  // 2 x 1.0 x 0.975 x 2.0 = 3.9
    Step();
    EXPECT_TRUE(reel->IsReelInStart());
    Line(6.2f);
    Step();
    EXPECT_TRUE(reel->IsReelInStart());
    Line(6.0f);
    Step();
    EXPECT_FALSE(reel->IsReelInStart());
    EXPECT_FALSE(player->ReelIn);
}

TEST_F(ReelRotationTest, EnglishUnitsWindTheSameLengthAsMetres) {
    CommonGUI::Instance()->EnglishUnits(true);
    Fish* f = Hooked();
    At(f, 0.5f, 0.5f);
    f->FishCurrentLife(5.0f);
    player->RodPower = 0.1f;
    Line(10.0f);
    reel->TouchDownEvent();  // 3.9 m of winding
    EXPECT_FLOAT_EQ(reel->ReelInStartDist(), 10.0f);
    Line(6.2f);
    Step();
    EXPECT_TRUE(reel->IsReelInStart());
    Line(6.0f);
    Step();
    EXPECT_FALSE(reel->IsReelInStart());
}

TEST_F(ReelRotationTest, AnExhaustedFishIsWoundInWithoutTapsAtTheSameSpeedAtAnyFrameRate) {
    // 2 x 1 x 1 x 4 a frame of 30 a second, with the corrections still at their start values: 48 in a
    // fifth of a second, whether the second has 15, 30 or 60 frames.
    for (int fps : {30, 15, 60}) {
        SCOPED_TRACE(fps);
        if (fps != 30) RestartAt(fps);
        Fish* f = Hooked();
        At(f, 0.5f, 0.5f);
        f->FishCurrentLife(0.0f);
        const float before = reel->WindingDistance();
        Step(fps / 5);
        EXPECT_NEAR(reel->WindingDistance() - before, 48.0f, 1e-3f);
        EXPECT_TRUE(player->ReelIn);
    }
}

TEST_F(ReelRotationTest, ReelingAreaBounds) {
    struct Case {
        float x, y;
        bool pro, inside;
    } cases[] = {
        {0.275f, 0.5f, false, true}, {0.27f, 0.5f, false, false}, {0.725f, 0.725f, false, true},
        {0.5f, 0.26f, true, true},   {0.5f, 0.26f, false, false}, {0.5f, 0.24f, true, false},
        {0.5f, 0.24f, false, false}, {0.19f, 0.5f, true, true},   {0.81f, 0.74f, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitBoxCollision::InArea(c.x, c.y, c.pro), c.inside) << c.x << " " << c.y;
}

TEST_F(ReelRotationTest, TheAreaFollowsTheFishAndKeepsItsFlagAfterTheFight) {
    Fish* f = Hooked();
    At(f, 0.5f, 0.5f);
    Step();
    EXPECT_TRUE(area->isHitBox());
    EXPECT_TRUE(reel->Emission()->activeSelf());
    At(f, 0.1f, 0.5f);
    Step();
    EXPECT_FALSE(area->isHitBox());
    At(f, 0.5f, 0.5f);
    Step();
    fm()->IsFighting(false);
    At(f, 0.1f, 0.5f);
    Step();
    EXPECT_TRUE(area->isHitBox());  // no fight: the flag keeps its last value
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

class RodUpTriggerTest : public test::FightFixture {};

TEST_F(RodUpTriggerTest, TheFlagFollowsAColliderInsideTheTrigger) {
    eng::GameObject* go = eng::GameObject::Create("RodUpCollision");
    go->transform()->set_position({0, -1, 40});
    auto* trigger = go->AddComponent<eng::SphereCollider>();
    trigger->set_radius(0.5f);
    trigger->set_isTrigger(true);
    auto* rodUp = go->AddComponent<RodUpCollision>();
    Step(2);
    EXPECT_FALSE(rodUp->IsColliderHit());
    LureAt({0, -1, 40});
    Step(3);
    EXPECT_TRUE(rodUp->IsColliderHit());
    LureAt({0, -1, 20});
    Step(3);
    EXPECT_FALSE(rodUp->IsColliderHit());
}

}  // namespace
}  // namespace tarn
