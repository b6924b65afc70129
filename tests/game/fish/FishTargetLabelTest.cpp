// The "Target" label: made under its canvas once the underwater fight camera is up, shown over the
// fish chosen with the target camera only while the lure is retrieved with the item on.
#include <gtest/gtest.h>

#include "game/screen/NpcNameLabel.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

class FishTargetLabelTest : public test::FightFixture {
  protected:
    static constexpr int kTargetLabelItem = 1 << 2;
};

TEST_F(FishTargetLabelTest, TheLabelIsMadeOnceUnderItsCanvasAndFollowsTheChosenFish) {
    Fish* chosen = AddFish("LargeMouthBass", S::Small, {2, -1, 6});
    Step();  // its creation; it then holds still, as the label is checked against its place
    chosen->GetComponent<SchoolChild>()->set_enabled(false);
    Fish* other = AddFish("LargeMouthBass", S::Small, {-2, -1, 7});
    (void)other;
    eng::GameObject* canvas = eng::GameObject::Create("TargetFishCanvas");
    canvas->transform()->set_position({0, 1, 3});
    fm()->mTargetFishCanvas = canvas;
    Step();
    eng::GameObject* label = fm()->TargetFishLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(NpcNameLabel::Text(label), "Target");
    EXPECT_EQ(label->transform()->parent(), canvas->transform());
    EXPECT_EQ(label->transform()->localScale(), eng::Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_FALSE(label->activeSelf()) << "hidden while the item is off";

    const int chosenIndex = 0;  // registry order: the first fish added
    struct Case {
        const char* name;
        bool item;
        Player::Phase phase;
        bool fighting;
        bool cameraUp;
        int target;
        bool shown;
    } cases[] = {
        {"retrieving with the item", true, Player::Phase::WaitRitriave, false, true, chosenIndex, true},
        {"item off", false, Player::Phase::WaitRitriave, false, true, chosenIndex, false},
        {"not retrieving", true, Player::Phase::Init, false, true, chosenIndex, false},
        {"fighting", true, Player::Phase::WaitRitriave, true, true, chosenIndex, false},
        {"camera down", true, Player::Phase::WaitRitriave, false, false, chosenIndex, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.item)
            items()->FlagOn(kTargetLabelItem);
        else
            items()->FlagOff(kTargetLabelItem);
        player->CurrentPhase = c.phase;
        player->TargetFishNum = c.target;
        fm()->IsFighting(c.fighting);
        if (c.fighting) fm()->FightFish(eng::GameObject::Create("HookedStandIn"));
        camera->gameObject()->SetActive(c.cameraUp);
        Step();
        EXPECT_EQ(fm()->TargetFishLabel(), label) << "made once";
        EXPECT_EQ(label->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_LT(eng::Vector3::Distance(label->transform()->position(),
                                             chosen->transform()->position() + eng::Vector3(0, 0.15f, 0)),
                      1e-4f);
        }
    }
    camera->gameObject()->SetActive(true);
}

TEST_F(FishTargetLabelTest, WithoutAChosenFishTheLabelKeepsItsPlaceAndVisibility) {
    Fish* chosen = AddFish("LargeMouthBass", S::Small, {2, -1, 6});
    Step();  // its creation; it then holds still, as the label is checked against its place
    chosen->GetComponent<SchoolChild>()->set_enabled(false);
    fm()->mTargetFishCanvas = eng::GameObject::Create("TargetFishCanvas");
    items()->FlagOn(kTargetLabelItem);
    player->CurrentPhase = Player::Phase::WaitRitriave;
    player->TargetFishNum = 0;
    Step();
    eng::GameObject* label = fm()->TargetFishLabel();
    ASSERT_NE(label, nullptr);
    Step();
    ASSERT_TRUE(label->activeSelf());
    const eng::Vector3 at = label->transform()->position();
    const int kTargets[] = {-1, 5};  // none chosen; an index past the registry
    for (int target : kTargets) {
        SCOPED_TRACE(target);
        player->TargetFishNum = target;
        chosen->transform()->set_position({4, -1, 8});
        Step();
        EXPECT_TRUE(label->activeSelf());
        EXPECT_EQ(label->transform()->position(), at);
    }
    // The chosen fish destroyed: the label stays where it was.
    player->TargetFishNum = 0;
    eng::Destroy(chosen->gameObject());
    Step(2);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(label->transform()->position(), at);
}

}  // namespace
}  // namespace tarn
