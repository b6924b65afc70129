// The rules under the item windows: where an icon tap leads, using an item from the stock (with its
// "USED ITEM" action), aiming the booster and the searcher, buying a pack with the player's coins
// (the shortage changes nothing) and holding the rivals and the clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/StageFlow.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemUse.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

using Route = ItemUse::Route;
using ItemMode = GameManager::GameStatusNum;

class ItemUseRules : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        items = eng::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
        host.analytics->events.clear();
    }
    SaveData::PlayerData& player() { return gm()->PlayerData(); }
    std::vector<std::string> UsedActions() const {
        std::vector<std::string> out;
        for (const auto& e : host.analytics->events)
            if (e.category == "USED ITEM") out.push_back(e.action);
        return out;
    }
    ItemManager* items = nullptr;
};

TEST(ItemUseRoute, ATapLeadsByTheItemsStateAndStock) {
    struct Case {
        int item;
        bool tournament, active;
        int stock;
        Route route;
    };
    const Case kCases[] = {
        {9, true, false, 3, Route::Nothing},  // untouchable in a tournament, stock or not
        {9, true, false, 0, Route::Nothing},  // ... nor bought there
        {9, false, false, 1, Route::UseDialog},   {9, false, true, 1, Route::Cancel},
        {3, false, true, 2, Route::Cancel},        // active and not a booster: only the cancel sound
        {0, false, true, 0, Route::Confirmation},  // an active booster confirms even with no stock
        {5, true, true, 4, Route::Confirmation},  {0, false, false, 0, Route::Purchase},
        {7, false, false, -1, Route::Purchase},   {0, false, false, 1, Route::Booster},
        {5, false, false, 9, Route::Booster},     {1, true, false, 1, Route::UseDialog},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ItemUse::IconTap(c.item, c.tournament, c.active, c.stock), c.route);
    }
    EXPECT_FALSE(ItemUse::StopsOuting(Route::Nothing));
    EXPECT_FALSE(ItemUse::StopsOuting(Route::Cancel));
    EXPECT_TRUE(ItemUse::StopsOuting(Route::Purchase));
}

TEST(ItemUseText, ActionsAndTextFilesOfTheItems) {
    const char* kActions[] = {"Appeal Up",   "Wide Appeal",      "Target",     "Wide Sonar",  "Hi Spec Sonar",
                              "Hi Spec Map", "Professional Rod", "Power Reel", "Strong Hook", "Time Extend"};
    for (int n = 0; n < 10; ++n) EXPECT_STREQ(ItemUse::UsedItemAction(n), kActions[n]) << n;
    EXPECT_STREQ(ItemUse::UsedItemAction(10), "");
    EXPECT_EQ(ItemUse::DescriptionFile(3, ItemMode::Mission), "common/item_description_03");
    EXPECT_EQ(ItemUse::DescriptionFile(9, ItemMode::FreeFishing), "common/item_description_09_60");
    EXPECT_EQ(ItemUse::DescriptionFile(9, ItemMode::Mission), "common/item_description_09_30");
    EXPECT_EQ(ItemUse::DescriptionFile(9, ItemMode::Tournament), "common/item_description_09_30");
    EXPECT_EQ(ItemUse::NameFile(7), "common/item_name_07");
    EXPECT_EQ(ItemUse::FishNameFile(11), "common/fish_name_11");
}

TEST_F(ItemUseRules, UsingTakesOneFromTheStockAndSwitchesTheItemOn) {
    player().setItemPossessionNum(4, 2);
    ASSERT_TRUE(ItemUse::Use(*items, 4));
    EXPECT_EQ(player().getItemPossessionNum(4), 1);
    EXPECT_TRUE(items->FlagCheckNum(4));
    EXPECT_EQ(UsedActions(), std::vector<std::string>{"Hi Spec Sonar"});
    // Without stock nothing is used: no free item, no analytics.
    eng::LogCapture log;
    EXPECT_FALSE(ItemUse::Use(*items, 6));
    EXPECT_FALSE(items->FlagCheckNum(6));
    EXPECT_EQ(player().getItemPossessionNum(6), 0);
    EXPECT_EQ(log.Count("none in stock"), 1u);
    EXPECT_EQ(UsedActions().size(), 1u);
}

