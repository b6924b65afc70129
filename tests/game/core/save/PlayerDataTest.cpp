/*
 * Exercises the player record's limits on stock, coins, mission totals and lure levels, its index
 * checks, its generated name and its weekly experience slots. Most tests are tables that build a
 * fresh record per row, so rows don't affect each other; the weekly experience steps are the
 * exception and build on one record. Side effects are observed through a link recorder that counts
 * saves, a log capture and a scripted random source. These have to be in place before the call
 * they observe.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Player = SaveData::PlayerData;

using PlayerRecord = SaveFixture;

TEST_F(PlayerRecord, ItemStockStaysWithin0To9AndTheCapitalFormsSave) {
    enum Op { Add, SetCapital, SetPlain };
    struct Case {
        const char* what;
        int stock;
        Op op;
        int item;
        int value;
        int expected;
        bool saves;
    };
    // addItemPossessionNum limits the sum to 0..9, so 7 + 5 = 12 becomes 9 and 2 - 5 = -3 becomes
    // 0. The capital Set limits both ends as well, while the plain set only stops at 0 and
    // requests no save. An item outside 0..9 changes no stock, yet the two saving forms still save
    // once.
    const Case kCases[] = {
        {"add past 9", 7, Add, 3, 5, 9, true},
        {"add -1", 9, Add, 3, -1, 8, true},
        {"add below 0 stops at 0", 2, Add, 3, -5, 0, true},
        {"add to item 12", 4, Add, 12, 1, 4, true},  // nothing changes, the save still happens
        {"add to item -1", 4, Add, -1, 1, 4, true},
        {"Set above 9", 0, SetCapital, 3, 12, 9, true},
        {"Set below 0", 5, SetCapital, 3, -2, 0, true},
        {"Set item 10", 5, SetCapital, 10, 2, 5, true},
        {"set has no upper bound", 0, SetPlain, 3, 12, 12, false},
        {"set below 0 stops at 0", 5, SetPlain, 3, -1, 0, false},
        {"set item 10", 5, SetPlain, 10, 1, 5, false},
    };
    for (const auto& c : kCases) {
        // A new recorder for each row starts the save count at zero.
        LinkRecorder link;
        link.Install();
        Player p;
        // Every item gets the same stock, and item 3 is the one read back. For the rows with a bad
        // item number the expected value is therefore simply the untouched stock.
        p.itemPossessionNum.fill(c.stock);
        switch (c.op) {
            case Add:
                p.addItemPossessionNum(c.item, c.value);
                break;
            case SetCapital:
                p.SetItemPossessionNum(c.item, c.value);
                break;
            case SetPlain:
                p.setItemPossessionNum(c.item, c.value);
                break;
        }
        EXPECT_EQ(p.getItemPossessionNum(3), c.expected) << c.what;
        EXPECT_EQ(link.saves, c.saves ? 1 : 0) << c.what;
    }
}

TEST_F(PlayerRecord, ItemStockReadsAndClears) {
    Player p;
    p.setItemPossessionNum(0, 4);
    p.setItemPossessionNum(9, 7);
    // An item outside 0..9 reads as -255, which can't be mistaken for an empty stock of 0.
    EXPECT_EQ(p.getItemPossessionNum(-1), -255);
    EXPECT_EQ(p.getItemPossessionNum(10), -255);
    EXPECT_EQ(p.getItemPossessionNum(9), 7);
    p.InitFastStartItemNum();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.getItemPossessionNum(i), 0);
}

TEST_F(PlayerRecord, StockOrCoinsBelowZeroAreLogged) {
    eng::LogCapture log;
    Player p;
    // The stored amount stops at 0, but the warning carries the amount that was asked for.
    p.Money(-5);
    EXPECT_EQ(p.Money(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "money would fall to -5"));
    p.Money(10);
    EXPECT_EQ(p.Money(), 10);
    // A fresh record has no stock, so taking one away asks for 0 - 1 = -1.
    p.addItemPossessionNum(2, -1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "stock of item 2 would fall to -1"));
}

TEST_F(PlayerRecord, AnEmptyNameIsGeneratedOnceFromTheGameGenerator) {
    struct Case {
        int draw;
        const char* name;
    };
    const Case kCases[] = {{42, "钓鱼佬0042"}, {0, "钓鱼佬0000"}, {9999, "钓鱼佬9999"}, {503, "钓鱼佬0503"}};
    for (const auto& c : kCases) {
        auto& script = Script();
        // One number is queued for the one draw a name may take. The name is the prefix plus the
        // number padded to four digits, so 503 gives 0503.
        script.PushInt(c.draw);
        Player p;
        EXPECT_EQ(p.Name(), c.name);
        EXPECT_EQ(p.Name(), c.name);  // kept, no second draw
        EXPECT_EQ(script.PendingInts(), 0u);
        EXPECT_EQ(p.playerName, c.name);
    }
    // Seven characters: three of the prefix (three bytes each in UTF-8) and four digits.
    EXPECT_EQ(std::string("钓鱼佬0042").size(), 13u);

    auto& script = Script();
    // This number must still be pending at the end, because a name that was set leaves nothing to
    // generate.
    script.PushInt(1);
    Player named;
    named.Name("angler");
    EXPECT_EQ(named.Name(), "angler");
    EXPECT_EQ(script.PendingInts(), 1u);
}

TEST_F(PlayerRecord, MissionTotalsAreCapped) {
    struct Case {
        int value;
        int point;
        int clear;
    };
    // Points are capped at 9999999 and clears at 9999. The same value goes to both setters, so
    // 10000 is kept as points but cut to 9999 as clears.
    const Case kCases[] = {{5, 5, 5},
                           {9999, 9999, 9999},
                           {10000, 10000, 9999},
                           {9999999, 9999999, 9999},
                           {10000000, 9999999, 9999}};
    for (const auto& c : kCases) {
        Player p;
        p.MissionTotalPoint(c.value);
        p.MissionTotalClear(c.value);
        EXPECT_EQ(p.MissionTotalPoint(), c.point) << c.value;
        EXPECT_EQ(p.MissionTotalClear(), c.clear) << c.value;
    }
}

TEST_F(PlayerRecord, LureLevelsRiseTo10) {
    struct Case {
        int level;
        int after;
    };
    // Raising stops at 10 but doesn't lower a level that is already higher: setLureLv stores 12 as
    // given, and addLureLv leaves it at 12.
    const Case kCases[] = {{0, 1}, {1, 2}, {9, 10}, {10, 10}, {12, 12}};
    for (const auto& c : kCases) {
        Player p;
        p.setLureLv(4, c.level);
        p.addLureLv(4);
        EXPECT_EQ(p.getLureLv(4), c.after) << c.level;
    }
    eng::LogCapture log;
    Player p;
    // Index 10 is just past the last lure. The call logs an error, and reading the same index
    // gives 0.
    p.addLureLv(10);
    EXPECT_EQ(p.getLureLv(10), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "addLureLv: index 10"));
}

TEST_F(PlayerRecord, TournamentEntriesOutsideTheTenReadZeroAndIgnoreWrites) {
    Player p;
    for (int t : {-1, 10}) {
        p.setTournamentParticipationIndex(t, 77);
        p.setTournamentParticipationFlag(t, true);
        EXPECT_EQ(p.getTournamentParticipationIndex(t), 0);
        EXPECT_FALSE(p.getTournamentParticipationFlag(t));
    }
    // Compares the whole array, so a stray write of 77 into a neighbouring entry would show.
    EXPECT_EQ(p.mTournamentParticipationIndex, (std::array<int32_t, 10>{}));
    p.setTournamentParticipationIndex(9, 77);
    p.setTournamentParticipationFlag(0, true);
    EXPECT_EQ(p.getTournamentParticipationIndex(9), 77);
    EXPECT_TRUE(p.getTournamentParticipationFlag(0));
}

TEST_F(PlayerRecord, BoatsFacesAndClothesCheckTheirIndexes) {
    eng::LogCapture log;
    Player p;
    p.setBoatPurchased(5);
    p.setBoatPurchased(6);
    p.setFacePurchased(19);
    p.setFacePurchased(20);
    p.setClothesPurchasedFlag(-1, true);
    EXPECT_TRUE(p.getBoatPurchased(5));
    EXPECT_FALSE(p.getBoatPurchased(6));
    EXPECT_TRUE(p.getFacePurchased(19));
    EXPECT_FALSE(p.getFacePurchased(20));
    EXPECT_FALSE(p.getClothesPurchased(-1));
    p.setEquipBoat(BoatType::Boat03);
    // Num is refused as an index, so the boat equipped before it stays.
    p.setEquipBoat(BoatType::Num);
    EXPECT_EQ(p.getEquipBoat(), BoatType::Boat03);
    // Getters log a bad index as well as setters. Boat 6, face 20 and clothes -1 are each refused
    // twice, once on writing and once on reading, and the Num boat once: 2 + 2 + 2 + 1 = 7.
    EXPECT_EQ(log.Count("index"), 7u);
}

// Slot s holds week × 10^7 + experience for the days d with d mod 7 = s.
TEST_F(PlayerRecord, WeeklyExperienceFollowsTheDays) {
    constexpr int64_t W = 10000000;
    struct Step {
        int day;
        int exp;
        std::array<int64_t, 7> slots;
    };
    const Step kSteps[] = {
        // Day 100 is slot 2 of week 14: slots 2..6 stand for days 100..104, slots 0 and 1 for 105, 106.
        {100,
         50,
         {15 * W + 50, 15 * W + 50, 14 * W + 50, 14 * W + 50, 14 * W + 50, 14 * W + 50, 14 * W + 50}},
        {101,
         30,
         {15 * W + 80, 15 * W + 80, 15 * W + 80, 14 * W + 80, 14 * W + 80, 14 * W + 80, 14 * W + 80}},
        // Eight days without a catch: today's slot still carries 80 from week 14 and the catch adds to it.
        {109,
         10,
         {16 * W + 90, 16 * W + 90, 16 * W + 90, 16 * W + 90, 15 * W + 90, 15 * W + 90, 15 * W + 90}},
        // Nothing to add: no slot improves, nothing changes.
        {109, 0, {16 * W + 90, 16 * W + 90, 16 * W + 90, 16 * W + 90, 15 * W + 90, 15 * W + 90, 15 * W + 90}},
    };
    // One record is carried through all the steps, so the experience adds up: 50, then 50 + 30 =
    // 80, then 80 + 10 = 90.
    Player p;
    for (const auto& s : kSteps) {
        // The day has to be set before the call, since setWeeklyExp takes only the experience and
        // picks the slots from the current day. Day 109 is 15 × 7 + 4, so it starts at slot 4 of
        // week 15, and slots 0 to 3 stand for days 112 to 115 in week 16.
        NCMBEventManager::SetEventCourseDay(s.day);
        p.setWeeklyExp(s.exp);
        for (int slot = 0; slot < 7; ++slot) {
            EXPECT_EQ(p.getWeeklyExp(slot), s.slots[size_t(slot)]) << "day " << s.day << " slot " << slot;
        }
    }
}

TEST_F(PlayerRecord, WeeklyExperienceSlotsCanBeRestored) {
    Player p;
    // setWeeklyExpIndex stores the packed number as it is, with no week or sum worked out. The
    // value needs more than 32 bits, so a narrowing anywhere on the way would show.
    p.setWeeklyExpIndex(6, 123456789012345);
    p.setWeeklyExpIndex(7, 1);
    EXPECT_EQ(p.getWeeklyExp(6), 123456789012345);
    // The write to slot 7 was ignored, and slots outside 0..6 read as 0.
    EXPECT_EQ(p.getWeeklyExp(7), 0);
    EXPECT_EQ(p.getWeeklyExp(-1), 0);
}

}  // namespace
