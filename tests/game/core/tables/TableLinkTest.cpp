/*
 * Checks that TableLink answers a scale of one by default and that Install merges hooks member by
 * member; the installed hooks are static state, so every test ends with a reset.
 */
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

TEST_F(TableLinks, WithNothingInstalledTheScalesAreOne) {
    // Clears whatever earlier code in the process may have installed.
    TableLink::Reset();
    EXPECT_EQ(TableLink::ResolutionScale().x, 1);
    EXPECT_EQ(TableLink::ResolutionScale().y, 1);
}

TEST_F(TableLinks, AnInstallWithTheMemberLeftEmptyKeepsWhatWasInstalled) {
    TableLink::Reset();
    TableLink::Hooks screen;
    screen.resolutionScale = [] { return eng::Vector2(2, 3); };
    TableLink::Install(std::move(screen));
    TableLink::Install(TableLink::Hooks{});

    EXPECT_EQ(TableLink::ResolutionScale().x, 2);
    EXPECT_EQ(TableLink::ResolutionScale().y, 3);
}

}  // namespace