TEST_F(ItemUseRules, TheTimeExtensionDropsASpentRetrysReward) {
    AdmobRewardManager& ads = AdmobRewardManager::Instance();
    struct Case {
        int flag, after;
    };
    // Bit 16 marks a reward a time-up retry has spent; any other state is left alone.
    const Case kCases[] = {{16, 0}, {17, 0}, {8, 8}, {0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flag);
        ads.RewardFlag(c.flag);
        player().setItemPossessionNum(9, 1);
        items->FlagOff(512);
        ASSERT_TRUE(ItemUse::Use(*items, 9));
        EXPECT_EQ(ads.RewardFlag(), c.after);
        EXPECT_TRUE(items->FlagCheckNum(9));
    }
    ads.RewardFlag(0);
}

TEST_F(ItemUseRules, TheBoostersAimAtAKindOfFish) {
    player().setItemPossessionNum(0, 1);
    player().setItemPossessionNum(5, 2);
    ASSERT_TRUE(ItemUse::UseOnKind(*items, 0, 3));
    EXPECT_TRUE(items->FlagCheckNum(0));
    EXPECT_EQ(items->AppealBoosterTargetIndex, 3);
    ASSERT_TRUE(ItemUse::UseOnKind(*items, 5, 11));
    EXPECT_TRUE(items->FlagCheck(32));
    EXPECT_EQ(items->BigFishSearcherTargetIndex, 11);
    EXPECT_EQ(player().getItemPossessionNum(0), 0);
    EXPECT_EQ(player().getItemPossessionNum(5), 1);
    EXPECT_EQ(UsedActions(), (std::vector<std::string>{"Appeal Up", "Hi Spec Map"}));
    // A kind that is no fish, or an item that aims at none, changes nothing.
    eng::LogCapture log;
    EXPECT_FALSE(ItemUse::UseOnKind(*items, 5, 12));
    EXPECT_FALSE(ItemUse::UseOnKind(*items, 5, -1));
    EXPECT_FALSE(ItemUse::UseOnKind(*items, 2, 3));
    EXPECT_EQ(player().getItemPossessionNum(5), 1);
    EXPECT_EQ(items->BigFishSearcherTargetIndex, 11);
    EXPECT_EQ(log.Count("nothing changes"), 3u);
}

TEST_F(ItemUseRules, APackIsPaidFromTheCoinsAndTooFewChangeNothing) {
    struct Case {
        int money, stock, price, pack;
        ItemUse::Purchase result;
        int moneyAfter, stockAfter;
    };
    const Case kCases[] = {
        {300, 0, 300, 3, ItemUse::Purchase::Bought, 0, 3},          // exactly the price leaves 0
        {299, 0, 300, 3, ItemUse::Purchase::CoinShortage, 299, 0},  // one coin short
        {1000, 8, 300, 3, ItemUse::Purchase::Bought, 700, 9},       // the stock stops at 9
        {1000, 0, 300, 0, ItemUse::Purchase::Refused, 1000, 0},     // a pack of nothing is not sold
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.money);
        player().money = c.money;
        player().setItemPossessionNum(2, c.stock);
        ItemInfo row;
        row.price = c.price;
        row.purchaseNum = c.pack;
        EXPECT_EQ(ItemUse::Buy(2, row), c.result);
        EXPECT_EQ(player().money, c.moneyAfter);
        EXPECT_EQ(player().getItemPossessionNum(2), c.stockAfter);
    }
}

TEST_F(ItemUseRules, HoldingTheOutingStopsTheRivalsAndTheClock) {
    StageFlow* flow = eng::GameObject::Create("StageFlow")->AddComponent<StageFlow>();
    flow->IsTimeTimer(true);
    gm()->NpcPauseFlag(true);
    ItemUse::HoldOuting(true);
    EXPECT_FALSE(flow->IsTimeTimer());
    EXPECT_FALSE(gm()->NpcPauseFlag());
    ItemUse::HoldOuting(false);
    EXPECT_TRUE(flow->IsTimeTimer());
    EXPECT_TRUE(gm()->NpcPauseFlag());
}

}  // namespace
}  // namespace tarn
