/*
 * Checks the shop, menu placement, boat scenery and game timing tables, first as shipped and then
 * with fixture files that hold deliberate faults. Adding a table component fills it from the
 * shipped asset, and LoadFixture then reads a faulty file into that same object. The loading rule
 * under test is the same throughout: a fault makes the load return false and logs an error naming
 * the member, the bad value reads as zero, and the good values around it are kept. Each LogCapture
 * has to be opened before the step whose lines it checks, so its place in a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/DefineTable.h"
#include "game/core/tables/GameSettingParameter.h"
#include "game/core/tables/SettingBoatParamPositionTbl.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using tarn::SettingBoatParamPositionTbl;
using tarn::SettingMenuTransTbl;
using tarn::ShopInfoTbl;

// Compares exactly, with no tolerance. That works here because the vectors are copied or read from
// a file and never computed.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

class DesignerTables : public tarn::test::EngineFixture {
  protected:
    // The component already holds the shipped values when this returns. A LogCapture opened before
    // the call sees the lines of that load; one opened after it leaves them out.
    template <typename T>
    T* Create() {
        return eng::GameObject::Create("table")->AddComponent<T>();
    }
    // Reads a fixture into a table that already holds the shipped values, so a zero found
    // afterwards shows that the load cleared the bad entry and did not leave the shipped value
    // standing.
    template <typename T>
    bool LoadFixture(T* table, const std::string& name) {
        const std::string root = eng::Resources::Root();
        // The resource root is shared by all loads. It is put back before returning, or a later
        // Create in the same test would look for its shipped asset in the fixtures folder.
        eng::Resources::SetRoot(TARN_TEST_FIXTURES);
        const bool ok = tarn::LoadTable(*table, "tables/" + name);
        eng::Resources::SetRoot(root);
        return ok;
    }
};

// ---- the shipped assets ----

TEST_F(DesignerTables, TheShippedTablesLoadCleanWithEveryRowTheGameIndexes) {
    // Opened before the four tables are created, because their load lines are written during
    // creation.
    eng::LogCapture log;
    auto* shop = Create<ShopInfoTbl>();
    auto* menu = Create<SettingMenuTransTbl>();
    auto* scenery = Create<SettingBoatParamPositionTbl>();
    auto* define = Create<tarn::DefineTable>();
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

    const ShopInfoTbl::ShopInfo info = shop->getShopInfo();
    EXPECT_EQ(info.boatPrice.Length(), 6);
    EXPECT_EQ(info.speedParamScale.Length(), 6);
    EXPECT_EQ(info.accelParamScale.Length(), 6);
    EXPECT_EQ(info.steeringParamScale.Length(), 6);
    // There is one entry fewer than LureLvMax, so the last valid index is LureLvMax - 2.
    EXPECT_EQ(info.strengtheningLureCoin.Length(), tarn::Tarn3Define::LureLvMax - 1);
    EXPECT_EQ(info.facePrice.Length(), tarn::Tarn3Define::FaceTypeNum);
    EXPECT_EQ(info.clothesPrice.Length(), tarn::Tarn3Define::ClothesTypeNum);
    // The first-run boat, faces 0-3 and clothes 0-3 are owned from the start.
    EXPECT_EQ(info.boatPrice.Get(0), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(info.facePrice.Get(i) + info.clothesPrice.Get(i), 0) << i;
    // Strictly rising from the 0 checked above, so boats 1 to 5 each cost something.
    for (int i = 1; i < 6; ++i) EXPECT_GT(info.boatPrice.Get(i), info.boatPrice.Get(i - 1)) << i;

    EXPECT_EQ(menu->getSettingMenuTransTbl().size(), 6u);
    ASSERT_EQ(scenery->getSettingBoatParamPositionTbl().size(), 6u);
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(scenery->getSettingNpcBoatParamPositioTbl(c).empty()) << c;

    const tarn::GameSettingParameter* game = define->GameParame();
    // Asserted because the checks below go through the pointer.
    ASSERT_NE(game, nullptr);
    EXPECT_GT(game->Vibration_FishOn(), 0);
    EXPECT_GT(game->Vibration_MovePullWaitTime(), 0.0f);
    EXPECT_GT(game->FirstWaitTime(), 0.0f);
    EXPECT_EQ(define->FishParame(), nullptr) << "the fish tuning is handed in by the fish code";
}

// ---- the shop record ----

TEST_F(DesignerTables, AShopRecordCopySharesItsArraysWithTheTable) {
    auto* shop = Create<ShopInfoTbl>();
    ShopInfoTbl::ShopInfo copy = shop->getShopInfo();
    // Copying the record copies the handles to its arrays and not the numbers in them, so an
    // element set through any copy changes the price for everyone who reads the table.
    copy.boatPrice.Set(2, 777);
    copy.facePrice.Set(19, 5);
    EXPECT_EQ(shop->getShopInfo().boatPrice.Get(2), 777);
    EXPECT_EQ(shop->getShopInfo().facePrice.Get(19), 5);
    // Replacing a whole array in the copy is the copy's own business.
    copy.clothesPrice = tarn::SharedArray<int>{1, 2, 3};
    // The assignment pointed the copy's handle at a new array of three, while the table's handle
    // still refers to its own array of 20.
    EXPECT_EQ(shop->getShopInfo().clothesPrice.Length(), 20);
}

// The boat prices have indexes 0 to 5, so 6 is the first index past the end and -1 the first
// before the start.
TEST_F(DesignerTables, AShopArrayIndexOutsideItIsZeroWithALineAndWritesNothing) {
    auto* shop = Create<ShopInfoTbl>();
    ShopInfoTbl::ShopInfo info = shop->getShopInfo();
    eng::LogCapture log;
    EXPECT_EQ(info.boatPrice.Get(6), 0);
    EXPECT_EQ(info.boatPrice.Get(-1), 0);
    info.boatPrice.Set(6, 1);
    // Two reads and one write went outside the array, and each logged its own line.
    EXPECT_EQ(log.Count("array index"), 3u);
    // The write to index 6 must not grow the array either.
    EXPECT_EQ(info.boatPrice.Length(), 6);
}

TEST_F(DesignerTables, ABadShopFileKeepsTheDeclaredSizesAndEveryGoodValue) {
    auto* shop = Create<ShopInfoTbl>();
    eng::LogCapture log;
    // False means that at least one error was logged, not that the table is unusable: the values
    // checked below are still served.
    EXPECT_FALSE(LoadFixture(shop, "ShopInfoTbl_bad"));
    const ShopInfoTbl::ShopInfo info = shop->getShopInfo();
    // Five boat prices: the sixth boat reads 0.
    EXPECT_EQ(info.boatPrice.Values(), (std::vector<int>{0, 5000, 12000, 25000, 45000, 0}));
    // The short list is padded to the declared six. The shipped sixth price is above 0, so the 0
    // read here also shows that nothing is left over from the earlier load.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_ShopInfo.boatPrice: has 5 entries, expected 6"));
    // A text among the numbers.
    EXPECT_EQ(info.speedParamScale.Values(), (std::vector<float>{0.4f, 0.0f, 0.6f, 0.75f, 0.85f, 1.0f}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_ShopInfo.speedParamScale[1]: expected a number"));
    // One entry too many is dropped.
    EXPECT_EQ(info.accelParamScale.Length(), 6);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_ShopInfo.accelParamScale: has 7 entries, expected 6"));
    // A negative price would pay the player for the face.
    EXPECT_EQ(info.facePrice.Get(19), 0);
    // The neighbour of the rejected price keeps its value, so the range check works per entry and
    // not per array.
    EXPECT_EQ(info.facePrice.Get(18), 500);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_ShopInfo.facePrice[19]: -500 is outside 0.."));
    // An array without a fault loads in full beside the faulty ones.
    EXPECT_EQ(info.strengtheningLureCoin.Get(8), 10000);
}

TEST_F(DesignerTables, AMemberWrittenTwiceIsALoadErrorAndTheFirstIsKept) {
    auto* shop = Create<ShopInfoTbl>();
    eng::LogCapture log;
    // The load fails even though every value checked below is usable, because a repeated member
    // leaves it unclear which one was meant.
    EXPECT_FALSE(LoadFixture(shop, "ShopInfoTbl_duplicateMember"));
    EXPECT_TRUE(log.Contains(
        eng::LogLevel::Error,
        "tables/ShopInfoTbl_duplicateMember: the member \"boatPrice\" appears twice in one object"));
    EXPECT_EQ(shop->getShopInfo().boatPrice.Values(),
              (std::vector<int>{0, 5000, 12000, 25000, 45000, 80000}));
    // The other members of the same object are still read.
    EXPECT_EQ(shop->getShopInfo().clothesPrice.Get(19), 800);
}

// ---- menu placement ----

TEST_F(DesignerTables, ARowGetterReturnsACopy) {
    auto* menu = Create<SettingMenuTransTbl>();
    SettingMenuTransTbl::SettingMenuTrans row = menu->getSettingMenuTransTbl(1);
    // Taken from the shipped row, so the test does not depend on what the designers put there.
    const Vector3 before = row.BoatPos;
    row.BoatPos = Vector3(1000, 1000, 1000);
    EXPECT_TRUE(Same(menu->getSettingMenuTransTbl(1).BoatPos, before));

    auto* scenery = Create<SettingBoatParamPositionTbl>();
    auto sceneryRow = scenery->getSettingBoatParamPositionTbl(2);
    const Vector3 npcBefore = sceneryRow.NpcData[0].BoatPos;
    // The list of computer boats inside the row must be copied as well. This differs from the shop
    // record, where a copy shares its arrays with the table.
    sceneryRow.NpcData[0].BoatPos = Vector3(9, 9, 9);
    auto npc = scenery->getSettingNpcBoatParamPositioTbl(2, 0);
    EXPECT_TRUE(Same(npc.BoatPos, npcBefore));
    // The getter for a single boat must hand out a copy too, so it is checked separately from the
    // row getter.
    npc.BoatPos = Vector3(8, 8, 8);
    EXPECT_TRUE(Same(scenery->getSettingNpcBoatParamPositioTbl(2, 0).BoatPos, npcBefore));
}

TEST_F(DesignerTables, TheBoatMovesToItsTallScreenPlaceOnlyBeyondTheThreshold) {
    // The x values 1 and 2 mark which of the two places was chosen.
    SettingMenuTransTbl::SettingMenuTrans row;
    row.BoatPos = Vector3(1, 0, 0);
    row.BoatPos_iPad = Vector3(2, 0, 0);
    struct Case {
        Vector2 scale;
        float expectedX;
    };
    // The rule is the difference scale.y - scale.x > 0.4, not a ratio. The 2048 x 1536 case tells
    // them apart: 2.8444 - 2.1333 = 0.711 is beyond the threshold, although its ratio of 1.333 is
    // lower than that of the 1.0 by 1.4 case, which stays at the normal place.
    const Case cases[] = {
        {{1.5f, 1.0f}, 1},        // wide
        {{1.3333f, 1.3333f}, 1},  // 16:9 at the base shape: equal scales
        {{1.0f, 1.4f}, 1},        // taller by exactly 0.4: not beyond it
        {{1.0f, 1.41f}, 2},       // by 0.41
        {{2.1333f, 2.8444f}, 2},  // 2048 x 1536 over 960 x 540
        {{1.0f, 1.2f}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingMenuTransTbl::BoatPosForScreen(row, c.scale).x, c.expectedX)
            << c.scale.x << " x " << c.scale.y;
    }
}

TEST_F(DesignerTables, TheScreenShapeComesFromTheAppInformation) {
    SettingMenuTransTbl::SettingMenuTrans row;
    row.BoatPos = Vector3(1, 0, 0);
    row.BoatPos_iPad = Vector3(2, 0, 0);
    // A 4:3 tablet over the 960 x 540 design: scales (2.1333, 2.8444).
    auto* gui = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    // 2048 / 960 = 2.1333 and 1536 / 540 = 2.8444. The resolution is set before AppInfo is added,
    // so it is in place whenever the scale is read.
    gui->set_targetResolution({2048, 1536});
    eng::GameObject::Create("AppInfo")->AddComponent<tarn::AppInfo>();
    // The overload without a scale takes it from AppInfo. The difference of 0.711 is above 0.4, so
    // the tall-screen place with x = 2 is expected.
    EXPECT_EQ(SettingMenuTransTbl::BoatPosForScreen(row).x, 2);
}

TEST_F(DesignerTables, AShortMenuTableStillHasARowForEveryCourse) {
    auto* menu = Create<SettingMenuTransTbl>();
    eng::LogCapture log;
    // The fixture has rows 0 to 3 only, and the load must add rows 4 and 5 itself.
    EXPECT_FALSE(LoadFixture(menu, "SettingMenuTransTbl_short"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_SettingMenuTransTbl: has 4 entries, expected 6"));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "m_SettingMenuTransTbl[2].BoatPos: expected a vector [x, y, z]"));
    ASSERT_EQ(menu->getSettingMenuTransTbl().size(), 6u);
    // Fixture row c holds (c, i, 0) in its i-th vector; BoatPos is the seventh (i = 6).
    EXPECT_TRUE(Same(menu->getSettingMenuTransTbl(3).BoatPos, Vector3(3, 6, 0)));
    EXPECT_TRUE(Same(menu->getSettingMenuTransTbl(2).BoatPos, Vector3::zero()));
    // This is the eleventh vector (i = 10) of the row whose BoatPos was bad, so a fault costs one
    // vector and not the whole row.
    EXPECT_TRUE(Same(menu->getSettingMenuTransTbl(2).BoatPos_iPad, Vector3(2, 10, 0)));
    // Row 5 is not in the file: it is one of the added rows and holds zeros.
    EXPECT_TRUE(Same(menu->getSettingMenuTransTbl(5).CameraNormalPos, Vector3::zero()));
    // A second capture, so that the line found below must come from the getter and not from the
    // load.
    eng::LogCapture outside;
    EXPECT_TRUE(Same(menu->getSettingMenuTransTbl(6).BoatPos, Vector3::zero()));
    EXPECT_TRUE(outside.Contains(eng::LogLevel::Error, "SettingMenuTransTbl: no row 6"));
}

// ---- title and course-select scenery ----

TEST_F(DesignerTables, TheTitleScenePutsOnlyItsFirstComputerBoatAtTheTitlePlace) {
    // The vectors are all different, so each result shows which one it was taken from.
    SettingBoatParamPositionTbl::SettingBoatParamPosition row;
    row.TitleBoatPos = Vector3(5, 0, 5);
    // Only the y angle may reach the placement. The 10 and 30 are there to show up if another axis
    // were used.
    row.TitleBoatAngle = Vector3(10, 225, 30);
    row.NpcData = {{Vector3(1, 0, 1), Vector3(0, 90, 0)}, {Vector3(2, 0, 2), Vector3(45, 180, 0)}};
    struct Case {
        int npc;
        bool title;
        Vector3 position;
        float yAngle;
    };
    // The title place needs both conditions, boat 0 and the title scene. Boat 1 on the title and
    // boat 0 elsewhere keep their own entries from NpcData.
    const Case cases[] = {
        {0, true, Vector3(5, 0, 5), 225},
        {1, true, Vector3(2, 0, 2), 180},
        {0, false, Vector3(1, 0, 1), 90},
        {1, false, Vector3(2, 0, 2), 180},
    };
    for (const Case& c : cases) {
        auto placed = SettingBoatParamPositionTbl::NpcBoatPlacement(row, c.npc, c.title);
        EXPECT_TRUE(Same(placed.position, c.position)) << c.npc << " " << c.title;
        EXPECT_EQ(placed.yAngle, c.yAngle) << c.npc << " " << c.title;
    }
    eng::LogCapture log;
    // The row has boats 0 and 1, so 2 is the first index outside it.
    auto none = SettingBoatParamPositionTbl::NpcBoatPlacement(row, 2, false);
    EXPECT_TRUE(Same(none.position, Vector3::zero()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no computer boat 2"));
}

TEST_F(DesignerTables, ABadSceneryFileLosesOnlyItsBadValues) {
    auto* scenery = Create<SettingBoatParamPositionTbl>();
    eng::LogCapture log;
    EXPECT_FALSE(LoadFixture(scenery, "SettingBoatParamPositionTbl_bad"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "m_SettingBoatParamPosition[3].NpcData[1].BoatAngle: expected a vector"));
    // An absent member is handled like a malformed one: a line is logged and the value reads zero.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_SettingBoatParamPosition[4].TitleBoatPos: missing"));
    EXPECT_TRUE(Same(scenery->getSettingNpcBoatParamPositioTbl(3, 1).BoatAngle, Vector3::zero()));
    // The boat whose angle was bad keeps its position.
    EXPECT_TRUE(Same(scenery->getSettingNpcBoatParamPositioTbl(3, 1).BoatPos, Vector3(3, 0, 19)));
    EXPECT_TRUE(Same(scenery->getSettingBoatParamPositionTbl(4).TitleBoatPos, Vector3::zero()));
    EXPECT_TRUE(Same(scenery->getSettingBoatParamPositionTbl(4).CameraPos, Vector3(4, 6, -14)));

    eng::LogCapture outside;
    // A row outside the table gives an empty list, so a caller that loops over it does nothing.
    EXPECT_TRUE(scenery->getSettingNpcBoatParamPositioTbl(6).empty());
    // Here the row exists but the boat does not, which gives a zeroed boat and a different error
    // line.
    EXPECT_TRUE(Same(scenery->getSettingNpcBoatParamPositioTbl(0, 2).BoatPos, Vector3::zero()));
    EXPECT_TRUE(outside.Contains(eng::LogLevel::Error, "no row 6"));
    EXPECT_TRUE(outside.Contains(eng::LogLevel::Error, "row 0 has no computer boat 2"));
}

// ---- game timings ----

TEST_F(DesignerTables, ABadGameParameterFileReadsZeroForEachBadValue) {
    // Both loads in this test look in the fixtures folder.
    eng::Resources::SetRoot(TARN_TEST_FIXTURES);
    eng::LogCapture log;
    auto p = tarn::LoadSharedTable<tarn::GameSettingParameter>("tables/GameSettingParameter_bad");
    // A file with errors still yields a table, with each bad value at zero.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Vibration_FishOn(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "m_GamesVibrationParameter.m_FishOn: missing"));
    EXPECT_EQ(p->Vibration_SplashDown(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "m_GamesVibrationParameter.m_SplashDown: expected a whole number"));
    EXPECT_EQ(p->CastWaitTime(), 0.0f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "mPreviewParame.CastWaitTime: -1 is outside 0.."));
    // These three values are correct in the file and must survive the faults beside them.
    EXPECT_EQ(p->Vibration_HookOff(), 120);
    EXPECT_EQ(p->FirstWaitTime(), 1.5f);
    EXPECT_EQ(p->Vibration_MoveBoatWaitTime(), 0.25f);

    eng::LogCapture missing;
    auto none = tarn::LoadSharedTable<tarn::GameSettingParameter>("tables/NoSuchFile");
    // Even a file that does not exist yields an object whose timings read zero, so callers get an
    // error line and not a null pointer.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Vibration_MoveClash(), 0);
    EXPECT_TRUE(missing.Contains(eng::LogLevel::Error, "the game parameters could not be read"));
}

TEST_F(DesignerTables, DefineTableIsFoundInTheSceneOrMadeWithTheTimings) {
    // The test adds no DefineTable of its own, so this exercises the case where Instance has to
    // make one.
    auto* made = tarn::DefineTable::Instance();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->GameParame(), nullptr);
    // A table left at zero would fail here, so this shows that the timings were really read.
    EXPECT_GT(made->GameParame()->Vibration_HookOff(), 0);
}

}  // namespace
