// The rod-button panel against a hooked fish held still: jump grading with its windows, combo factor
// and hook-gauge changes; the miss penalty of a lit button left unpressed; a held side press lasting
// until the fish ends its pull; side presses void during a jump; the rod-up trigger's timer; and the
// reeling-area frame's corners.
#include <gtest/gtest.h>

#include "game/fish/HitBoxCollision.h"
#include "game/fish/RodUpCollision.h"
#include "game/hud/HitBoxFrameGUI.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

using RodGrade = RodButtonGUI::Evaluation;

TEST(RodButtonGrades, JumpAndSideWindows) {
    struct Case {
        float t;
        RodGrade jump, side;
    };
    // Side: [0, 0.33] perfect, [0.33, 0.66] great, [0.66, 1] good, [1, 2] bad, the first that holds.
    // Jump: [0, 0.5] perfect, [0.5, 0.7] great, [0.7, 0.85] good, [0.85, 1] bad, which is a miss.
    const Case kCases[] = {
        {0.0f, RodGrade::perfect, RodGrade::perfect}, {0.33f, RodGrade::perfect, RodGrade::perfect},
        {0.5f, RodGrade::perfect, RodGrade::great},   {0.6f, RodGrade::great, RodGrade::great},
        {0.7f, RodGrade::great, RodGrade::good},      {0.8f, RodGrade::good, RodGrade::good},
        {0.85f, RodGrade::good, RodGrade::good},      {0.9f, RodGrade::miss, RodGrade::good},
        {1.0f, RodGrade::miss, RodGrade::good},       {1.5f, RodGrade::miss, RodGrade::bad},
        {2.0f, RodGrade::miss, RodGrade::bad},        {2.5f, RodGrade::miss, RodGrade::miss},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(RodButtonGUI::JumpGrade(c.t), c.jump) << c.t;
        EXPECT_EQ(RodButtonGUI::SideGrade(c.t), c.side) << c.t;
    }
}

TEST(RodButtonGrades, ReelingAreaCorners) {
    struct Case {
        float w, h;
        bool pro;
        float x[4], y[4];
    };
    // x = +-120 * w / 960 * (0.9 or 1.25); y = 100 or -80 * h / 540 * 0.9.
    const Case kCases[] = {
        {960, 540, false, {-108, 108, 108, -108}, {90, 90, -72, -72}},
        {1920, 1080, true, {-300, 300, 300, -300}, {180, 180, -144, -144}},
    };
    for (const auto& c : kCases)
        for (int i = 0; i < 4; ++i) {
            const eng::Vector2 p = HitBoxFrameGUI::Corner(i, c.w, c.h, c.pro);
            EXPECT_NEAR(p.x, c.x[i], 1e-3f) << c.w << " corner " << i;
            EXPECT_NEAR(p.y, c.y[i], 1e-3f) << c.w << " corner " << i;
        }
}

class RodButtonPanel : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        fish = Hooked();
        // Held still: the gauge and its place change only through the panel.
        fish->set_enabled(false);
        box = eng::GameObject::Create("HitBox")->AddComponent<HitBoxCollision>();
        panel->set_hitBoxCollision(box);
        rodUp = eng::GameObject::Create("RodUp")->AddComponent<RodUpCollision>();
        panel->set_rodUpCollision(rodUp);
        pm = PlayerManager::Instance();
    }
    // The fish to the angler's right (x > 0) or left, outside the reeling area (no camera: never in).
    void FishSide(bool right) { fish->transform()->set_position({right ? 3.0f : -3.0f, -1.0f, 5.0f}); }

    Fish* fish = nullptr;
    HitBoxCollision* box = nullptr;
    RodUpCollision* rodUp = nullptr;
    PlayerManager* pm = nullptr;
};

TEST_F(RodButtonPanel, JumpPressesAreGradedOncePerJump) {
    struct Case {
        int comboBefore;
        float t;
        const char* grade;
        int comboAfter;
        float gaugeChange;
        float tapRate;
    };
    const Case kCases[] = {
        {0, 0.2f, "perfect", 1, -100.0f, 0.0f},  // combo 1: factor 1
        {1, 0.5f, "perfect", 2, -300.0f, 0.0f},  // combo 2: factor 3.0
        {5, 0.1f, "perfect", 6, -350.0f, 0.0f},  // combo 6: factor 3.5
        {10, 0.1f, "perfect", 11, -400.0f, 0.0f}, {5, 0.6f, "great", 0, -50.0f, 0.2f},
        {5, 0.8f, "good", 0, -25.0f, 0.5f},       {5, 0.9f, "miss", 0, 50.0f, 1.0f},
    };
    fm()->IsJump(true);
    for (const auto& c : kCases) {
        pm->ResetCombo();
        for (int i = 0; i < c.comboBefore; ++i) pm->AddCombo();
        fish->TensionGaugeValue(500.0f);
        panel->IsJumpInput = false;
        panel->JumpTapRate = 1.0f;
        panel->EmissionTimer = c.t;
        panel->JumpLeftDown();
        Step();
        EXPECT_EQ(panel->LastEvaluation(), c.grade) << c.t;
        EXPECT_EQ(pm->ComboNum(), c.comboAfter) << c.t;
        EXPECT_NEAR(fish->TensionGaugeValue(), 500.0f + c.gaugeChange, 1e-3f) << c.t;
        EXPECT_FLOAT_EQ(panel->JumpTapRate, c.tapRate) << c.t;
        EXPECT_TRUE(panel->IsJumpInput);
        EXPECT_TRUE(panel->IsJanpButtonFlag());
        // Held on: no second grading in the same jump.
        Step(3);
        EXPECT_NEAR(fish->TensionGaugeValue(), 500.0f + c.gaugeChange, 1e-3f) << c.t;
        panel->JumpLeftUp();
    }
}

