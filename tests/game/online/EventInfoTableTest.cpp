/*
 * Loads the event table from its shipped asset and from JSON built in place with two faulty rows,
 * then checks the load result, the rows read back and the error log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/online/EventInfoTable.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using nlohmann::json;

class EventInfoTableTest : public test::EngineFixture {};

TEST_F(EventInfoTableTest, TheShippedTableLoadsCleanWithAscendingGoalsForEveryKind) {
    eng::LogCapture log;
    bool ok = false;
    auto table = LoadSharedTable<EventInfoTable>(EventInfoTable::AssetPath, &ok);
    EXPECT_TRUE(ok);
    for (int k = 0; k < EventInfoTable::EventNum; ++k) {
        const auto row = table->getEventInfo(k);
        // The first goal, 0 in the rows below, has no reward, so four goals go with three rewards.
        EXPECT_EQ(row.personalReward.size() + 1, row.personalGoalNum.size()) << k;
        EXPECT_FALSE(row.unitText[1].empty()) << k;
    }
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(EventInfoTableTest, GoalsThatDoNotAscendLeaveTheKindWithoutGoals) {
    eng::LogCapture log;
    json rows = json::array();
    for (int k = 0; k < 17; ++k) {
        // Row 3 repeats 10, so equal neighbours must fail as well as falling ones; row 4 is one
        // reward short.
        json goals = k == 3 ? json{0, 10, 10, 30} : json{0, 10, 20, 30};
        json rewards = k == 4 ? json{100, 200} : json{100, 200, 300};
        rows.push_back({{"rankReward", {5, 4, 3, 2, 1}},
                        {"personalGoalNum", goals},
                        {"personalReward", rewards},
                        {"unitText", {"匹", "fish"}},
                        {"goalMessageType", "Num"}});
    }
    // Starts true so that the check for false proves the load wrote it.
    bool ok = true;
    auto table = ReadSharedTable<EventInfoTable>({{"m_EventInfo", rows}}, "events", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(table->getEventInfo(2).personalGoalNum, (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(table->getEventInfo(3).personalGoalNum, (std::vector<int>{0}));
    // The fault costs row 4 its rewards, but its rank rewards survive.
    EXPECT_TRUE(table->getEventInfo(4).personalReward.empty());
    EXPECT_EQ(table->getEventInfo(4).rankReward[0], 5);
    // Kinds run from 0 to 16, so 17 is the first out of range and reads as zero rewards.
    EXPECT_EQ(table->getEventInfo(17).rankReward[0], 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "events: m_EventInfo[3]: the goals must ascend"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "EventInfoTable: no event kind 17"));
}

}  // namespace
}  // namespace tarn
