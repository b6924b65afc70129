/*
 * Pins down how a keyed table turns an editable list of entries into a dictionary that keeps list
 * order. The plain tests fill the list through GetList, build with GetTable and then read by
 * position with GetValue or by key with Find. Order matters, because reads by position give the
 * zero value until a build has succeeded. The fixture tests at the end run a component that dumps
 * its sample table during a frame step, and read the dump and errors from a captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/tables/ItemTableBase.h"
#include "game/core/tables/SampleTable.h"
#include "game/core/tables/SerializableTest.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::ItemInfo;
using tarn::ItemTableBase;
using tarn::ItemTableClass;

// The second field is a whole-number division, so a price of 300 gives 3 and a price below 100
// gives 0. The fixed 30 and 1.5 keep even a low-priced record different from ItemInfo{}, the
// answer for no value.
ItemInfo Info(int price) {
    return {price, price / 100, 30.0f, 1.5f};
}

// Only fills the list. The table comes back unbuilt, so each test chooses the moment at which
// GetTable runs.
ItemTableBase TableOf(std::initializer_list<std::pair<std::string, int>> entries) {
    ItemTableBase t;
    for (const auto& [key, price] : entries) t.GetList().emplace_back(key, Info(price));
    return t;
}

TEST(KeyValueTable, GetValueAnswersByPositionOnlyOnceTheTableIsBuilt) {
    ItemTableBase t = TableOf({{"a", 100}, {"b", 200}, {"c", 300}});
    EXPECT_EQ(t.GetValue(1), ItemInfo{}) << "GetValue must not build the dictionary";
    EXPECT_FALSE(t.IsBuilt());
    // GetTable does the building: the GetValue(1) that gave the zero value above gives b's record
    // after this.
    ASSERT_NE(t.GetTable(), nullptr);
    EXPECT_EQ(t.GetValue(1), Info(200));
    EXPECT_EQ(t.GetValue(0), Info(100));
    EXPECT_EQ(t.GetValue(2), Info(300));
}

TEST(KeyValueTable, PositionsFollowTheListNotTheKeys) {
    // Keys out of alphabetical order: a sorted map would answer "alpha" at position 0.
    ItemTableBase t = TableOf({{"zeta", 1}, {"alpha", 2}, {"mid", 3}});
    const auto* table = t.GetTable();
    ASSERT_NE(table, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *table) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(t.GetValue(0).price, 1);
    EXPECT_EQ(t.GetValue(1).price, 2);
    EXPECT_EQ(t.GetValue(2).price, 3);
    ASSERT_NE(table->Find("alpha"), nullptr);
    EXPECT_EQ(table->Find("alpha")->price, 2);
    EXPECT_EQ(table->Find("beta"), nullptr);
}

TEST(KeyValueTable, IndexesOutsideTheEntriesGiveTheZeroValue) {
    ItemTableBase t = TableOf({{"a", 100}, {"b", 200}, {"c", 300}});
    // Built first, so that the zero values below come from the range check and not from an unbuilt
    // table.
    t.GetTable();
    for (int index : {-1, 3, 4, -1000, 1 << 30}) EXPECT_EQ(t.GetValue(index), ItemInfo{}) << index;

    ItemTableBase empty;
    const auto* table = empty.GetTable();
    // An empty list is a successful build of an empty table; null is kept for a build that failed.
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->Empty());
    EXPECT_EQ(empty.GetValue(0), ItemInfo{});
}

TEST(KeyValueTable, TheFirstBuildIsKeptWhenTheListChangesLater) {
    ItemTableBase t = TableOf({{"a", 100}, {"b", 200}});
    const auto* first = t.GetTable();
    // Edits after the build reach only the list. The dictionary holds its own copies, so Info(999)
    // does not show at position 0 and "c" gets no position 2.
    t.GetList().emplace_back("c", Info(300));
    t.GetList()[0].Value = Info(999);
    EXPECT_EQ(t.GetTable(), first);
    EXPECT_EQ(first->Count(), 2u);
    EXPECT_EQ(t.GetValue(0), Info(100));
    EXPECT_EQ(t.GetValue(2), ItemInfo{});
    EXPECT_EQ(t.GetList().size(), 3u) << "GetList is the list itself";
}

TEST(KeyValueTable, ABadKeyLeavesTheTableUnbuiltAndTheNextCallTriesAgain) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> entries;
        const char* reason;
    };
    // Reasons count entries from zero, so the second "a" is entry 2.
    const Case cases[] = {
        {"repeated key", {{"a", 1}, {"b", 2}, {"a", 3}}, "entry 2 repeats the key \"a\""},
        {"empty key", {{"a", 1}, {"", 2}}, "entry 1 has no key"},
    };
    for (const Case& c : cases) {
        ItemTableBase t;
        for (const auto& [key, price] : c.entries) t.GetList().emplace_back(key, Info(price));
        std::string error;
        EXPECT_EQ(t.GetTable(&error), nullptr) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
        EXPECT_FALSE(t.IsBuilt()) << c.name;
        EXPECT_EQ(t.GetValue(0), ItemInfo{}) << c.name;
        // Mend the list: the table is built from it now.
        t.GetList().back().Key = "z";
        ASSERT_NE(t.GetTable(), nullptr) << c.name;
        // The mended entry is the last one, so position size - 1 must give its price: 3 in the
        // first case, 2 in the second.
        EXPECT_EQ(t.GetValue(int(c.entries.size()) - 1).price, c.entries.back().second) << c.name;
    }
}

TEST(KeyValueTable, ConvertListToDictionaryAndEntriesFromPairs) {
    std::vector<ItemTableClass> list = {{"x", Info(100)}, {"y", Info(200)}};
    auto dictionary = ItemTableBase::ConvertListToDictionary(list);
    ASSERT_TRUE(dictionary.has_value());
    ASSERT_EQ(dictionary->Count(), 2u);
    EXPECT_EQ(dictionary->At(1).first, "y");

    Serialize::KeyAndValue<std::string, ItemInfo> entry(dictionary->At(1));
    EXPECT_EQ(entry.Key, "y");
    EXPECT_EQ(entry.Value, Info(200));
}

class SerializableTestComponent : public tarn::test::EngineFixture {};

TEST_F(SerializableTestComponent, WritesEveryEntryInOrderWhateverTheDebugLogSays) {
    eng::LogCapture log;
    auto* go = eng::GameObject::Create("sample");
    auto* sample = go->AddComponent<tarn::SerializableTest>();
    ASSERT_EQ(sample->sample.GetList().size(), 3u);
    Step();
    std::vector<std::string> dump;
    for (const auto& line : log.Lines()) {
        // rfind with start 0 can match only at the beginning, which makes this a prefix test.
        if (line.text.rfind("Key : ", 0) == 0) dump.push_back(line.text);
    }
    // The shipped sample file: a, b and c with these values, written with the records' text form.
    EXPECT_EQ(dump, (std::vector<std::string>{
                        "Key : a  Value : price:100 purchaseNum:1 time:30 coefficient:1.5",
                        "Key : b  Value : price:200 purchaseNum:2 time:60 coefficient:2",
                        "Key : c  Value : price:300 purchaseNum:3 time:90 coefficient:0.5",
                    }));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(SerializableTestComponent, ARepeatedKeyIsAnErrorLineAndNoDump) {
    eng::LogCapture log;
    auto* sample = eng::GameObject::Create("sample")->AddComponent<tarn::SerializableTest>();
    // Replaced before the first frame, so the dump sees these two entries and not the shipped
    // ones.
    sample->sample = tarn::SampleTable{};
    sample->sample.GetList().emplace_back("a", tarn::ItemInfoTest{1, 1, 1, 1});
    sample->sample.GetList().emplace_back("a", tarn::ItemInfoTest{2, 2, 2, 2});
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "entry 1 repeats the key \"a\""));
    // One bad key holds back the whole dump, including the first entry, which is fine on its own.
    EXPECT_EQ(log.Count("Key : "), 0u);
}

}  // namespace
