/*
 * Checks the item table, which is read as a list of named entries and looked up by item number.
 * Create gives a component already filled from the shipped asset, and LoadFixture reads a faulty
 * file over it. Faults come in two grades: a missing or repeated key, or an unreadable file,
 * leaves the lookup unbuilt and every item zero, while a wrong value or a short list costs only
 * the values concerned. The last test covers the listing of entries in the debug log, which is
 * written while the component is being created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/debug/DebugManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::ItemInfo;
using tarn::ItemInfoTbl;

class ItemInfoTable : public tarn::test::EngineFixture {
  protected:
    // The shipped asset is loaded during this call, so a test that wants the lines of that load
    // opens its LogCapture first.
    ItemInfoTbl* Create() { return eng::GameObject::Create("items")->AddComponent<ItemInfoTbl>(); }
    // A fixture file, read the way the component reads its asset.
    bool LoadFixture(ItemInfoTbl* tbl, const std::string& name) {
        const std::string root = eng::Resources::Root();
        // The root is shared by all loads and is restored below, because the loop over bad files
        // calls Create again after this and needs the shipped asset.
        eng::Resources::SetRoot(TARN_TEST_FIXTURES);
        const bool ok = tarn::LoadTable(*tbl, "tables/" + name);
        eng::Resources::SetRoot(root);
        return ok;
    }
};

TEST_F(ItemInfoTable, TheShippedTableHoldsTheTenItemsInItemOrder) {
    eng::LogCapture log;
    ItemInfoTbl* tbl = Create();
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "")) << "the shipped asset must load clean";
    const char* names[] = {
        "AppealUp",           "WideAppeal",      "TargetCamera", "WideSonar",  "HighPerformanceSonar",
        "HighPerformanceMap", "ProfessionalRod", "PowerReel",    "StrongHook", "ExtendedTime"};
    const auto& list = tbl->m_ItemInfoExtend.GetList();
    // Asserted because the loop below indexes the list up to 9.
    ASSERT_EQ(list.size(), 10u);
    for (int n = 0; n < 10; ++n) {
        // getItemInfo takes a number and the file holds names, so the order of the entries is what
        // ties item n to its record.
        EXPECT_EQ(list[size_t(n)].Key, names[n]) << n;
        const ItemInfo info = tbl->getItemInfo(n);
        EXPECT_GT(info.price, 0) << n;
        EXPECT_GT(info.purchaseNum, 0) << n;
        EXPECT_GT(info.coefficient, 0.0f) << n;
    }
    // The coefficients that scale something must scale it up.
    EXPECT_GT(tbl->getItemInfo(1).coefficient, 1.0f);  // wide appeal: band edges
    EXPECT_GT(tbl->getItemInfo(7).coefficient, 1.0f);  // power reel: rod power
    EXPECT_GT(tbl->getItemInfo(8).coefficient, 1.0f);  // strong hook: gauge decrease
}

TEST_F(ItemInfoTable, AnIndexOutsideTheTableReadsAllZeroWithALine) {
    ItemInfoTbl* tbl = Create();
    eng::LogCapture log;
    // With ten items, 10 is the first number past the end. Each call must log the number it was
    // given.
    for (int index : {10, 11, -1}) {
        EXPECT_EQ(tbl->getItemInfo(index), ItemInfo{}) << index;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no item " + std::to_string(index))) << index;
    }
}

TEST_F(ItemInfoTable, TheReturnedRecordIsACopy) {
    ItemInfoTbl* tbl = Create();
    ItemInfo info = tbl->getItemInfo(0);
    const int price = info.price;
    // Changes the local record only; the table must still answer with the price saved above.
    info.price = 1;
    EXPECT_EQ(tbl->getItemInfo(0).price, price);
}

TEST_F(ItemInfoTable, BadFilesAreLoadErrorsWithLinesNeverExceptions) {
    struct Case {
        const char* file;
        const char* line;  // a fragment of the error line
        bool built;        // whether lookups still work
    };
    // The first four files have a fault in the keys or in the file as a whole, so no lookup can be
    // built. The last two have sound keys, and their remaining entries stay usable.
    const Case cases[] = {
        {"ItemInfoTbl_duplicate", "entry 4 repeats the key \"WideAppeal\"; every item reads as zero", false},
        {"ItemInfoTbl_missingKey", "entry 3 has no key", false},
        {"ItemInfoTbl_nullKey", "entry 6 has no key", false},
        {"ItemInfoTbl_broken", "could not be read", false},
        {"ItemInfoTbl_wrongType",
         "m_ItemInfoExtend.list[1].Value.price: expected a whole number, found string", true},
        {"ItemInfoTbl_short", "has 3 items, expected 10", true},
    };
    for (const Case& c : cases) {
        // Each case starts from a new component, so the result of one file cannot carry over into
        // the next.
        ItemInfoTbl* tbl = Create();
        eng::LogCapture log;
        EXPECT_FALSE(LoadFixture(tbl, c.file)) << c.file;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.line)) << c.file;
        EXPECT_EQ(tbl->m_ItemInfoExtend.IsBuilt(), c.built) << c.file;
        if (!c.built) {
            // The table held the shipped items before the load, so zeros here also show that a
            // failed load does not fall back to them.
            for (int n = 0; n < 10; ++n)
                EXPECT_EQ(tbl->getItemInfo(n), ItemInfo{}) << c.file << " item " << n;
        }
    }
}

TEST_F(ItemInfoTable, AWrongValueLosesOnlyThatValue) {
    ItemInfoTbl* tbl = Create();
    eng::LogCapture log;
    LoadFixture(tbl, "ItemInfoTbl_wrongType");
    // Fixture entry n: price 100 (n + 1), pack n + 1, time 30, coefficient 1 + n / 10.
    EXPECT_EQ(tbl->getItemInfo(1), (ItemInfo{0, 2, 30.0f, 1.1f}));      // price "cheap"
    // Entry 2 keeps its price of 100 x 3 = 300, its pack of 3 and its coefficient of 1.2. A
    // boolean is not turned into a number, so the time is 0 and not 1.
    EXPECT_EQ(tbl->getItemInfo(2), (ItemInfo{300, 3, 0.0f, 1.2f}));     // time true
    EXPECT_EQ(tbl->getItemInfo(3), (ItemInfo{400, 0, 30.0f, 1.3f}));    // pack −2
    // An entry without a fault follows the pattern in full: 100 x 10 = 1000, pack 10, coefficient
    // 1 + 9 / 10 = 1.9.
    EXPECT_EQ(tbl->getItemInfo(9), (ItemInfo{1000, 10, 30.0f, 1.9f}));  // untouched
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "list[2].Value.time: expected a number, found boolean"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "list[3].Value.purchaseNum: -2 is outside 0.."));
}

TEST_F(ItemInfoTable, AShortTableAnswersItsEntriesAndZeroBeyond) {
    ItemInfoTbl* tbl = Create();
    eng::LogCapture log;
    LoadFixture(tbl, "ItemInfoTbl_short");
    // The last of the three entries in the file.
    EXPECT_EQ(tbl->getItemInfo(2), (ItemInfo{300, 3, 30.0f, 1.2f}));
    // The first item beyond the file reads zero. Its shipped price is above 0, so nothing of the
    // earlier load remains.
    EXPECT_EQ(tbl->getItemInfo(3), ItemInfo{});
}

TEST_F(ItemInfoTable, TheEntriesGoToTheDebugLogOnlyWhileItIsOn) {
    for (bool logOn : {false, true}) {
        // The manager has to exist with its mode set before Create, because the entries are logged
        // during creation.
        auto* debug = eng::GameObject::Create("debug")->AddComponent<tarn::DebugManager>();
        debug->debugParams = std::make_shared<tarn::DebugParams>();
        debug->debugParams->isDebugLogMode = logOn;
        eng::LogCapture log;
        Create();
        // Every entry is logged once in each of two forms, so ten items give ten lines of each, or
        // none with the mode off.
        EXPECT_EQ(log.Count("Key : "), logOn ? 10u : 0u);
        EXPECT_EQ(log.Count("itemData"), logOn ? 10u : 0u);
        if (logOn) {
            // Values of the shipped asset's first and last items.
            EXPECT_TRUE(
                log.Contains(eng::LogLevel::Info,
                             "Key : AppealUp  Value : price:300 purchaseNum:3 time:30 coefficient:2"));
            EXPECT_TRUE(
                log.Contains(eng::LogLevel::Info, "itemDataprice:800 purchaseNum:1 time:0 coefficient:1"));
        }
        // Removed at once, so that the next pass does not run with this manager and its mode still
        // in the scene.
        eng::DestroyImmediate(debug->gameObject());
    }
}

}  // namespace
