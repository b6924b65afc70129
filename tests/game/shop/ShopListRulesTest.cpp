// The shop lists' shared rules, the setup screen's Go rules and the equip window's restrictions,
// each worked out by hand from the rule.
#include <gtest/gtest.h>

#include <string>

#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/menus/SettingGUI.h"
#include "game/shop/LureEquipRules.h"
#include "game/shop/ShopListRules.h"

namespace tarn {
namespace {

// Distance counts in both directions and the margin itself already scrolls. From 100, a move to
// 114 is 14 and still taps, 115 is 15 and does not; from 200 with a margin of 20, going up to 220
// or down to 180 is a scroll alike.
TEST(ShopListRules, APressActsBelowTheMarginAndScrollsFromIt) {
    // The margin is 15 reference pixels: 15 at a 540-pixel screen, 20 at 720.
    struct Case {
        float down, now, margin;
        bool tap;
    };
    const Case kCases[] = {{100, 114, 15, true},  {100, 115, 15, false}, {100, 86, 15, true},
                           {100, 85, 15, false},  {100, 100, 15, true},  {200, 219, 20, true},
                           {200, 220, 20, false}, {200, 180, 20, false}};
    for (const auto& c : kCases)
        EXPECT_EQ(ShopListRules::IsTap(c.down, c.now, c.margin), c.tap) << c.down << " " << c.now;
}

TEST(ShopListRules, ListsStartAtTheEquippedRowWhenNoOffsetIsKept) {
    // Faces 0<->6 and 2<->9 trade places; line = place / 2, 130 per line, lines 8 and 9 at 960.
    struct Case {
        int face;
        float at540;
    };
    const Case kFaces[] = {{6, 0},    {0, 390},  {1, 0},    {2, 520}, {9, 130},
                           {15, 910}, {16, 960}, {17, 960}, {19, 960}};
    for (const auto& c : kFaces)
        EXPECT_FLOAT_EQ(ShopListRules::FaceDefaultOffset(c.face, 540), c.at540) << c.face;
    EXPECT_FLOAT_EQ(ShopListRules::FaceDefaultOffset(0, 720), 520);  // 390 x 720 / 540
    struct ClothesCase {
        int clothes;
        float at540;
    };
    const ClothesCase kClothes[] = {{0, 0}, {6, 390}, {9, 520}, {15, 910}, {17, 960}};
    for (const auto& c : kClothes)
        EXPECT_FLOAT_EQ(ShopListRules::ClothesDefaultOffset(c.clothes, 540), c.at540) << c.clothes;
    // 174 per boat; boat 5 stays at boat 4's place.
    struct BoatCase {
        int boat;
        float at540;
    };
    // Boat 3 gives 3 x 174 = 522 and boat 4 gives 696. Boat 5 would give 870 but keeps 696.
    const BoatCase kBoats[] = {{0, 0}, {3, 522}, {4, 696}, {5, 696}};
    for (const auto& c : kBoats)
        EXPECT_FLOAT_EQ(ShopListRules::BoatDefaultOffset(c.boat, 540), c.at540) << c.boat;
}

TEST(ShopListRules, ARowIsInUseThenOwnedThenForSale) {
    using S = ShopListRules::RowState;
    EXPECT_EQ(ShopListRules::RowStateOf(3, 3, false), S::InUse);  // equipped wins even if the flag is off
    EXPECT_EQ(ShopListRules::RowStateOf(3, 1, true), S::Owned);
    EXPECT_EQ(ShopListRules::RowStateOf(3, 1, false), S::ForSale);
}

TEST(ShopListRules, LureRowsAndDialogSayTheLevelAndPrice) {
    struct Case {
        int level;
        const char* row;
        const char* line;
    };
    // The row and the dialog differ at both ends. At level 0 the row already promises Lv1 while
    // the dialog line is empty; at level 10 the row is empty while the dialog still says Lv10. The
    // arrow has spaces around it in the dialog only, and the comparison is exact.
    const Case kCases[] = {{0, "Lv1", ""},
                           {1, "Lv1→Lv2", "Lv1 → Lv2"},
                           {3, "Lv3→Lv4", "Lv3 → Lv4"},
                           {9, "Lv9→Lv10", "Lv9 → Lv10"},
                           {10, "", "Lv10"}};
    for (const auto& c : kCases) {
        EXPECT_EQ(ShopListRules::LureRowLevelText(c.level), c.row) << c.level;
        EXPECT_EQ(ShopListRules::LureDialogLevelLine(c.level), c.line) << c.level;
    }
    EXPECT_EQ(ShopListRules::LureDialogPriceText(1000), "1000");
    // A price of -1 means there is nothing more to buy: ShopPurchase::LurePrice returns it for
    // level 10.
    EXPECT_EQ(ShopListRules::LureDialogPriceText(-1), "----");
    // The flag picks the language of the message: true gives the Japanese text, false the English
    // one. The number is the level just reached.
    EXPECT_EQ(ShopListRules::LureLevelUpMessage(4, true), "Lv4になりました！");
    EXPECT_EQ(ShopListRules::LureLevelUpMessage(10, false), "Became Lv10!");
}

TEST(ShopListRules, AppealBarsStretchFromOneAndTheirEndPiecesKeepTheirSize) {
    // 20 x (1.3 - 1) / 3 = 2; 20 x (8 - 1) / 14 = 10; a multiplier of 1 is no bar.
    EXPECT_FLOAT_EQ(ShopListRules::AppealBarLength(1.3f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(ShopListRules::AppealBarLength(8.0f, 14.0f), 10.0f);
    EXPECT_FLOAT_EQ(ShopListRules::AppealBarLength(1.0f, 3.0f), 0.0f);
    // A range of 0 gives no bar instead of a division by zero.
    EXPECT_FLOAT_EQ(ShopListRules::AppealBarLength(2.0f, 0.0f), 0.0f);
    // The end pieces take the inverse of the bar's length, 1 / 2 = 0.5, so stretching the bar by 2
    // leaves them at their own size. A bar of length 0 has no inverse and falls back to 1.
    EXPECT_FLOAT_EQ(ShopListRules::EndPieceScale(2.0f), 0.5f);
    EXPECT_FLOAT_EQ(ShopListRules::EndPieceScale(0.0f), 1.0f);
}

TEST(SetupScreenRules, TheBoatStandsFurtherBackOnlyOnScreensTallerByMoreThanPointFour) {
    SettingMenuTransTbl::SettingMenuTrans row;
    // The x values 1 and 2 serve only to tell which of the two positions came back.
    row.BoatPos = {1, 0, 0};
    row.BoatPos_iPad = {2, 0, 0};
    struct Case {
        float x, y;
        float boatX;
    };
    // The limit is strict: 1.0 by 1.5 takes BoatPos_iPad, 1.0 by 1.4 still takes BoatPos. A screen
    // wider than tall, 1.2 by 1.0, takes BoatPos as well.
    const Case kCases[] = {
        {1.0f, 1.5f, 2}, {1.0f, 1.4f, 1}, {1.0f, 1.25f, 1}, {1.2f, 1.0f, 1}, {1.0f, 1.0f, 1}};
    for (const auto& c : kCases)
        EXPECT_EQ(SettingMenuTransTbl::BoatPosForScreen(row, {c.x, c.y}).x, c.boatX) << c.x << " " << c.y;
}

TEST(SetupScreenRules, TheServerClockIsAskedAgainOnlyInAnEventPeriodsLastHalfHour) {
    // Day mod 7 = 6 gives 24 x (6 - 6) = 0 hours; any other day asks for a negative hour count.
    struct Case {
        int day, hour, minute;
        bool flag;
    };
    // Days 6, 13 and 20 leave 6 when divided by 7, so they ask for hour 0; minute 30 still counts
    // and 31 does not. Day 13 at 1:10 fails on the hour. Days 12 and 14 leave 5 and 0, and no hour
    // of the day matches a negative count.
    const Case kCases[] = {{13, 0, 30, true},  {13, 0, 31, false}, {12, 0, 10, false}, {6, 0, 0, true},
                           {13, 1, 10, false}, {20, 0, 29, true},  {14, 0, 10, false}};
    for (const auto& c : kCases)
        EXPECT_EQ(SettingGUI::NiftyTimeFlag(c.day, c.hour, c.minute), c.flag) << c.day << " " << c.minute;
}

TEST(SetupScreenRules, AMissionIsReportedByCourseCodeAndItsNumberFromOne) {
    // Missions are numbered from 0 inside the game, so 19 is reported as Lv20. CourseType::None
    // has an empty code, but the space before the level stays.
    EXPECT_EQ(SettingGUI::MissionAction(CourseType::RedRiver, 19), "RR Lv20");
    EXPECT_EQ(SettingGUI::MissionAction(CourseType::ThunderLake, 0), "TL Lv1");
    EXPECT_EQ(SettingGUI::MissionAction(CourseType::None, 4), " Lv5");
}

TEST(LureEquipRules, ARestrictionLeavesOnlyItsPair) {
    using R = LureEquipRules::Restriction;
    for (int lure = 0; lure < 10; ++lure) {
        EXPECT_EQ(LureEquipRules::IsAllowed(lure, R::Middle), lure == 4 || lure == 5) << lure;
        EXPECT_TRUE(LureEquipRules::IsAllowed(lure, R::ALL)) << lure;
    }
    // The lures are 0 to 9, so index 10 is refused even when nothing is restricted.
    EXPECT_FALSE(LureEquipRules::IsAllowed(10, R::ALL));
    // Middle starts on 4, the lower lure of its pair. Without a restriction the start is lure 2,
    // not lure 0.
    EXPECT_EQ(LureEquipRules::StartLure(R::Middle), 4);
    EXPECT_EQ(LureEquipRules::StartLure(R::Bottom), 8);
    EXPECT_EQ(LureEquipRules::StartLure(R::ALL), 2);
}

TEST(LureEquipRules, TheRandomPickNeverEquipsALureNotOwned) {
    LureEquipRules::Owned owned{};
    for (int k : {0, 2, 4, 5}) owned[size_t(k)] = true;
    struct Case {
        int drawn, current, picked;
    };
    // 5 owned stays; 7 not owned falls to 5; 3 to 2; 1 to 0.
    const Case kCases[] = {{5, 2, 5}, {7, 2, 5}, {3, 2, 2}, {1, 4, 0}, {0, 4, 0}};
    // The search goes down from the draw and not up: a draw of 3 gives 2 although 4 is owned and
    // just as near. The current lure plays no part once an owned one is found.
    for (const auto& c : kCases)
        EXPECT_EQ(LureEquipRules::RandomPick(c.drawn, owned, c.current), c.picked) << c.drawn;
    // Nothing owned at or below the draw (a restored save): the current lure stays.
    LureEquipRules::Owned onlyHigh{};
    onlyHigh[8] = true;
    EXPECT_EQ(LureEquipRules::RandomPick(0, onlyHigh, 8), 8);
    EXPECT_EQ(LureEquipRules::RandomPick(3, onlyHigh, 8), 8);
}

TEST(LureEquipRules, FramesAndLocksUnderARestriction) {
    using R = LureEquipRules::Restriction;
    LureEquipRules::Owned owned{};
    owned[4] = true;
    // A frame holds two lures, so frame 2 holds 4 and 5, the Middle pair. Owning lure 4 alone is
    // enough to open it. Under ALL no frame is locked, not even those whose lures are not owned.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(LureEquipRules::IsFrameLocked(frame, R::Middle, owned), frame != 2) << frame;
        EXPECT_FALSE(LureEquipRules::IsFrameLocked(frame, R::ALL, owned)) << frame;
    }
    LureEquipRules::Owned none{};
    EXPECT_TRUE(LureEquipRules::IsFrameLocked(2, R::Middle, none));
    // The purchase is offered only for true then false; changing either argument alone withdraws
    // the offer.
    EXPECT_TRUE(LureEquipRules::LockOffersBuy(true, false));
    EXPECT_FALSE(LureEquipRules::LockOffersBuy(true, true));
    EXPECT_FALSE(LureEquipRules::LockOffersBuy(false, false));
}

}  // namespace
}  // namespace tarn
