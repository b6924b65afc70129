// The outing's HUD as the Game scene builds it shows what the fight and the line give: the line
// meter in the unit asked for (feet when English units are switched on, whatever the language), and
// the rod panel's grade, which pops and fades, with the combo count above it, and the icons of the
// items in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/ItemIconGUI.h"
#include "game/hud/RodButtonGUI.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/shop/ItemManager.h"
#include "tests/support/CatchFixture.h"

namespace tarn {
namespace {

class HudReadoutsScenario : public test::CatchFixture {};

TEST_F(HudReadoutsScenario, TheLineMeterShowsTheUnitItIsSwitchedTo) {
    EnterMode(Status::FreeFishing);
    CommonGUI* common = CommonGUI::Instance();
    Player* player = players()->Player();
    ASSERT_NE(player, nullptr);
    hud()->setActiveLineLengthGUI(true);
    struct Case {
        bool english;
        float display;  // 12.345 m, or 12.345 x 3.28084 = 40.502 ft
        int whole, hundredths;
        const char* unit;
    };
    const Case kCases[] = {{true, 40.5020f, 40, 50, "num_a_ft"}, {false, 12.345f, 12, 34, "num_a_m"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.unit);
        // The game's language is Japanese: only the switch makes the meter English.
        common->EnglishUnits(c.english);
        player->mLureDist = 12.345f;
        Step(2);
        EXPECT_TRUE(common->IsEnglish() == c.english);
        EXPECT_NEAR(common->FishDistance(), c.display, 1e-3f);
        EXPECT_NEAR(common->FishDistanceMeter(), 12.345f, 1e-4f);
        EXPECT_EQ(common->m_LineLengthMeter->NowNum(), c.whole);
        EXPECT_EQ(common->m_LineLengthCentimeter->NowNum(), c.hundredths);
        EXPECT_EQ(common->m_Unit->CurrentSpriteName().value_or(""), c.unit);
        // The landing is judged in the same unit: 3 m, or 9.84 ft.
        EXPECT_FLOAT_EQ(Player::LandingDistance(common->IsEnglish()), c.english ? 9.84f : 3.0f);
    }
}

TEST_F(HudReadoutsScenario, TheGradePopsAndFadesWithTheComboAboveIt) {
    EnterMode(Status::FreeFishing);
    hud()->ChangeFightGUI();
    Step();
    RodButtonGUI* rod = eng::FindObjectOfType<RodButtonGUI>();
    ASSERT_NE(rod, nullptr);
    eng::Sprite* grade = rod->m_EvaluationSprite.Get();
    eng::GameObject* combo = rod->m_ComboUI.Get();
    ASSERT_NE(grade, nullptr);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(rod->m_ComboNumText.Get(), nullptr);
    EXPECT_FALSE(combo->activeSelf()) << "no combo before the fight's perfects";

    // Two perfects in a row: a combo of 2 shows its count less one.
    players()->AddCombo();
    players()->AddCombo();
    rod->EvaluationDraw("perfect");
    EXPECT_TRUE(grade->gameObject()->activeInHierarchy());
    EXPECT_EQ(grade->CurrentSpriteName().value_or(""), "e_action_perfect");
    EXPECT_FLOAT_EQ(grade->transform()->localScale().x, 0.8f);
    EXPECT_TRUE(combo->activeInHierarchy());
    EXPECT_EQ(rod->m_ComboNumText->text(), "1");
    EXPECT_EQ(rod->m_ComboText->text(), "COMBO");
    RunFor(0.5f);
    EXPECT_NEAR(grade->transform()->localScale().x,
                grade->GetComponent<ScaleBouncingAnimation>()->lastScale.x, 1e-3f)
        << "the grade pops to its size";
    EXPECT_GT(grade->transform()->localScale().x, 1.0f);
    EXPECT_GT(grade->color().a, 0.5f) << "and is still to be read";
    RunFor(1.0f);
    EXPECT_NEAR(grade->color().a, 0.0f, 1e-3f) << "then fades";
    EXPECT_TRUE(combo->activeInHierarchy()) << "the combo stays while it lasts";

    // A miss ends the combo and its count.
    players()->ResetCombo();
    rod->EvaluationDraw("miss");
    Step();
    EXPECT_EQ(grade->CurrentSpriteName().value_or(""), "e_action_miss");
    EXPECT_FALSE(combo->activeInHierarchy());
}

TEST_F(HudReadoutsScenario, TheItemsInUseShowInARowOnTheBoatAndInTheFight) {
    EnterMode(Status::FreeFishing);
    ItemIconGUI* row = hud()->mItemIconGUI.Get();
    ASSERT_NE(row, nullptr);
    // The power reel first, the wide appeal a little later; the target camera (item 2) and the
    // time extension (item 9) get no icon.
    ItemManager::Instance()->FlagOn((1 << 7) | (1 << 2) | (1 << 9));
    RunFor(2.0f);
    ItemManager::Instance()->FlagOn(1 << 1);
    Step();
    const auto shown = [&] {
        std::vector<std::string> on;
        for (const auto& slot : row->m_ItemIcon)
            if (slot->gameObject()->activeInHierarchy()) on.push_back(slot->CurrentSpriteName().value_or(""));
        return on;
    };
    // Longest time first, in the rightmost slot.
    EXPECT_EQ(shown(), (std::vector<std::string>{"item_icon_s_01", "item_icon_s_07"}));
    const eng::Vector2 s = Utility::GetResolutionScale();
    const auto at = [&](int slot) { return row->m_ItemIcon[size_t(slot)]->transform()->localPosition(); };
    EXPECT_FLOAT_EQ(at(0).x, 104.0f * s.x);
    EXPECT_FLOAT_EQ(at(1).x, 52.0f * s.x);
    hud()->ChangeFightGUI();
    EXPECT_TRUE(row->IsFightPos());
    EXPECT_FLOAT_EQ(at(0).x, 448.0f * s.x);
    EXPECT_FLOAT_EQ(at(0).y, 190.0f * s.y);
    // The result covers them; the next cast's panel brings them back.
    hud()->ChangeLandingGUI();
    EXPECT_TRUE(shown().empty());
    hud()->ChangeCastingGUI();
    EXPECT_EQ(shown(), (std::vector<std::string>{"item_icon_s_01", "item_icon_s_07"}));
    ItemManager::Instance()->FlagOff(1 << 1);
    Step();
    EXPECT_EQ(shown(), (std::vector<std::string>{"item_icon_s_07"}));
    EXPECT_FLOAT_EQ(at(0).x, 104.0f * s.x);
}

}  // namespace
}  // namespace tarn
