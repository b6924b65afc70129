// Every coin purchase, driven without its screen: exact coins leave 0, one coin short changes
// nothing, a full stock refuses a pack, a lure climbs to 10 and stops, and each purchase is on disk
// when the call returns (a kill right after it loses nothing; a save that fails buys nothing).
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/shop/ShopPurchase.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

using Goods = ShopPurchase::Goods;
using Result = ShopPurchase::Result;

// Sells from small hand-made price tables, so the expected balances can be worked out here.
// Purchases act on the game manager's player data, and the analytics events they send are read
// back from the host.
class ShopPurchaseRule : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        ShopInfoTbl::ShopInfo shop;
        shop.boatPrice = SharedArray<int>(std::vector<int>{0, 3000, 4000, 5000, 6000, 8000});
        // Entry L - 1 is the price of going from level L to L + 1, so nine entries cover levels 1
        // to 9. The first purchase of a lure, at level 0, has no entry here.
        shop.strengtheningLureCoin =
            SharedArray<int>(std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900});
        // Twenty entries make 19 the last valid index and 20 the first bad one. Face 7 gets a
        // price of its own, so charging for another row would show in the balance.
        std::vector<int> faces(20, 500), clothes(20, 700);
        faces[7] = 1200;
        shop.facePrice = SharedArray<int>(faces);
        shop.clothesPrice = SharedArray<int>(clothes);
        purchase = std::make_unique<ShopPurchase>(shop);
    }
    SaveData::PlayerData& player() { return gm()->PlayerData(); }
    // Sets the balance instead of adding to it, which the exact-price checks rely on.
    void Coins(int n) { player().Money(n); }
    // Loads a second SaveData from the files, so it shows what was really written and not what the
    // running game holds in memory.
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    // Category and action must both match in full. The count covers all events recorded so far in
    // the test, so repeated purchases add up.
    int BuyItemEvents(const std::string& action) const {
        int n = 0;
        for (const auto& e : host.analytics->events) n += e.category == "BuyItem" && e.action == action;
        return n;
    }
    std::unique_ptr<ShopPurchase> purchase;
};

TEST_F(ShopPurchaseRule, ExactCoinsBuyAndLeaveZeroAndOneShortChangesNothing) {
    struct Case {
        Goods goods;
        int index, price;
        const char* action;
    };
    const Case kCases[] = {{Goods::Face, 7, 1200, "Face_7"},
                           {Goods::Clothes, 3, 700, "Clothes_3"},
                           {Goods::Boat, 5, 8000, "Boat_5"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.action);
        Coins(c.price - 1);
        // Copied after the coins are set, or the new balance itself would count as a change.
        // Comparing the whole record also catches a purchase or equip flag changed by a refused
        // sale.
        const SaveData::PlayerData before = player();
        EXPECT_EQ(purchase->Buy(c.goods, c.index), Result::CoinShortage);
        EXPECT_TRUE(player() == before);
        EXPECT_EQ(BuyItemEvents(c.action), 0);

        Coins(c.price);
        EXPECT_EQ(purchase->Buy(c.goods, c.index), Result::Bought);
        EXPECT_EQ(player().Money(), 0);
        EXPECT_EQ(BuyItemEvents(c.action), 1);
    }
    // Buying also equips: no equip call is made here, yet each of the three goods reads back as
    // worn or in use.
    EXPECT_TRUE(player().getFacePurchased(7));
    EXPECT_EQ(player().getEquipFace(), 7);
    EXPECT_TRUE(player().getClothesPurchased(3));
    EXPECT_EQ(player().getEquipClothes(), 3);
    EXPECT_TRUE(player().getBoatPurchased(5));
    EXPECT_EQ(int(player().getEquipBoat()), 5);
    // The balance is 0 at this point, so BadIndex instead of CoinShortage shows that the index is
    // checked before the coins.
    EXPECT_EQ(purchase->Buy(Goods::Face, 20), Result::BadIndex);
}

TEST_F(ShopPurchaseRule, ALureIsBoughtForAThousandThenRaisedStepByStepToTen) {
    const int deepCrank = 6;
    // Level 0 means not owned. The first purchase costs 1000 and brings the lure to level 1.
    player().setLureLv(deepCrank, 0);
    Coins(1000);
    EXPECT_EQ(purchase->BuyLure(deepCrank), Result::Bought);
    EXPECT_EQ(player().getLureLv(deepCrank), 1);
    EXPECT_EQ(player().Money(), 0);
    EXPECT_EQ(BuyItemEvents("BuyLuer_DeepCrank"), 1);
    // Level L to L + 1 costs 100 x L: 100 + 200 + ... + 900 = 4500 to reach 10.
    Coins(4500);
    // The level must rise by one per purchase for the next price to be right, so the loop stops at
    // the first purchase that fails.
    for (int level = 1; level <= 9; ++level) {
        EXPECT_EQ(purchase->LurePrice(level), 100 * level);
        ASSERT_EQ(purchase->BuyLure(deepCrank), Result::Bought) << level;
    }
    EXPECT_EQ(player().getLureLv(deepCrank), 10);
    EXPECT_EQ(player().Money(), 0);
    // The event carries the level reached, not the one left: the step from 3 to 4 sends Lv4. The
    // spelling is part of the string that is sent and has to match letter for letter.
    EXPECT_EQ(BuyItemEvents("LuerLevelUp_DeepCrank_Lv4"), 1);
    EXPECT_EQ(BuyItemEvents("LuerLevelUp_DeepCrank_Lv10"), 1);
    Coins(5000);
    // At level 10 the refusal comes from the level, since 5000 coins would pay for any step, and
    // nothing is charged.
    EXPECT_EQ(purchase->BuyLure(deepCrank), Result::MaxLevel);
    EXPECT_EQ(player().Money(), 5000);
    EXPECT_EQ(purchase->LurePrice(10), -1);
    // One short of a step: nothing moves.
    player().setLureLv(0, 3);
    // Level 3 to 4 costs 300, so 299 is one coin short.
    Coins(299);
    EXPECT_EQ(purchase->BuyLure(0), Result::CoinShortage);
    EXPECT_EQ(player().getLureLv(0), 3);
}

