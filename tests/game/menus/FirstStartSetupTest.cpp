// The first-launch gifts: held beside the record while the setup runs, written once when the
// tutorial prompt is answered. The record keeps its own coins and ownership until then, so a setup
// abandoned at any point grants nothing, and a finished one leaves the 1000 coins (over the usual
// cap) and exactly the equipped face and clothes.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/FirstStartSetup.h"

namespace tarn {
namespace {

using Player = SaveData::PlayerData;

Player Record(int money, std::initializer_list<int> faces, std::initializer_list<int> clothes) {
    Player p;
    p.Money(money);
    for (int i = 0; i < Player::FaceNum; ++i) p.setFacePurchasedFlag(i, false);
    for (int i = 0; i < Player::ClothesNum; ++i) p.setClothesPurchasedFlag(i, false);
    for (int f : faces) p.setFacePurchased(f);
    for (int c : clothes) p.setClothesPurchased(c);
    return p;
}

int Owned(const Player& p, bool faces) {
    int n = 0;
    for (int i = 0; i < 20; ++i) n += faces ? p.getFacePurchased(i) : p.getClothesPurchased(i);
    return n;
}

TEST(FirstStartSetupTest, TheWholeSetupEndsWithTheCoinsAndOnlyTheEquippedDress) {
    struct Case {
        int money, face, clothes, expectedMoney;
        const char* why;
    };
    // money + 1000, without the 999999 cap of ordinary gains.
    const Case cases[] = {
        {0, 7, 12, 1000, "a new record"},
        {250, 0, 0, 1250, "dress 0 kept, the others the record started with go"},
        {999999, 19, 19, 1000999, "at the cap, the gift still goes over it"},
    };
    for (const Case& c : cases) {
        Player p = Record(c.money, {0, 1, 2}, {0, 3});
        FirstStartSetup setup;
        setup.GrantStartCoins();
        setup.OwnAllFaces();
        setup.OwnAllClothes();
        // Everything is free to wear meanwhile; the record is untouched.
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(setup.IsFaceOwned(p, i) && setup.IsClothesOwned(p, i)) << c.why;
        EXPECT_EQ(setup.ShownMoney(p), c.expectedMoney) << c.why;
        EXPECT_EQ(p.Money(), c.money) << c.why;
        p.setEquipFace(c.face);
        p.setEquipClothes(c.clothes);
        setup.TakeBackOwnership();
        EXPECT_TRUE(setup.IsFaceOwned(p, c.face)) << c.why;
        EXPECT_FALSE(setup.IsFaceOwned(p, c.face == 0 ? 1 : 0)) << c.why;
        setup.Commit(p);
        EXPECT_EQ(p.Money(), c.expectedMoney) << c.why;
        EXPECT_EQ(Owned(p, true), 1) << c.why;
        EXPECT_EQ(Owned(p, false), 1) << c.why;
        EXPECT_TRUE(p.getFacePurchased(c.face)) << c.why;
        EXPECT_TRUE(p.getClothesPurchased(c.clothes)) << c.why;
    }
}

TEST(FirstStartSetupTest, ASecondCommitOrGrantAddsNothing) {
    Player p = Record(100, {0}, {0});
    FirstStartSetup setup;
    setup.GrantStartCoins();
    setup.GrantStartCoins();  // the entry runs once per setup; a repeat holds 1000, not 2000
    EXPECT_EQ(setup.PendingCoins(), 1000);
    setup.Commit(p);
    setup.GrantStartCoins();
    setup.Commit(p);
    EXPECT_EQ(p.Money(), 1100);
}

TEST(FirstStartSetupTest, AnAbandonedSetupLeavesTheRecordAsItWas) {
    // A setup stopped at any point of its course (before the prompt's commit) writes nothing.
    for (int stop = 0; stop < 4; ++stop) {
        Player p = Record(40, {0, 1}, {2});
        FirstStartSetup setup;
        if (stop > 0) setup.GrantStartCoins();
        if (stop > 1) setup.OwnAllFaces(), setup.OwnAllClothes();
        if (stop > 2) setup.TakeBackOwnership();
        EXPECT_EQ(p.Money(), 40) << stop;
        EXPECT_EQ(Owned(p, true), 2) << stop;
        EXPECT_EQ(Owned(p, false), 1) << stop;
        EXPECT_FALSE(setup.Committed()) << stop;
    }
}

TEST(FirstStartSetupTest, ShownMoneyNeverOverflowsAndBadIndexesOwnNothing) {
    Player p = Record(0, {}, {});
    p.Money(INT_MAX - 10);
    FirstStartSetup setup;
    setup.GrantStartCoins();
    EXPECT_EQ(setup.ShownMoney(p), INT_MAX);
    setup.OwnAllFaces();
    EXPECT_FALSE(setup.IsFaceOwned(p, -1));
    EXPECT_FALSE(setup.IsFaceOwned(p, 20));
    EXPECT_FALSE(setup.IsClothesOwned(p, 20));
}

}  // namespace
}  // namespace tarn
