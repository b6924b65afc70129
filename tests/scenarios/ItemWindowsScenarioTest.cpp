// The item windows of a free-fishing outing, tapped as a player taps them: the boat panel's ITEM
// opens the item window (the clock keeps running), an item with stock opens its use dialog (the
// rivals and the clock stop) whose USE switches it on, an empty stock opens the purchase window
// whose BUY pays from the player's coins and goes on to the kind choice, too few coins open the
// shortage window and change nothing, an active booster shows its kind, and CLOSE brings the
// panel's buttons back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/FishManager.h"
#include "game/shop/AppealBoosterGUI.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemWindowGUI.h"
#include "game/shop/PurchaseWindowGUI.h"
#include "game/shop/UseItemConfirmationWindow.h"
#include "game/shop/UseItemWindowGUI.h"
#include "tests/support/ItemTapFixture.h"

namespace tarn {
namespace {

class ItemWindowsScenario : public test::ItemTapFixture {
  protected:
    static eng::GameObject* ItemIcon(ItemWindowGUI* window, int n) {
        return window->m_IconFrame[size_t(n)]->transform()->Find("Icon")->gameObject();
    }
    ItemWindowGUI* OpenItemWindow() {
        eng::GameObject* button = Find(hud()->gameObject(), "BoatMoveGUI/BoatMoveGUIRoot/ItemButton");
        Tap(button);
        ItemWindowGUI* window = eng::FindObjectOfType<ItemWindowGUI>();
        EXPECT_TRUE(window && window->gameObject()->activeSelf());
        return window;
    }
    bool Held() const { return !flow()->IsTimeTimer() && !gm()->NpcPauseFlag(); }
    bool Running() const { return flow()->IsTimeTimer() && gm()->NpcPauseFlag(); }
    SaveData::PlayerData& player() { return gm()->PlayerData(); }
};

TEST_F(ItemWindowsScenario, UsingAnItemFromTheStockSwitchesItOn) {
    EnterMode(Status::FreeFishing);
    player().setItemPossessionNum(7, 2);
    ItemWindowGUI* window = OpenItemWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Running()) << "the item window itself holds nothing";
    eng::GameObject* stand = Find(hud()->gameObject(), "BoatMoveGUI/BoatMoveGUIRoot/StandUpButton");
    ASSERT_NE(stand, nullptr);
    EXPECT_FALSE(stand->activeSelf());
    EXPECT_EQ(window->m_PossessionNumText[7]->text(), "2");
    Tap(ItemIcon(window, 7));
    UseItemWindowGUI* use = eng::FindObjectOfType<UseItemWindowGUI>();
    ASSERT_TRUE(use && use->gameObject()->activeSelf());
    EXPECT_EQ(use->CurrentItemIndex(), 7);
    EXPECT_EQ(use->m_UseButton->CurrentSpriteName().value_or(""), "button_use_jp");
    EXPECT_EQ(use->m_PossessionNum->text(), "\u00d72");
    EXPECT_TRUE(Held());
    // Held while it stays open: no time passes.
    const float before = flow()->getTimesCountTimer();
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(flow()->getTimesCountTimer(), before);
    Tap(Find(use->gameObject(), "UseButton"));
    EXPECT_FALSE(use->gameObject()->activeSelf());
    EXPECT_TRUE(Running());
    ItemManager* items = ItemManager::Instance();
    EXPECT_TRUE(items->FlagCheckNum(7));
    EXPECT_EQ(player().getItemPossessionNum(7), 1);
    // The item window shows it in use with its time, and the fight pulls harder.
    EXPECT_EQ(window->m_IconFrame[7]->CurrentSpriteName().value_or(""), "button_item_c_jp");
    EXPECT_FALSE(window->m_ItemNum[7]->activeSelf());
    EXPECT_TRUE(window->m_HighPowerReelTimer[1]->gameObject()->activeSelf());
    EXPECT_EQ(window->m_HighPowerReelTimer[1]->text(), std::to_string(int(items->ReturnItemTimer(7))));
    EXPECT_FLOAT_EQ(players()->Player()->getRodPower(),
                    10.0f * items->m_ItemInfo->getItemInfo(7).coefficient);
    // An active item that is not a booster only plays the cancel sound.
    Tap(ItemIcon(window, 7));
    EXPECT_FALSE(use->gameObject()->activeSelf());
    EXPECT_TRUE(Running());
    // CLOSE brings the panel's buttons and the stick back.
    Tap(Find(window->gameObject(), "CloseButton"));
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_TRUE(stand->activeInHierarchy());
    EXPECT_TRUE(Find(hud()->gameObject(), "VirtualPad")->activeInHierarchy());
}

TEST_F(ItemWindowsScenario, BuyingAnAppealBoosterGoesOnToTheKindChoice) {
    EnterMode(Status::FreeFishing);
    const ItemInfo row = ItemManager::Instance()->m_ItemInfo->getItemInfo(0);
    player().money = row.price + 40;
    ItemWindowGUI* window = OpenItemWindow();
    ASSERT_NE(window, nullptr);
    Tap(ItemIcon(window, 0));
    PurchaseWindowGUI* buy = eng::FindObjectOfType<PurchaseWindowGUI>();
    ASSERT_TRUE(buy && buy->gameObject()->activeSelf());
    EXPECT_TRUE(Held());
    EXPECT_EQ(buy->m_ItemPrice->text(), std::to_string(row.price));
    EXPECT_EQ(buy->m_PurchaseNum->text(), "\u00d7" + std::to_string(row.purchaseNum));
    Tap(Find(buy->gameObject(), "BuyButton"));
    EXPECT_EQ(player().money, 40);
    EXPECT_EQ(player().getItemPossessionNum(0), row.purchaseNum);
    AppealBoosterGUI* booster = eng::FindObjectOfType<AppealBoosterGUI>();
    ASSERT_TRUE(booster && booster->gameObject()->activeSelf());
    EXPECT_EQ(booster->ItemID(), 0);
    EXPECT_TRUE(Held()) << "the clock waits for the kind";
    // Only the kinds on this course can be chosen.
    FishManager* fish = FishManager::Instance();
    int present = -1;
    for (int k = 0; k < 12; ++k) {
        eng::GameObject* b = booster->FishButton(k);
        ASSERT_NE(b, nullptr);
        const bool found = fish->checkFindFish(FishManager::FishType(k));
        EXPECT_EQ(b->GetComponent<eng::Collider>()->enabled(), found) << k;
        EXPECT_EQ(b->GetComponent<eng::Sprite>()->CurrentSpriteName().value_or(""),
                  found ? "button_fish_a" : "button_fish_c");
        if (found && present < 0) present = k;
    }
    ASSERT_GE(present, 0);
    Tap(booster->FishButton(present));
    EXPECT_FALSE(booster->gameObject()->activeSelf());
    EXPECT_TRUE(Running());
    ItemManager* items = ItemManager::Instance();
    EXPECT_TRUE(items->FlagCheckNum(0));
    EXPECT_EQ(items->AppealBoosterTargetIndex, present);
    EXPECT_EQ(player().getItemPossessionNum(0), row.purchaseNum - 1);
    // A tap on the active booster shows the kind it aims at; its OK only closes it.
    Tap(ItemIcon(window, 0));
    UseItemConfirmationWindow* confirm = eng::FindObjectOfType<UseItemConfirmationWindow>();
    ASSERT_TRUE(confirm && confirm->gameObject()->activeSelf());
    EXPECT_EQ(confirm->m_ItemIcon->CurrentSpriteName().value_or(""),
              "fish_icon_" + Utility::TwoDigits(present));
    EXPECT_TRUE(Held());
    Tap(Find(confirm->gameObject(), "OKButton"));
    EXPECT_TRUE(Running());
    EXPECT_EQ(player().getItemPossessionNum(0), row.purchaseNum - 1);
}

TEST_F(ItemWindowsScenario, TooFewCoinsOpenTheShortageWindowAndChangeNothing) {
    EnterMode(Status::FreeFishing);
    const ItemInfo row = ItemManager::Instance()->m_ItemInfo->getItemInfo(3);
    player().money = row.price - 1;
    ItemWindowGUI* window = OpenItemWindow();
    ASSERT_NE(window, nullptr);
    Tap(ItemIcon(window, 3));
    PurchaseWindowGUI* buy = eng::FindObjectOfType<PurchaseWindowGUI>();
    ASSERT_TRUE(buy && buy->gameObject()->activeSelf());
    Tap(Find(buy->gameObject(), "BuyButton"));
    EXPECT_FALSE(buy->gameObject()->activeSelf());
    eng::GameObject* shortage = clock()->mCoinShortageWindow.Get();
    ASSERT_TRUE(shortage && shortage->activeSelf());
    EXPECT_EQ(player().money, row.price - 1);
    EXPECT_EQ(player().getItemPossessionNum(3), 0);
    EXPECT_TRUE(Held());
    Tap(Find(shortage, "Window/OKButton"));
    EXPECT_TRUE(Running());
    EXPECT_FALSE(ItemManager::Instance()->FlagCheckNum(3));
}

TEST_F(ItemWindowsScenario, TheTimeExtensionIsUntouchableInATournament) {
    EnterMode(Status::Tournament);
    player().setItemPossessionNum(9, 1);
    ItemWindowGUI* window = OpenItemWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->mExtensionItemBoxCollider->enabled());
    EXPECT_TRUE(window->mExtensionItemIcon->activeSelf());
    EXPECT_EQ(window->mExtensionItemNum->color(), ItemWindowGUI::LockedCountColour);
    Tap(ItemIcon(window, 9));
    EXPECT_FALSE(Find(hud()->gameObject(), "UseItemWindow")->activeSelf());
    EXPECT_FALSE(Find(hud()->gameObject(), "PurchaseWindowGUI")->activeSelf());
    EXPECT_FALSE(ItemManager::Instance()->FlagCheckNum(9));
    EXPECT_EQ(player().getItemPossessionNum(9), 1);
    EXPECT_TRUE(Running());
}

}  // namespace
}  // namespace tarn