TEST_F(ShopPurchaseRule, AnItemPackIsRefusedForCoinsFirstThenForAStockPastNine) {
    struct Case {
        int stock, pack, coins;
        Result result;
        int stockAfter, coinsAfter;
    };
    // A pack that does not fit is refused whole: 8 + 2 = 10 is past 9, so neither stock nor coins
    // move, while 8 + 1 = 9 just fits and leaves 500 - 300 = 200. ItemUse::Buy differs here: it
    // sells the pack and cuts the stock to 9.
    const Case kCases[] = {
        {9, 1, 500, Result::StockFull, 9, 500},    {8, 2, 500, Result::StockFull, 8, 500},
        {8, 1, 500, Result::Bought, 9, 200},       {0, 3, 300, Result::Bought, 3, 0},
        {9, 1, 299, Result::CoinShortage, 9, 299},  // coins are checked before the stock
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.stock) + "+" + std::to_string(c.pack));
        player().setItemPossessionNum(4, c.stock);
        Coins(c.coins);
        ItemInfo info;
        info.price = 300;
        info.purchaseNum = c.pack;
        EXPECT_EQ(purchase->BuyItemPack(4, info), c.result);
        EXPECT_EQ(player().getItemPossessionNum(4), c.stockAfter);
        EXPECT_EQ(player().Money(), c.coinsAfter);
    }
    // Two of the five rows end in Bought, and refused packs send no event.
    EXPECT_EQ(BuyItemEvents("Item_Hi-SpecSonar"), 2);
}

TEST_F(ShopPurchaseRule, AKillRightAfterAPurchaseLosesNeitherTheCoinsNorTheGoods) {
    Coins(2000);
    player().setLureLv(9, 0);
    test::FaultyFileSystem faulty(/*realSyncs=*/false);
    ASSERT_EQ(purchase->BuyLure(9), Result::Bought);
    ASSERT_EQ(purchase->Buy(Goods::Face, 3), Result::Bought);
    faulty.CrashAt(faulty.Calls() + 1);  // the process dies at its next file call
    faulty.Clear();
    const auto disk = Reread();
    // 2000 - 1000 for the lure - 500 for the face leaves 500. Coins and goods are both read from
    // the files, so a purchase that only changed memory would fail here.
    EXPECT_EQ(disk->playerData->Money(), 500);
    EXPECT_EQ(disk->playerData->getLureLv(9), 1);
    EXPECT_TRUE(disk->playerData->getFacePurchased(3));
    EXPECT_EQ(disk->playerData->getEquipFace(), 3);
}

TEST_F(ShopPurchaseRule, APurchaseWhoseSaveFailsIsUndoneAndNotReported) {
    Coins(2000);
    player().setLureLv(9, 0);
    const SaveData::PlayerData before = player();
    {
        test::FaultyFileSystem faulty(/*realSyncs=*/false);
        // Every write fails from the first one on, as on a full disk. The 2000 coins cover both
        // the 1000 for the lure and the 100 for the pack, so only the save can stop these
        // purchases.
        faulty.FailFrom(eng::StorageFileSystem::Call::Write, 1, ENOSPC);
        EXPECT_EQ(purchase->BuyLure(9), Result::SaveFailed);
        ItemInfo info;
        info.price = 100;
        info.purchaseNum = 1;
        EXPECT_EQ(purchase->BuyItemPack(0, info), Result::SaveFailed);
    }
    // The coins, the lure level and the item stock must all be back in memory, or a later
    // successful save would store a purchase that was reported as failed.
    EXPECT_TRUE(player() == before);
    // The event may go out only once the save has succeeded.
    EXPECT_EQ(BuyItemEvents("BuyLuer_CurlyTail"), 0);
    const auto disk = Reread();
    EXPECT_EQ(disk->playerData->getLureLv(9), 0);
}

// Needs no booted game, since the lengths come from the tables alone. The three tables hold
// different values for each boat tested, so a swapped table would show: boat 3 reads 0.7, 0.4 and
// 0.6. Indices -1 and 6 give zeros instead of reading outside the arrays.
TEST(ShopPurchaseBoatBars, EachBoatReadsItsThreeBarLengthsAndABoatOutsideTheSixHasNone) {
    ShopInfoTbl::ShopInfo shop;
    shop.speedParamScale = SharedArray<float>(std::vector<float>{0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f});
    shop.accelParamScale = SharedArray<float>(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
    shop.steeringParamScale = SharedArray<float>(std::vector<float>{0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.25f});
    const ShopPurchase rule(shop);
    struct Case {
        int boat;
        float speed, accel, steering;
    };
    const Case kCases[] = {{0, 0.4f, 0.1f, 0.9f},
                           {3, 0.7f, 0.4f, 0.6f},
                           {5, 1.0f, 0.6f, 0.25f},
                           {-1, 0.0f, 0.0f, 0.0f},
                           {6, 0.0f, 0.0f, 0.0f}};
    for (const Case& c : kCases) {
        const ShopPurchase::BoatBars bars = rule.BoatBarScales(c.boat);
        EXPECT_FLOAT_EQ(bars.speed, c.speed) << c.boat;
        EXPECT_FLOAT_EQ(bars.accel, c.accel) << c.boat;
        EXPECT_FLOAT_EQ(bars.steering, c.steering) << c.boat;
    }
}

}  // namespace
}  // namespace tarn
