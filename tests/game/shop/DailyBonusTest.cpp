// The daily bonus, the presents and the reward table, driven without their windows: each prize
// worked out from the seven-slot cycle and the saved count, each present code decoded by hand.
#include <gtest/gtest.h>

#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/menus/MainMenuGUI.h"
#include "game/shop/CoinPresent.h"
#include "game/shop/DailyBonus.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

class DailyBonusRule : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        // Slots 0, 1, 3 and 6 give items 4, 5, 6 and 9; 2, 4 and 5 coins (10 is past the ten rows).
        params.m_ItemType = {4, 5, 10, 6, 10, 10, 9};
        params.m_ItemGetNum = 2;
    }
    static DateTime At(int day, int hour = 0) { return *DateTime::FromParts(2026, 12, day, hour); }
    // The last bonus at `last`, the server read at `now`.
    void Clock(DateTime last, DateTime now) {
        gm()->BonusDayTime(last);
        gm()->NowDayTime(now);
    }
    bool Sent(const std::string& action) const {
        for (const auto& e : host.analytics->events)
            if (e.category == "BONUS" && e.action == action) return true;
        return false;
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    DailyBonus::Params params;
};

TEST_F(DailyBonusRule, EachBonusPaysTheNextSlotOfTheCycleAndSavesIt) {
    struct Case {
        int count;  // bonuses taken before
        int stock;  // of the slot's item before
        int money;  // before
        int slot;   // count mod 7
        bool coin;
        int stockAfter, moneyAfter;
    };
    const Case kCases[] = {
        {0, 0, 50, 0, false, 2, 50},          // the first bonus ever: slot 0, item 4 x2
        {7, 0, 50, 0, false, 2, 50},          // the eighth pays slot 0 again
        {3, 8, 50, 3, false, 9, 50},          // 8 + 2 stops at 9
        {2, 0, 999999, 2, true, 0, 1000199},  // coins pass the usual cap: 999999 + 200
        {13, 0, 10, 6, false, 2, 10},         // 13 mod 7 = 6: item 9
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        host.analytics->events.clear();
        gm()->EventBonusNum(c.count);
        gm()->PlayerData().Money(c.money);
        const int kind = params.m_ItemType[size_t(c.slot)];
        if (!c.coin) gm()->PlayerData().SetItemPossessionNum(kind, c.stock);
        Clock(At(1), At(2, 1));
        const auto prize = DailyBonus::Decide(*gm(), params, 10, true, 1);
        ASSERT_TRUE(prize.has_value());
        EXPECT_EQ(prize->slot, c.slot);
        EXPECT_EQ(prize->coin, c.coin);
        EXPECT_EQ(prize->num, c.coin ? 200 : 2);
        auto saved = Reread();
        EXPECT_EQ(saved->systemData->EventBonusNum(), c.count + 1);
        EXPECT_EQ(saved->systemData->BonusDayTime().Ticks(), At(2, 1).Ticks());
        EXPECT_EQ(saved->playerData->Money(), c.moneyAfter);
        if (!c.coin) {
            EXPECT_EQ(saved->playerData->getItemPossessionNum(kind), c.stockAfter);
        }
        EXPECT_TRUE(Sent(" bonus" + std::to_string(c.slot)));
    }
}

TEST_F(DailyBonusRule, NothingIsPaidWithoutANetworkOrBeforeAWholeDay) {
    struct Case {
        bool network;
        int hoursAfter;  // NowDayTime after BonusDayTime
        bool paid;
    };
    const Case kCases[] = {{true, 23, false}, {true, 24, true}, {false, 48, false}, {true, -30, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hoursAfter);
        gm()->EventBonusNum(0);
        const DateTime last = At(10, 12);
        const DateTime now = *DateTime::FromDateData(
            uint64_t(last.Ticks() + int64_t(c.hoursAfter) * 3600 * DateTime::TicksPerSecond));
        Clock(last, now);
        const int days = NCMBEventManager::Instance()->BonusPassTime(now);
        EXPECT_EQ(DailyBonus::Decide(*gm(), params, 10, c.network, days).has_value(), c.paid);
        EXPECT_EQ(gm()->EventBonusNum(), c.paid ? 1 : 0);
    }
}

