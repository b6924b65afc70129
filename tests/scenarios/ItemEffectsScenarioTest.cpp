// Each item's effect reaches its reader in a free-fishing outing, against the same outing without
// the item: the end time moves an hour later, the rod pulls harder, the range box widens, the wide
// sonar takes over from the normal one, the course map marks the chosen kind, and the target mode
// starts in the cast-point view when the item is used from the casting panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "game/angler/LureInfoTbl.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/outing/SonarManager.h"
#include "game/outing/WideSonarManager.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemUse.h"
#include "tests/support/ItemTapFixture.h"

namespace tarn {
namespace {

// Runs items against a live free-fishing scene and reads the result from the object that consumes
// the effect, not only from the item's flag. Most tests take a reading first, call Use, and
// compare afterwards, so the order of the readings matters. Use gives a stock of one, switches the
// item on and steps two frames before the next check. The kind-based item and the target item take
// other routes, through UseOnKind and through real taps on the HUD.
class ItemEffectsScenario : public test::ItemTapFixture {
  protected:
    static ItemManager* items() { return ItemManager::Instance(); }
    // Read from the item table, so the expectations follow the table's data instead of repeating
    // its numbers.
    float Coefficient(int item) const { return items()->m_ItemInfo->getItemInfo(item).coefficient; }
    // Uses item n as its use dialog does, from a stock of one.
    void Use(int n) {
        gm()->PlayerData().setItemPossessionNum(n, 1);
        // A failed ASSERT returns from this helper only; the calling test carries on to its own
        // checks.
        ASSERT_TRUE(ItemUse::Use(*items(), n));
        Step(2);
    }
};

TEST_F(ItemEffectsScenario, TheTimeExtensionMovesTheEndAnHourLaterInFreeFishing) {
    EnterMode(Status::FreeFishing, CourseType::ThunderLake, [] {
        // This is a copy: the 12:00 end counts only once it is handed back below.
        auto free = gm()->GetFreeFishingInfo();
        free.endTimeHour = 12;
        free.endTimeMinute = 0;
        gm()->SetFreeFishingInfo(free);
    });
    const int hour = clock()->m_EndTimeExtensionHour, minute = clock()->m_EndTimeExtensionMinute;
    Use(9);
    EXPECT_EQ(clock()->m_EndTimeExtensionHour, hour + 1);
    EXPECT_EQ(clock()->m_EndTimeExtensionMinute, minute);
}

TEST_F(ItemEffectsScenario, ThePowerReelRodAndTheWideAppealBox) {
    EnterMode(Status::FreeFishing);
    Player* player = players()->Player();
    const float rod = player->getRodPower();
    LureInfoTbl* lures = LureInfoTbl::Instance();
    const int course = int(gm()->getCourseType());
    // The same arguments are used again after item 1, so the item is the only difference between
    // the two boxes.
    const eng::Vector3 box = lures->getLureRangeBox(course, 2, -1);
    const float pull = items()->StrongHookCoefficient;
    // Pins the starting values: from 10, a coefficient of 1.5 would have to give 15.
    EXPECT_FLOAT_EQ(rod, 10.0f);
    EXPECT_FLOAT_EQ(pull, 1.0f);
    Use(7);
    EXPECT_FLOAT_EQ(player->getRodPower(), rod * Coefficient(7));
    Use(1);
    const eng::Vector3 wide = lures->getLureRangeBox(course, 2, -1);
    EXPECT_GT(wide.x, box.x);
    EXPECT_FLOAT_EQ(ItemState::Scene()->RangeUpBoosterCoefficient, Coefficient(1));
    Use(8);
    EXPECT_FLOAT_EQ(ItemState::Scene()->StrongHookCoefficient, Coefficient(8));
}

TEST_F(ItemEffectsScenario, TheWideSonarTakesOverAtOnceOnTheBoat) {
    EnterMode(Status::FreeFishing);
    FishManager* fish = FishManager::Instance();
    // Brings the icons up to date before the starting state is asserted.
    fish->SonarIconUpdate();
    ASSERT_TRUE(fish->m_SonarGUI->gameObject()->activeSelf());
    ASSERT_FALSE(fish->m_WideSonarGUI->gameObject()->activeSelf());
    Use(3);
    EXPECT_TRUE(fish->m_WideSonarGUI->gameObject()->activeSelf());
    EXPECT_FALSE(fish->m_SonarGUI->gameObject()->activeSelf());
}

TEST_F(ItemEffectsScenario, TheHighPerformanceMapMarksTheChosenKind) {
    EnterMode(Status::FreeFishing);
    FishManager* fish = FishManager::Instance();
    // Counts afresh at each call and skips empty slots, so it serves both before and after the
    // use.
    const auto marks = [&] {
        int n = 0;
        for (const auto& icon : fish->m_MoreBigSizeIcon)
            if (icon && icon->activeSelf()) ++n;
        return n;
    };
    EXPECT_EQ(marks(), 0);
    int kind = -1;
    // Takes the lowest kind found on this course: if 0 and 1 are absent and 2 is present, kind
    // becomes 2 and the loop ends.
    for (int k = 0; k < 12 && kind < 0; ++k)
        if (fish->checkFindFish(FishManager::FishType(k))) kind = k;
    ASSERT_GE(kind, 0);
    // This item needs a kind, so the stock and the two frames of Use are repeated here around
    // UseOnKind.
    gm()->PlayerData().setItemPossessionNum(5, 1);
    ASSERT_TRUE(ItemUse::UseOnKind(*items(), 5, kind));
    Step(2);
    EXPECT_GT(marks(), 0);
}

TEST_F(ItemEffectsScenario, TheTargetCameraUsedFromTheCastingPanelStartsTheTargetMode) {
    EnterMode(Status::FreeFishing);
    Tap(eng::GameObject::Find("StandUpButton"));
    RunFor(1.0f);
    ASSERT_TRUE(cameras()->IsCameraActive(StageCameraManager::CameraType::CastPointCamera));
    CommonGUI* common = CommonGUI::Instance();
    EXPECT_FALSE(common->IsTargetItem());
    // With an empty stock the icon's tap would open the purchase window instead of the use dialog.
    gm()->PlayerData().setItemPossessionNum(2, 1);
    eng::Transform* button = hud()->transform()->Find("CastingGUI/CastingGUIRoot/ItemButton");
    ASSERT_NE(button, nullptr);
    Tap(button->gameObject());
    eng::Transform* icon = hud()->transform()->Find("ItemWindow/Items/Frame02/Icon");
    ASSERT_NE(icon, nullptr);
    Tap(icon->gameObject());
    eng::Transform* use = hud()->transform()->Find("UseItemWindow/UseButton");
    ASSERT_NE(use, nullptr);
    Tap(use->gameObject());
    EXPECT_TRUE(items()->FlagCheckNum(2));
    EXPECT_TRUE(common->IsTargetItem()) << "the manager's first counted frame started the mode";
    EXPECT_TRUE(common->m_TargetButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tarn
