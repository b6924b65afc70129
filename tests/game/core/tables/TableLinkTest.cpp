#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/tables/TableLink.h"

namespace {

using tarn::TableLink;

class TableLinks : public ::testing::Test {
  protected:
    void TearDown() override { TableLink::Reset(); }
};

TEST_F(TableLinks, WithNothingInstalledTheLogIsOffAndTheScalesAreOne) {
    TableLink::Reset();
    EXPECT_FALSE(TableLink::IsDebugLogEnabled());
    TableLink::DebugLog("dropped");  // nothing to reach, nothing to fail
    EXPECT_EQ(TableLink::ResolutionScale().x, 1);
    EXPECT_EQ(TableLink::ResolutionScale().y, 1);
}

TEST_F(TableLinks, EachOwnerInstallsItsOwnMembersWithoutClearingTheOthers) {
    TableLink::Reset();
    std::vector<std::string> lines;
    TableLink::Hooks debug;
    debug.debugLogEnabled = [] { return true; };
    debug.debugLog = [&](std::string_view text) { lines.emplace_back(text); };
    TableLink::Install(std::move(debug));
    TableLink::Hooks screen;
    screen.resolutionScale = [] { return eng::Vector2(2, 3); };
    TableLink::Install(std::move(screen));

    EXPECT_TRUE(TableLink::IsDebugLogEnabled());
    TableLink::DebugLog("Key : AppealUp");
    EXPECT_EQ(lines, std::vector<std::string>{"Key : AppealUp"});
    EXPECT_EQ(TableLink::ResolutionScale().x, 2);
    EXPECT_EQ(TableLink::ResolutionScale().y, 3);
}

}  // namespace