TEST_F(DailyBonusRule, PresentCodesDecodeIntoKindAndHundredsOfCoins) {
    struct Case {
        int code, kind, coins;
    };
    const Case kCases[] = {
        {2017005, 2, 500},    // an apology: 5 x 100
        {1000300, 1, 30000},  // an operator present: 300 x 100
        {3000001, 3, 100},    // a release present
        {999, 0, 99900},      // kind 0: no description
        {-5, 0, 0},           // a negative code takes nothing away
        {0, 0, 0},
    };
    for (const Case& c : kCases) {
        const CoinPresent::Code d = CoinPresent::Decode(c.code);
        EXPECT_EQ(d.kind, c.kind) << c.code;
        EXPECT_EQ(d.coins, c.coins) << c.code;
    }
}

TEST_F(DailyBonusRule, BothPresentsShowInTurnAndAReleaseCodeLapsesAfterItsDays) {
    CoinPresent::Params p;
    p.mRewardDays = 30;
    gm()->PlayerData().Money(0);
    gm()->PlayerData().AllCoinPresent(1000300);
    gm()->PlayerData().PersonCoinPresent(3000001);
    gm()->AllCoinPresentFlag = gm()->PersonCoinPresentFlag = true;
    auto first = CoinPresent::Open(*gm(), p, 5);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->personal);
    EXPECT_EQ(first->descriptionFile, "common/coin_present_text_01");
    CoinPresent::Close(*gm(), *first);
    EXPECT_EQ(Reread()->playerData->Money(), 30000);
    auto second = CoinPresent::Open(*gm(), p, 5);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->personal);
    CoinPresent::Close(*gm(), *second);
    EXPECT_EQ(gm()->PlayerMoney(), 30100);
    EXPECT_FALSE(CoinPresent::Open(*gm(), p, 5).has_value());
    // A release code past its days lapses without coins and is not shown again.
    gm()->PersonCoinPresentFlag = true;
    EXPECT_FALSE(CoinPresent::Open(*gm(), p, 30).has_value());
    EXPECT_FALSE(gm()->PersonCoinPresentFlag);
    EXPECT_EQ(gm()->PlayerMoney(), 30100);
}

TEST_F(DailyBonusRule, TheReleasePresentIsGivenOnceWithinItsPeriod) {
    CoinPresent::Params p;
    p.mReceiptPeriod = 30;
    p.mPresentItemData = {{2, 3}, {9, 1}};
    gm()->PlayerData().SetItemPossessionNum(2, 8);
    gm()->PlayerData().SetItemPossessionNum(9, 0);
    gm()->PlayerData().ReleaseMemorialFlag(false);
    EXPECT_FALSE(CoinPresent::GiveReleasePresent(*gm(), p, 30)) << "the period is over";
    EXPECT_TRUE(CoinPresent::GiveReleasePresent(*gm(), p, 29));
    auto saved = Reread();
    EXPECT_EQ(saved->playerData->getItemPossessionNum(2), 9);  // 8 + 3 stops at 9
    EXPECT_EQ(saved->playerData->getItemPossessionNum(9), 1);
    EXPECT_TRUE(saved->playerData->ReleaseMemorialFlag());
    EXPECT_FALSE(CoinPresent::GiveReleasePresent(*gm(), p, 1)) << "once per save";
}

TEST_F(DailyBonusRule, TheRewardTableAndTheRankTitles) {
    EXPECT_EQ(CoinPresent::RewardConfirmationTexts(),
              (std::vector<std::string>{"×2000", "×1500", "×1000", "×500", "×300"}));
    // Titles end at levels 5, 10, 15, 20, 30 and 100.
    const std::pair<int, int> kTitles[] = {{1, 0},  {5, 0},  {6, 1},  {10, 1}, {11, 2}, {16, 3},
                                           {20, 3}, {21, 4}, {30, 4}, {31, 5}, {99, 5}};
    for (const auto& [level, title] : kTitles) EXPECT_EQ(MainMenuGUI::RankTitleIndex(level), title) << level;
}

}  // namespace
}  // namespace tarn