TEST_F(RodButtonPanel, ALitButtonGoingDarkUnpressedCostsTenOnce) {
    FishSide(false);  // fish on the left: the right button is the one to press
    Step(2);
    ASSERT_EQ(panel->CurrentEmissionButton(), RodButtonGUI::EmissionButton::Right);
    ASSERT_TRUE(panel->RightArmed());
    fish->TensionGaugeValue(200.0f);
    FishSide(true);  // the fish crosses over: the right button goes dark
    Step(5);
    EXPECT_FLOAT_EQ(fish->TensionGaugeValue(), 210.0f);
    EXPECT_FALSE(panel->RightArmed());

    // Pressed while lit, nothing is charged when the fish crosses over.
    FishSide(false);
    Step(2);
    ASSERT_TRUE(panel->RightArmed());
    fish->TensionGaugeValue(200.0f);
    panel->RightDown();
    Step();
    EXPECT_FALSE(panel->RightArmed());
    FishSide(true);
    Step(5);
    EXPECT_FLOAT_EQ(fish->TensionGaugeValue(), 200.0f);
    panel->RightUp();
}

TEST_F(RodButtonPanel, AHeldSidePressLastsUntilThePullEnds) {
    panel->LeftDown();
    for (int i = 0; i < 10; ++i) {
        Step();
        ASSERT_TRUE(panel->IsLeftButtonPressed) << i;
    }
    fish->IsAttractedEnd(true);
    Step();
    EXPECT_FALSE(panel->IsLeftButtonPressed);
    EXPECT_FALSE(fish->IsAttractedEnd());
    // Still held, but the finger must lift and tap again.
    Step(3);
    EXPECT_FALSE(panel->IsLeftButtonPressed);
    panel->LeftUp();
    panel->LeftDown();
    Step();
    EXPECT_TRUE(panel->IsLeftButtonPressed);
}

TEST_F(RodButtonPanel, PressArbitrationNewestWins) {
    panel->LeftDown();
    Step();
    EXPECT_TRUE(panel->IsLeftButtonPressed);
    panel->RightDown();  // left still held
    Step();
    EXPECT_TRUE(panel->IsRightButtonPreesed);
    EXPECT_FALSE(panel->IsLeftButtonPressed);
    panel->RodUpDown();
    Step();
    EXPECT_TRUE(panel->IsUpLeftButtonPress);
    EXPECT_FALSE(panel->IsRightButtonPreesed);
    EXPECT_FALSE(panel->IsLeftButtonPressed);
    panel->RodUpUp();
    Step();
    // Rod-up released: the held left button comes back before the held right one.
    EXPECT_TRUE(panel->IsLeftButtonPressed);
    EXPECT_FALSE(panel->IsRightButtonPreesed);
}

TEST_F(RodButtonPanel, SidePressesAreVoidDuringAJump) {
    fm()->IsJump(true);
    panel->LeftDown();
    Step();
    EXPECT_FALSE(panel->IsLeftButtonPressed);
    EXPECT_FALSE(panel->IsLeftPressedEvent());
    panel->RightDown();
    Step();
    EXPECT_FALSE(panel->IsRightButtonPreesed);
    EXPECT_FALSE(player->ReelIn);
}

TEST_F(RodButtonPanel, RodUpTimerRunsFromTheLastContact) {
    rodUp->IsColliderHit(true);
    Step(3);
    EXPECT_FLOAT_EQ(panel->RodUpCollisionDelayTimer(), 0.0f);
    rodUp->IsColliderHit(false);
    Step(15);
    EXPECT_NEAR(panel->RodUpCollisionDelayTimer(), 0.5f, 1e-4f);
    Step(15);
    EXPECT_NEAR(panel->RodUpCollisionDelayTimer(), 1.0f, 1e-4f);
    rodUp->IsColliderHit(true);
    Step();
    EXPECT_FLOAT_EQ(panel->RodUpCollisionDelayTimer(), 0.0f);
}

TEST_F(RodButtonPanel, HidingThePanelDropsEveryPress) {
    panel->LeftDown();
    panel->JumpRightDown();
    Step();
    panel->set_enabled(false);
    EXPECT_FALSE(panel->IsLeftButtonPressed);
    EXPECT_FALSE(panel->IsLeftPressedEvent());
    EXPECT_FALSE(panel->IsDownRightButtonPress());
    EXPECT_FALSE(panel->IsEvaluation);
}

}  // namespace
}  // namespace tarn
