/*
 * Checks that SaveDataLink's static calls return zero or do nothing while no hooks are installed,
 * and go to the hooks once Install has received them.
 */
#include <gtest/gtest.h>

#include "game/core/save/SaveDataLink.h"

namespace {

using tarn::SaveDataLink;

class SaveDataLinks : public ::testing::Test {
  protected:
    // The hooks sit behind static calls and so outlast a test body; the Reset on both sides keeps
    // one test's lambdas out of the next.
    void SetUp() override { SaveDataLink::Reset(); }
    void TearDown() override { SaveDataLink::Reset(); }
};

TEST_F(SaveDataLinks, WithNothingInstalledTheDayIsZeroAndNoCardIsDealt) {
    EXPECT_EQ(SaveDataLink::EventCourseDay(), 0);
    SaveDataLink::CreateRandomBingoCard();  // nothing to reach, nothing to fail
    EXPECT_EQ(SaveDataLink::Store(), nullptr);
}

TEST_F(SaveDataLinks, TheDayAndTheDealReachWhatWasInstalled) {
    int deals = 0;
    SaveDataLink::Hooks hooks;
    hooks.eventCourseDay = [] { return 91; };
    hooks.createRandomBingoCard = [&] { ++deals; };
    SaveDataLink::Install(std::move(hooks));
    EXPECT_EQ(SaveDataLink::EventCourseDay(), 91);
    SaveDataLink::CreateRandomBingoCard();
    EXPECT_EQ(deals, 1);
}

}  // namespace
