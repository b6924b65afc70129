/*
 * Fills a CastingInfo with values unlike its cleared state, calls Clear() and checks that numbers
 * and points return to zero while the speed factor returns to 1.
 */
#include <gtest/gtest.h>

#include "game/angler/CastingInfo.h"

namespace tarn {
namespace {

TEST(CastingInfoTest, ClearLeavesOnlyTheSpeedFactorAtOne) {
    CastingInfo info;
    info.tension = 0.4f;
    info.retrieveSpeed = 3.0f;
    info.retrieveSpeedMultiply = 2.5f;
    info.castPointDist = 22.0f;
    info.castPoint = {1, 0, 20};
    info.lurePos = {1, -2, 18};
    // The second element is used, so a reset that reached only the first would fail.
    info.linePos[1] = {0, 1, 0};
    info.castCnt3 = 42.0f;
    info.Clear();
    EXPECT_EQ(info.retrieveSpeedMultiply, 1.0f);
    EXPECT_EQ(info.tension, 0.0f);
    EXPECT_EQ(info.retrieveSpeed, 0.0f);
    EXPECT_EQ(info.castPointDist, 0.0f);
    EXPECT_EQ(info.castCnt3, 0.0f);
    EXPECT_EQ(info.castPoint, eng::Vector3());
    EXPECT_EQ(info.lurePos, eng::Vector3());
    EXPECT_EQ(info.linePos[1], eng::Vector3());
}

}  // namespace
}  // namespace tarn
